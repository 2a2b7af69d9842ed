#pragma once
// Pointer and text input for the UI, and the selected element.
//
// The platform (or a test) reports the pointer in screen pixels, origin lower-left, y up, and
// typed text, at any time; the event system queues them and delivers them in the input phase of
// the next frame, so game code sees them in its updates of that frame. One pointer is tracked:
// while it is down, other pointers are ignored.
//
// A press goes to the top-most touch target under it and from there to the nearest control at
// or above it. Releasing over the same control clicks it. A press that moves farther than the
// drag threshold becomes a drag of the nearest scroll view above the pressed object, and then
// does not click.
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/ui/geometry.h"
#include "engine/ui/pointer.h"

namespace engine::ui {

class InputField;
class System;

class EventSystem {
 public:
  // The event system of the running engine's UI.
  static EventSystem& current();
  explicit EventSystem(System& system) : system_(system) {}

  void PointerDown(Vec2 screen, int pointer = 0);
  void PointerMove(Vec2 screen, int pointer = 0);
  void PointerUp(Vec2 screen, int pointer = 0);
  // Text typed or composed by the platform's input method, delivered to the focused field.
  void TypeText(std::string utf8);
  void Backspace();
  // Ends editing of the focused field (the return key).
  void Submit();

  // State for per-frame game code, as of this frame's input phase.
  bool pointerDownThisFrame() const { return down_this_frame_; }
  bool pointerUpThisFrame() const { return up_this_frame_; }
  bool pointerHeld() const { return held_; }
  Vec2 pointerPosition() const { return position_; }

  // The control last pressed (a button, toggle or input field, while interactable), or null
  // after a press on anything else.
  GameObject* selected() const { return selected_.get(); }
  void SetSelected(GameObject* object);
  // The input field that has the focus (the selected element's), or null. While there is one,
  // the platform should deliver text input.
  InputField* focusedField() const;

  // The top-most touch target under a screen point, or null.
  GameObject* Raycast(Vec2 screen) const;

  // Movement in screen pixels beyond which a press becomes a drag.
  float dragThreshold() const { return drag_threshold_; }
  void set_dragThreshold(float pixels) { drag_threshold_ = pixels; }

  // Delivers the queued input; the input phase calls it.
  void Deliver();
  // Input waits for the next frame's input phase.
  bool hasQueuedInput() const { return !queue_.empty(); }

 private:
  enum class Kind { Down, Move, Up, Text, Backspace, Submit };
  struct Queued {
    Kind kind;
    Vec2 position;
    int pointer;
    std::string text;
  };
  void Dispatch(const Queued& input);
  void Press(Vec2 p);
  void Move(Vec2 p);
  void Release(Vec2 p);
  PointerEvent Event(Vec2 p) const;

  System& system_;
  std::vector<Queued> queue_;
  bool down_this_frame_ = false, up_this_frame_ = false, held_ = false;
  int active_pointer_ = -1;
  Vec2 position_, press_position_, last_position_;
  bool dragging_ = false;
  Ref<Component> press_target_;  // the press handler that took the press
  Ref<Component> drag_target_;
  Ref<GameObject> pressed_object_;
  Ref<GameObject> selected_;
  float drag_threshold_ = 10;
};

}  // namespace engine::ui
