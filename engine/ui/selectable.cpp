/*
 * Decides whether a control can act and which tint it shows: a press registers only while it can
 * act, and the disabled tint outranks the pressed one.
 */
#include "engine/ui/selectable.h"

#include "engine/ui/canvas_group.h"

namespace engine::ui {

bool Selectable::IsInteractable() const {
  return interactable_ && gameObject().activeInHierarchy() &&
         CanvasGroup::GroupsAllowInteraction(gameObject());
}

Color Selectable::CurrentTint() const {
  if (!IsInteractable()) return disabled_;
  return pressed_ ? pressed_color_ : normal_;
}

void Selectable::OnPointerDown(const PointerEvent&) {
  pressed_ = IsInteractable();
}

}  // namespace engine::ui
