/*
 * Fires the click or refusal signal; Click from code does nothing where a press is refused.
 */
#include "engine/ui/button.h"

namespace engine::ui {

void Button::Click() {
  if (IsInteractable()) on_click_.Invoke();
}

void Button::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) {
    on_click_.Invoke();
  } else if (gameObject().activeInHierarchy()) {
    on_refused_.Invoke();
  }
}

}  // namespace engine::ui
