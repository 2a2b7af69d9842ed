/*
 * Finds the point where a touch on an element lands and tells whether that element would receive
 * it. The point is the element's centre; after layout and scrolling, a raycast there must lead to
 * the very control the element carries, or the step fails with the reason. TouchPoint may move
 * scroll content, while Reachable answers a similar question without scrolling. Two helpers
 * convert between canvas and screen coordinates by the first canvas's scale.
 */
#include "engine/automation/touch.h"

#include <algorithm>
#include <cstdio>

#include "engine/automation/path.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/system.h"
#include "engine/ui/toggle.h"

namespace engine::automation {
namespace {

std::string Point(ui::Vec2 p) {
  char text[64];
  std::snprintf(text, sizeof text, "(%.0f, %.0f)", p.x, p.y);
  return text;
}

ui::Selectable* ControlOf(GameObject& element, Control control) {
  if (control == Control::InputField) return element.GetComponent<ui::InputField>();
  if (control == Control::DimmedButton) return element.GetComponent<ui::Button>();
  // An element with both a button and a toggle is represented by its button.
  if (auto* button = element.GetComponent<ui::Button>()) return button;
  return element.GetComponent<ui::Toggle>();
}

// The nearest component at or above object that takes presses, as the event system finds it.
Component* PressHandler(GameObject* object) {
  // A null object skips the loop and gives null, so the result of a raycast that hit nothing can
  // be passed in directly.
  for (GameObject* at = object; at; at = at->parent()) {
    for (const auto& component : at->components()) {
      auto* handler = dynamic_cast<ui::PointerHandler*>(component.get());
      if (handler && !component->destroying() && handler->HandlesPress()) return component.get();
    }
  }
  return nullptr;
}

// Moves the content of every enclosing scroll view so that the element's centre lies in its
// viewport, innermost first; content moves only along the axes the view scrolls.
void ScrollIntoView(GameObject& element) {
  auto& rt = ui::RectTransform::Of(element);
  for (GameObject* at = element.parent(); at; at = at->parent()) {
    auto* scroll = at->GetComponent<ui::ScrollRect>();
    if (!scroll || !scroll->content()) continue;
    const ui::Rect view = scroll->viewport().worldBounds();
    // Read anew at each level, because scrolling an inner view has moved the element for the outer
    // ones.
    const ui::Vec2 centre = rt.worldCenter();
    if (view.Contains(centre)) continue;
    ui::RectTransform& content = *scroll->content();
    const ui::Vec2 scale = content.worldMatrix().Scale();
    ui::Vec2 move = view.center() - centre;
    // A zero scale cancels the move on that axis, which also keeps the divisions below from
    // dividing by zero.
    if (!scroll->horizontal() || scale.x == 0) move.x = 0;
    if (!scroll->vertical() || scale.y == 0) move.y = 0;
    // The move is in world units, while anchoredPosition is in the content's scaled units: 100 at
    // scale 2 becomes 50.
    if (move.x != 0) move.x /= scale.x;
    if (move.y != 0) move.y /= scale.y;
    content.set_anchoredPosition(content.anchoredPosition() + move);
    scroll->Clamp();
  }
  ui::System::current().RunLayout();
}

}  // namespace

ui::Vec2 TouchPoint(GameObject& element, const std::string& path, Control control) {
  const std::string kind = control == Control::InputField     ? "input field"
                           : control == Control::DimmedButton ? "button"
                                                              : "button or toggle";
  if (!element.activeInHierarchy()) throw StepFailed(path + " is not active");
  ui::Selectable* target = ControlOf(element, control);
  if (!target) throw StepFailed(path + " carries no " + kind);
  // A DimmedButton request accepts a button that is not interactable; the other kinds fail here.
  if (control != Control::DimmedButton && !target->IsInteractable())
    throw StepFailed(path + " is not interactable");

  // Layout runs first so that scrolling works from up-to-date rectangles.
  ui::System::current().RunLayout();
  ScrollIntoView(element);
  const ui::Vec2 centre = ui::RectTransform::Of(element).worldCenter();
  const ScreenSize screen = Engine::current().services().app->Screen();
  if (centre.x < 0 || centre.y < 0 || centre.x > static_cast<float>(screen.width) ||
      centre.y > static_cast<float>(screen.height)) {
    throw StepFailed(path + " is off screen: its centre is at " + Point(centre));
  }
  GameObject* hit = ui::EventSystem::current().Raycast(centre);
  Component* taker = PressHandler(hit);
  // The raycast may hit a child, such as a label, so the handler found from the hit is compared,
  // not the hit object. A nested control that takes the press itself counts as a cover.
  if (taker != target) {
    if (!hit)
      throw StepFailed("nothing takes a touch at the centre of " + path + " " + Point(centre));
    // Names the owner of the press handler if there is one, otherwise the object that was hit but
    // takes no press.
    GameObject& cover = taker ? taker->gameObject() : *hit;
    throw StepFailed(path + " is covered at " + Point(centre) + " by " + cover.PathName());
  }
  return centre;
}

ui::ScrollRect* EnclosingScrollView(GameObject& element) {
  for (GameObject* at = element.parent(); at; at = at->parent()) {
    // Views without content are passed over, so callers may dereference content() of the result.
    if (auto* scroll = at->GetComponent<ui::ScrollRect>(); scroll && scroll->content())
      return scroll;
  }
  return nullptr;
}

bool Reachable(ui::Selectable& control) {
  GameObject& element = control.gameObject();
  const ui::Vec2 centre = ui::RectTransform::Of(element).worldCenter();
  auto& events = ui::EventSystem::current();
  ui::ScrollRect* scroll = EnclosingScrollView(element);
  if (!scroll) return PressHandler(events.Raycast(centre)) == &control;
  const ui::Rect view = scroll->viewport().worldBounds();
  // The point of the viewport closest to the centre: with y from 100 to 500, a centre at 700 gives
  // 500.
  const ui::Vec2 nearest{std::clamp(centre.x, view.x, view.xMax()),
                         std::clamp(centre.y, view.y, view.yMax())};
  if (view.Contains(centre)) return PressHandler(events.Raycast(centre)) == &control;
  GameObject* hit = events.Raycast(nearest);
  // For a control scrolled out of view, it is enough that the view's own content is hit at that
  // edge; the control itself is not tested.
  return hit && hit->IsDescendantOf(&scroll->content()->gameObject());
}

ui::Vec2 CanvasToScreen(ui::Vec2 canvas) {
  const auto& canvases = ui::System::current().canvases();
  // Without a canvas the scale is 1; at scale 2, (100, 50) becomes (200, 100).
  const float scale = canvases.empty() ? 1.f : canvases.front()->scale();
  return canvas * scale;
}

ui::Vec2 ScreenToCanvas(ui::Vec2 screen) {
  const auto& canvases = ui::System::current().canvases();
  const float scale = canvases.empty() ? 1.f : canvases.front()->scale();
  // A scale of zero or less cannot be inverted, so the point is returned unchanged.
  return scale > 0 ? screen * (1.f / scale) : screen;
}

bool PressTakenAt(ui::Vec2 screen) {
  return PressHandler(ui::EventSystem::current().Raycast(screen)) != nullptr;
}

}  // namespace engine::automation
