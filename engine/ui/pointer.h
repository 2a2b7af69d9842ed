#pragma once
// Pointer events as the event system delivers them to UI components. A component that wants
// them implements PointerHandler; the event system looks for the nearest one at or above the
// object hit.
#include "engine/ui/geometry.h"

namespace engine::ui {

struct PointerEvent {
  Vec2 position;       // screen pixels, y up
  Vec2 pressPosition;  // where the press began
  Vec2 delta;          // movement since the previous event
};

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  // Takes press, release and click (buttons, toggles, input fields).
  virtual bool HandlesPress() const { return false; }
  // Takes drags (scroll views). A press that moves beyond the drag threshold becomes a drag of
  // the nearest drag handler at or above the object pressed, and then no longer clicks.
  virtual bool HandlesDrag() const { return false; }

  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
};

}  // namespace engine::ui
