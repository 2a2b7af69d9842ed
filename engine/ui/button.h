#pragma once
// A button: it clicks when a press is released over the same button, while it is interactable.
#include "engine/ui/selectable.h"
#include "engine/ui/signal.h"

namespace engine::ui {

class Button final : public Selectable {
 public:
  Signal<>& onClick() { return on_click_; }
  // Clicks as a completed press would: nothing when not interactable or inactive.
  void Click();

  void OnPointerClick(const PointerEvent&) override { Click(); }

 private:
  Signal<> on_click_;
};

}  // namespace engine::ui
