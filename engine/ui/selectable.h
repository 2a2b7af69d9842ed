#pragma once
// The common part of the controls a pointer can operate (button, toggle, input field): the
// interactable flag, the pressed state and the colour tints of the graphic on the same object
// (the pressed and disabled looks). While it cannot act, the disabled tint also multiplies every
// graphic below it, so a dimmed control's labels and icons dim with it.
#include "engine/core/color.h"
#include "engine/ui/pointer.h"
#include "engine/ui/widget.h"

namespace engine::ui {

class Selectable : public Widget, public PointerHandler {
 public:
  bool interactable() const { return interactable_; }
  void set_interactable(bool on) { interactable_ = on; }
  // Own flag, every enclosing group's interactable flag, and the object active.
  bool IsInteractable() const;
  bool pressed() const { return pressed_; }

  Color normalColor() const { return normal_; }
  Color pressedColor() const { return pressed_color_; }
  Color disabledColor() const { return disabled_; }
  void set_normalColor(Color c) { normal_ = c; }
  void set_pressedColor(Color c) { pressed_color_ = c; }
  void set_disabledColor(Color c) { disabled_ = c; }
  // The multiplier of its graphic's colour for the current state.
  Color CurrentTint() const;

  bool HandlesPress() const override { return true; }
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override { pressed_ = false; }
  // A press that turned into a drag no longer shows as pressed.
  void CancelPress() { pressed_ = false; }

 protected:
  void Attach(Parts& parts) override { parts.selectable = this; }
  void Detach(Parts& parts) override {
    if (parts.selectable == this) parts.selectable = nullptr;
  }
  void OnDisable() override { pressed_ = false; }

 private:
  bool interactable_ = true;
  bool pressed_ = false;
  Color normal_{1, 1, 1, 1};
  Color pressed_color_{0.78f, 0.78f, 0.78f, 1};
  Color disabled_{0.78f, 0.78f, 0.78f, 0.5f};
};

}  // namespace engine::ui
