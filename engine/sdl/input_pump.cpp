/*
 * Drains SDL's event queue into calls on the UI's event system and the app. Poll and Wait both
 * pass events to Handle, which converts positions to pixels with y up and tracks which pointers
 * are down. Only Poll then matches SDL's text input to the focused field, so a Poll must follow a
 * Wait for a focus change to take effect there. The composition text and the redraw flag are kept
 * between calls for the caller to read.
 */
#include "engine/sdl/input_pump.h"

#include <utility>

#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"

namespace engine::sdl {
namespace {
// Pointer numbers the UI sees: the mouse is 0, every touch gets the next number.
constexpr int kMousePointer = 0;
}

ui::Vec2 InputPump::FromWindow(float x, float y) const {
  const ScreenSize size = window_.OutputSize();
  // The flip is done in pixels, after scaling: with an output 1600 high and a ratio of 2, window y
  // 100 becomes 1600 - 200 = 1400.
  return {x * window_.PixelRatioX(), float(size.height) - y * window_.PixelRatioY()};
}

ui::Vec2 InputPump::FromTouch(float x, float y) const {
  const ScreenSize size = window_.OutputSize();
  return {x * float(size.width), float(size.height) * (1 - y)};
}

std::optional<ui::Rect> InputPump::FocusedFieldBounds(ui::EventSystem& events) {
  ui::InputField* field = events.focusedField();
  if (!field) return std::nullopt;
  auto* rect = field->gameObject().GetComponent<ui::RectTransform>();
  if (!rect) return std::nullopt;
  return rect->worldBounds();
}

void InputPump::Poll(ui::EventSystem& events, App& app) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) Handle(event, events, app);
  // Done after the queue is empty, so a focus that moves several times within one poll switches
  // text input at most once.
  UpdateTextInput(events);
}

bool InputPump::Wait(int milliseconds, ui::EventSystem& events, App& app) {
  SDL_Event event;
  // Takes a single event; others that are queued wait for the next Poll or Wait.
  if (!SDL_WaitEventTimeout(&event, milliseconds)) return false;
  Handle(event, events, app);
  return true;
}

bool InputPump::TakeRedraw() {
  return std::exchange(redraw_, false);
}

void InputPump::UpdateTextInput(ui::EventSystem& events) {
  const bool wanted = events.focusedField() != nullptr;
  // SDL is told only when the state changes, so moving from one field straight to another leaves
  // the rectangle as it was set.
  if (wanted == text_input_) return;
  text_input_ = wanted;
  if (wanted) {
    // The candidate window opens under the field (window points, y down).
    if (const auto bounds = FocusedFieldBounds(events)) {
      const ScreenSize size = window_.OutputSize();
      // SDL wants the top edge measured downwards: for an output 1600 high, a ratio of 2 and yMax
      // 600 it is (1600 - 600) / 2 = 500.
      SDL_Rect rect{int(bounds->x / window_.PixelRatioX()),
                    int((float(size.height) - bounds->yMax()) / window_.PixelRatioY()),
                    int(bounds->width / window_.PixelRatioX()),
                    int(bounds->height / window_.PixelRatioY())};
      SDL_SetTextInputRect(&rect);
    }
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
    // A composition left behind would make the key handling ignore backspace and enter in the next
    // field.
    composition_.clear();
  }
}

void InputPump::Handle(const SDL_Event& event, ui::EventSystem& events, App& app) {
  switch (event.type) {
    case SDL_QUIT:
      app.Quit();
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          redraw_ = true;
          break;
        default:
          break;
      }
      break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_TERMINATING:
      app.WarnStop();
      break;
    case SDL_MOUSEBUTTONDOWN:
      // SDL also reports touches as mouse events under SDL_TOUCH_MOUSEID; they are skipped here,
      // as the finger events already carry them.
      if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
        mouse_down_ = true;
        events.PointerDown(FromWindow(float(event.button.x), float(event.button.y)), kMousePointer);
      }
      break;
    case SDL_MOUSEBUTTONUP:
      // A release counts only if its press was passed on, so the UI gets no PointerUp without a
      // PointerDown.
      if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID &&
          mouse_down_) {
        mouse_down_ = false;
        events.PointerUp(FromWindow(float(event.button.x), float(event.button.y)), kMousePointer);
      }
      break;
    case SDL_MOUSEMOTION:
      if (mouse_down_ && event.motion.which != SDL_TOUCH_MOUSEID) {
        events.PointerMove(FromWindow(float(event.motion.x), float(event.motion.y)), kMousePointer);
      }
      break;
    case SDL_FINGERDOWN:
      // With multi-touch off (the game's setting) a second finger is not seen at all.
      if (fingers_.empty() || app.multiTouch()) {
        // Numbers are not reused when a finger lifts: the first touch is 1, the next 2, even if
        // SDL repeats the finger id.
        const int pointer = fingers_[event.tfinger.fingerId] = next_pointer_++;
        events.PointerDown(FromTouch(event.tfinger.x, event.tfinger.y), pointer);
      }
      break;
    case SDL_FINGERMOTION:
      // A finger refused when it went down is not in the map, so its motion and release are
      // dropped as well.
      if (auto it = fingers_.find(event.tfinger.fingerId); it != fingers_.end()) {
        events.PointerMove(FromTouch(event.tfinger.x, event.tfinger.y), it->second);
      }
      break;
    case SDL_FINGERUP:
      if (auto it = fingers_.find(event.tfinger.fingerId); it != fingers_.end()) {
        events.PointerUp(FromTouch(event.tfinger.x, event.tfinger.y), it->second);
        // Emptying the map is what lets the next finger in when multi-touch is off.
        fingers_.erase(it);
      }
      break;
    case SDL_TEXTEDITING:
      composition_ = event.edit.text;
      break;
    case SDL_TEXTINPUT:
      // The typed text replaces what was being composed, and keys reach the field again.
      composition_.clear();
      events.TypeText(event.text.text);
      break;
    case SDL_KEYDOWN:
      if (!text_input_ || !composition_.empty())
        break;  // the input method owns keys while composing
      if (event.key.keysym.sym == SDLK_BACKSPACE) events.Backspace();
      if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER)
        events.Submit();
      break;
    default:
      break;
  }
}

}  // namespace engine::sdl
