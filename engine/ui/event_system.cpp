/*
 * Queues pointer and text input as it is reported and turns it into handler calls when Deliver
 * runs. Deliver passes each entry to Dispatch, which follows one pointer at a time through Press,
 * Move and Release, and sends text and editing keys to the focused field. Press finds its target
 * with Raycast and FindHandler, Move may turn the press into a drag, and Release ends either one.
 * The targets these steps share are kept as Refs from one call to the next.
 */
#include "engine/ui/event_system.h"

#include "engine/core/content_error.h"
#include "engine/platform/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/mask.h"
#include "engine/ui/selectable.h"
#include "engine/ui/system.h"

namespace engine::ui {
namespace {

// The nearest component at or above object whose pointer handler wants presses (or drags).
Component* FindHandler(GameObject* object, bool drag) {
  for (GameObject* at = object; at; at = at->parent()) {
    for (const auto& component : at->components()) {
      auto* handler = dynamic_cast<PointerHandler*>(component.get());
      // A component being destroyed is passed over, so the search goes on to its siblings and then
      // to the parents.
      if (handler && !component->destroying() &&
          (drag ? handler->HandlesDrag() : handler->HandlesPress())) {
        return component.get();
      }
    }
  }
  return nullptr;
}

PointerHandler* AsHandler(const Ref<Component>& ref) {
  // A null reference gives a null handler, so callers can test for a lost target and a missing
  // handler in one check.
  return dynamic_cast<PointerHandler*>(ref.get());
}

// Depth-first from the top-most child down; clip is the intersection of the masks above.
GameObject* HitTest(GameObject& object, Vec2 p, bool clipped, Rect clip) {
  if (!object.activeSelf() || object.destroying()) return nullptr;
  RectTransform* rt = &RectTransform::Of(object);
  const Parts& parts = rt->parts();
  // A group that does not block raycasts takes its whole subtree out of the search, and the
  // pointer reaches whatever lies behind.
  if (parts.canvasGroup && !parts.canvasGroup->blocksRaycasts()) return nullptr;
  if (parts.mask) {
    const Rect bounds = rt->worldBounds();
    clip = clipped ? clip.Intersect(bounds) : bounds;
    clipped = true;
    if (!clip.Contains(p)) return nullptr;
  }
  // Children are tried from last to first, and before the object itself, so the first hit is the
  // top-most one.
  for (size_t i = object.childCount(); i-- > 0;) {
    if (GameObject* hit = HitTest(*object.child(i), p, clipped, clip)) return hit;
  }
  if (parts.graphic && parts.graphic->raycastTarget() && (!clipped || clip.Contains(p)) &&
      rt->Contains(p)) {
    return &object;
  }
  return nullptr;
}

}  // namespace

EventSystem& EventSystem::current() {
  return System::current().events();
}

void EventSystem::PointerDown(Vec2 screen, int pointer) {
  queue_.push_back({Kind::Down, screen, pointer, {}});
}
void EventSystem::PointerMove(Vec2 screen, int pointer) {
  queue_.push_back({Kind::Move, screen, pointer, {}});
}
void EventSystem::PointerUp(Vec2 screen, int pointer) {
  queue_.push_back({Kind::Up, screen, pointer, {}});
}
void EventSystem::TypeText(std::string utf8) {
  queue_.push_back({Kind::Text, {}, 0, std::move(utf8)});
}
void EventSystem::Backspace() {
  queue_.push_back({Kind::Backspace, {}, 0, {}});
}
void EventSystem::Submit() {
  queue_.push_back({Kind::Submit, {}, 0, {}});
}

void EventSystem::Deliver() {
  down_this_frame_ = up_this_frame_ = false;
  // The queue is emptied before any handler runs. Input that a handler queues therefore waits for
  // the next Deliver and cannot disturb this loop.
  auto due = std::move(queue_);
  queue_.clear();
  for (const Queued& input : due) {
    // A failing handler is logged, as a failing update is; the rest of the input still arrives.
    try {
      Dispatch(input);
    } catch (const std::exception& error) {
      ReportFault("input", error);
    }
  }
}

void EventSystem::Dispatch(const Queued& input) {
  switch (input.kind) {
    case Kind::Down:
      // A negative active_pointer_ means that no pointer is down. While pointer 0 is down, every
      // event of pointer 1 is dropped.
      if (active_pointer_ < 0) {
        active_pointer_ = input.pointer;
        Press(input.position);
      }
      break;
    case Kind::Move:
      if (active_pointer_ < 0 || input.pointer == active_pointer_) Move(input.position);
      break;
    case Kind::Up:
      if (active_pointer_ >= 0 && input.pointer == active_pointer_) {
        // Cleared before Release, so that a handler that throws there does not keep later presses
        // locked out.
        active_pointer_ = -1;
        Release(input.position);
      }
      break;
    case Kind::Text:
      if (InputField* field = focusedField()) field->Type(input.text);
      break;
    case Kind::Backspace:
      if (InputField* field = focusedField()) field->Backspace();
      break;
    case Kind::Submit:
      if (InputField* field = focusedField()) field->EndEdit();
      break;
  }
}

PointerEvent EventSystem::Event(Vec2 p) const {
  return {p, press_position_, p - last_position_};
}

void EventSystem::Press(Vec2 p) {
  held_ = down_this_frame_ = true;
  position_ = press_position_ = last_position_ = p;
  dragging_ = false;
  drag_target_ = nullptr;
  GameObject* hit = Raycast(p);
  pressed_object_ = hit;
  Component* target = FindHandler(hit, false);
  press_target_ = target;
  auto* selectable = dynamic_cast<Selectable*>(target);
  // A press on anything but an interactable Selectable clears the selection, which also ends
  // editing in the field that had the focus.
  SetSelected(selectable && selectable->IsInteractable() ? &target->gameObject() : nullptr);
  if (PointerHandler* handler = AsHandler(press_target_)) handler->OnPointerDown(Event(p));
}

void EventSystem::Move(Vec2 p) {
  position_ = p;
  if (!held_) {
    last_position_ = p;
    return;
  }
  // With a threshold of 10, a move of exactly 10 pixels is still a press and one of 12 can start a
  // drag. If no drag handler is found at or above the pressed object, the press goes on and can
  // still click.
  if (!dragging_ && (p - press_position_).length() > drag_threshold_) {
    if (Component* scroller = FindHandler(pressed_object_.get(), true)) {
      dragging_ = true;
      drag_target_ = scroller;
      if (auto* selectable = dynamic_cast<Selectable*>(press_target_.get()))
        selectable->CancelPress();
      press_target_ = nullptr;
      // The list follows the finger from where it went down, the way to the threshold included.
      last_position_ = press_position_;
      AsHandler(drag_target_)->OnBeginDrag(Event(p));
    }
  }
  if (dragging_) {
    // The move that starts a drag comes through here too, so OnDrag follows OnBeginDrag at once.
    if (PointerHandler* handler = AsHandler(drag_target_)) handler->OnDrag(Event(p));
  }
  last_position_ = p;
}

void EventSystem::Release(Vec2 p) {
  // A release away from the last known position is treated as a move first, so it can still cross
  // the drag threshold instead of clicking.
  if (p != position_) Move(p);
  held_ = false;
  up_this_frame_ = true;
  position_ = p;
  // The press is over before any handler runs, so that a failing one leaves no stuck press.
  const bool dragged = dragging_;
  const Ref<Component> pressed = press_target_, dragged_target = drag_target_;
  dragging_ = false;
  press_target_ = nullptr;
  drag_target_ = nullptr;
  pressed_object_ = nullptr;
  if (dragged) {
    if (PointerHandler* handler = AsHandler(dragged_target)) handler->OnEndDrag(Event(p));
  } else if (PointerHandler* handler = AsHandler(pressed)) {
    handler->OnPointerUp(Event(p));
    // The check on pressed matters after OnPointerUp: a target lost there would otherwise equal
    // the null that FindHandler returns over empty space, and count as a click.
    if (pressed && FindHandler(Raycast(p), false) == pressed.get())
      handler->OnPointerClick(Event(p));
  }
}

void EventSystem::SetSelected(GameObject* object) {
  GameObject* previous = selected_.get();
  if (previous == object) return;
  // The old field is read before selected_ changes, because focusedField looks it up through
  // selected_. EndEdit comes last, so code it runs already sees the new selection.
  InputField* was_editing = focusedField();
  selected_ = object;
  if (was_editing) was_editing->EndEdit();
}

InputField* EventSystem::focusedField() const {
  GameObject* object = selected_.get();
  if (!object) return nullptr;
  auto* field = object->GetComponent<InputField>();
  // A selected field that stops being interactable loses the focus while it stays selected.
  return field && field->IsInteractable() ? field : nullptr;
}

GameObject* EventSystem::Raycast(Vec2 screen) const {
  const auto& canvases = system_.canvases();
  // Going backwards tries the top canvas first, which relies on the list being in drawing order.
  for (size_t i = canvases.size(); i-- > 0;) {
    GameObject& root = canvases[i]->gameObject();
    if (!root.activeInHierarchy()) continue;
    if (GameObject* hit = HitTest(root, screen, false, {})) return hit;
  }
  return nullptr;
}

}  // namespace engine::ui
