#include "engine/ui/button.h"

namespace engine::ui {

void Button::Click() {
  if (IsInteractable()) on_click_.Invoke();
}

}  // namespace engine::ui
