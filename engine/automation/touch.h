#pragma once
// Where a player's finger goes: the centre of an element, checked the way a player would find it
// (active, on screen, a control that takes the touch and nothing else over it), and the
// conversion of canvas coordinates into the screen pixels the event system takes.
#include <string>

#include "engine/core/object.h"
#include "engine/ui/geometry.h"

namespace engine::ui {
class ScrollRect;
class Selectable;
}  // namespace engine::ui

namespace engine::automation {

// Which controls a touch is meant for. A dimmed button is a button that need not be
// interactable: the touch is what a player does to learn why it cannot act.
enum class Control { ButtonOrToggle, InputField, DimmedButton };

// The screen point at the centre of the element, after scrolling it into view when it lies inside
// a scroll view and outside its viewport. Throws StepFailed naming path when the element is not
// active, carries no interactable control of that kind (a dimmed button need not be interactable),
// lies off screen, or another touch target (named in the message) takes the touch at that point.
ui::Vec2 TouchPoint(GameObject& element, const std::string& path, Control control);

// Whether a finger can reach the control as the screen stands, without scrolling: a touch at its
// centre reaches it, or, inside a scroll view, a touch at the point of the view nearest to its
// centre reaches that view's content (it can be scrolled into view there). A cheap first
// filter; TouchPoint decides.
bool Reachable(ui::Selectable& control);

// The scroll view nearest above the element, or null.
ui::ScrollRect* EnclosingScrollView(GameObject& element);

// Canvas units (origin at the lower-left corner, y up) into screen pixels, and back.
ui::Vec2 CanvasToScreen(ui::Vec2 canvas);
ui::Vec2 ScreenToCanvas(ui::Vec2 screen);

// Whether a press at the screen point goes to a control (a button, toggle, input field, scroll
// view or any other element that takes presses) rather than to the screen itself.
bool PressTakenAt(ui::Vec2 screen);

}  // namespace engine::automation
