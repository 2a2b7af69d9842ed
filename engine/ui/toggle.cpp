/*
 * Keeps an on/off switch, its checkmark and its group in agreement. Clicks and both setters end in
 * Apply, which stores the value first, then lets the group turn the others off, and notifies last.
 */
#include "engine/ui/toggle.h"

#include <algorithm>

namespace engine::ui {

void Toggle::set_group(ToggleGroup* group) {
  if (ToggleGroup* old = group_.get()) old->Remove(this);
  group_ = group;
  if (group) {
    group->Add(this);
    // Joining while on turns the other members off without notifying their listeners.
    if (on_) group->TurnedOn(this, false);
  }
}

void Toggle::set_checkmark(Graphic* graphic) {
  checkmark_ = graphic;
  if (graphic) graphic->gameObject().SetActive(on_);
}

void Toggle::Apply(bool on, bool notify) {
  if (on == on_) return;
  on_ = on;
  if (Graphic* mark = checkmark_.get()) mark->gameObject().SetActive(on);
  if (on) {
    if (ToggleGroup* group = group_.get()) group->TurnedOn(this, notify);
  }
  if (notify) on_value_changed_.Invoke(on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (!IsInteractable()) return;
  ToggleGroup* group = group_.get();
  // Only the click is blocked here; code can still turn the last toggle off through set_isOn.
  if (on_ && group && !group->allowSwitchOff()) return;
  set_isOn(!on_);
}

void Toggle::OnDestroy() {
  if (ToggleGroup* group = group_.get()) group->Remove(this);
  Selectable::OnDestroy();
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(),
                     [](const Ref<Toggle>& t) { return t && t->isOn(); });
}

void ToggleGroup::Add(Toggle* toggle) {
  if (std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end())
    toggles_.emplace_back(toggle);
}

void ToggleGroup::Remove(Toggle* toggle) {
  // Also sweeps out references whose toggle is gone.
  std::erase_if(toggles_, [toggle](const Ref<Toggle>& t) { return !t || t.get() == toggle; });
}

void ToggleGroup::TurnedOn(Toggle* toggle, bool notify) {
  // Loops over a copy, because listeners run by Apply may join or leave the group and change
  // toggles_.
  for (const auto& other : std::vector<Ref<Toggle>>(toggles_)) {
    if (other && other.get() != toggle) other->Apply(false, notify);
  }
}

}  // namespace engine::ui
