#pragma once
// An on/off control. A click flips it; in a group, turning one on turns the others off, and the
// one that is on stays on when clicked unless the group allows all off. Its checkmark graphic
// is shown only while it is on.
#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/signal.h"

namespace engine::ui {

class ToggleGroup;

class Toggle final : public Selectable {
 public:
  bool isOn() const { return on_; }
  // Notifies onValueChanged when the value really changes.
  void set_isOn(bool on) { Apply(on, true); }
  void SetIsOnWithoutNotify(bool on) { Apply(on, false); }
  Signal<bool>& onValueChanged() { return on_value_changed_; }

  ToggleGroup* group() const { return group_.get(); }
  void set_group(ToggleGroup* group);
  void set_checkmark(Graphic* graphic);
  Graphic* checkmark() const { return checkmark_.get(); }

  void OnPointerClick(const PointerEvent&) override;

 protected:
  void OnDestroy() override;

 private:
  friend class ToggleGroup;
  void Apply(bool on, bool notify);

  bool on_ = false;
  Signal<bool> on_value_changed_;
  Ref<ToggleGroup> group_;
  Ref<Graphic> checkmark_;
};

class ToggleGroup final : public Widget {
 public:
  bool allowSwitchOff() const { return allow_switch_off_; }
  void set_allowSwitchOff(bool on) { allow_switch_off_ = on; }
  bool AnyTogglesOn() const;

 private:
  friend class Toggle;
  void Add(Toggle* toggle);
  void Remove(Toggle* toggle);
  // Turns the others off when one comes on.
  void TurnedOn(Toggle* toggle, bool notify);

  bool allow_switch_off_ = false;
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine::ui
