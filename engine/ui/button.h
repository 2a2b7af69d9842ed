#pragma once
// A button: it clicks when a press is released over the same button, while it is interactable.
// A completed press on an active button that is not interactable is refused instead: it draws
// in its disabled tint (its labels and icons too), and onRefused lets the screen say why it
// cannot act now.
#include "engine/ui/selectable.h"
#include "engine/ui/signal.h"

namespace engine::ui {

class Button final : public Selectable {
 public:
  Signal<>& onClick() { return on_click_; }
  // Clicks as a completed press would: nothing when not interactable or inactive.
  void Click();
  Signal<>& onRefused() { return on_refused_; }

  void OnPointerClick(const PointerEvent&) override;

 private:
  Signal<> on_click_;
  Signal<> on_refused_;
};

}  // namespace engine::ui
