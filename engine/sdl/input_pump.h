#pragma once
// Turns SDL's events into the UI's input: the mouse and touches as pointers (screen pixels,
// y up; the UI follows one at a time), with multi-touch off only the first finger down, typed text
// with the input method's composition, backspace and enter for the focused field, closing the
// window as quitting, and the system's notice that the app goes to the background or terminates
// as App::WarnStop.
#include <SDL.h>

#include <map>
#include <optional>
#include <string>

#include "engine/platform/app.h"
#include "engine/sdl/window.h"
#include "engine/ui/event_system.h"

namespace engine::sdl {

class InputPump {
 public:
  explicit InputPump(Window& window) : window_(window) {}

  // Handles every pending event. Text input is switched on while a field has the focus.
  void Poll(ui::EventSystem& events, App& app);
  // Waits up to that many milliseconds for an event and handles it; true when one came (input,
  // the window, or a wake-up from another thread).
  bool Wait(int milliseconds, ui::EventSystem& events, App& app);
  // The window showed again or changed (exposed, resized, restored): its picture must be drawn
  // anew even if nothing in the game changed. Reading it clears it.
  bool TakeRedraw();
  // What the input method is composing, not yet typed; empty when nothing is.
  const std::string& composition() const { return composition_; }
  // Where the focused input field is on the screen (pixels, y up), if one has the focus.
  static std::optional<ui::Rect> FocusedFieldBounds(ui::EventSystem& events);

 private:
  ui::Vec2 FromWindow(float x, float y) const;  // window points, y down -> pixels, y up
  ui::Vec2 FromTouch(float x, float y) const;   // 0..1 of the window, y down
  void Handle(const SDL_Event& event, ui::EventSystem& events, App& app);
  void UpdateTextInput(ui::EventSystem& events);

  Window& window_;
  std::string composition_;
  bool text_input_ = false;
  std::map<SDL_FingerID, int> fingers_;  // fingers down -> their pointer numbers
  int next_pointer_ = 1;
  bool mouse_down_ = false;
  bool redraw_ = false;
};

}  // namespace engine::sdl
