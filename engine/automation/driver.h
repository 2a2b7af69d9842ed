#pragma once
// Drives a running game as a player would: taps and typing by element path, frames and seconds
// of game time, and reads of what the screen shows. Scripts (script.h) and C++ tests use the same
// calls. The driver owns the game's engine: it starts it from a GameSetup and can restart it on the
// same data directory. It knows nothing of the game itself; the layers that hold game state fill
// in the hooks of the GameSetup (the state dump, a player field reader, the advert answer, extra
// script steps).
//
// Every action or check that cannot be done throws StepFailed with the reason.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/automation/path.h"
#include "engine/core/engine.h"
#include "engine/ui/geometry.h"

namespace engine::automation {

class Driver;

// How the advertising service answers its next request.
enum class AdvertAnswer { Reward, Close, Unready };

// What the game above the engine tells the driver. Every hook is optional; a step that needs a
// missing one fails saying so.
struct Hooks {
  // A step added by a layer: receives the rest of its script line (TEXT rules: "\n" is a break).
  using Step = std::function<void(Driver&, const std::string& arguments)>;

  // The current player as JSON, or "null" when there is none.
  std::function<std::string()> state;
  // A scalar field of the current player as text; nothing when there is no such field. Throws
  // StepFailed when there is no current player.
  std::function<std::optional<std::string>(const std::string& field)> player_field;
  // Sets how the advertising service answers its next request.
  std::function<void(AdvertAnswer)> advert;
  // Further script steps by name.
  std::map<std::string, Step> steps;
};

struct GameSetup {
  std::filesystem::path data_dir;
  uint64_t seed = 1;
  // Services for a run; the headless ones by default.
  std::function<Services(const std::filesystem::path& data_dir, uint64_t seed)> services;
  std::vector<std::filesystem::path> resource_roots;
  // Builds the starting scene on a fresh engine.
  std::function<void(Engine&)> boot;
  // Runs after an engine has been destroyed (the game forgets its singletons there).
  std::function<void()> shutdown;
  Hooks hooks;
};

class Driver {
 public:
  // Starts the game.
  explicit Driver(GameSetup setup);
  ~Driver();
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  Engine& engine() { return *engine_; }
  const GameSetup& setup() const { return setup_; }
  // Quits and starts the game again on the same data directory; the local clock keeps the
  // time it was moved on to.
  void Restart();

  // Time.
  void Frames(int count);
  void Seconds(double seconds);
  // Moves the local clock forward.
  void AdvanceClock(int64_t seconds);

  // Pointer, in canvas units from the lower-left corner. Each runs one frame, in which the
  // event system delivers it.
  void Tap(float x, float y);
  void Hold(float x, float y);
  // Presses at the centre of the element and keeps the finger on it, as a player follows a
  // moving target: at the end of every frame until Release, the pointer moves to the centre of
  // the element the path names then (it stays where it is while the path names no active
  // element). Throws when the element is not active or its centre is off screen.
  void HoldOn(const std::string& path);
  void Release();
  // Presses at (x1, y1), moves to (x2, y2) in even steps, one a frame, over that many seconds of
  // game time, and releases there, as a finger drags: a scroll view under the press follows the
  // finger and a button under it does not click. Nothing is scrolled into view first.
  void Drag(float x1, float y1, float x2, float y2, double seconds = kDragSeconds);
  static constexpr double kDragSeconds = 0.25;
  // Taps the centre of the element as a player would (touch.h says when it cannot).
  void Click(const std::string& path);
  // Taps the centre of a button as Click does, also while it is not interactable: what a player
  // does to a dimmed button to learn why it cannot act.
  void Press(const std::string& path);
  // Taps the input field, replaces its text as typing would and ends the edit.
  void Type(const std::string& path, const std::string& text);
  // The same on an element already found; path names it in a failure.
  void Click(GameObject& element, const std::string& path);
  void Type(GameObject& element, const std::string& path, const std::string& text);

  // Reads.
  bool Exists(const std::string& path);
  bool Active(const std::string& path);  // active in the hierarchy
  int Count(const std::string& path);    // active direct children
  // Its input field's text, its own text's, or else that of the first active text below it.
  std::string Text(const std::string& path);
  // Its own graphic's alpha times that of every enclosing transparency group.
  float Alpha(const std::string& path);
  bool Interactable(const std::string& path);  // of its button, toggle or input field
  // Whether something outside the element at path is drawn over the visible part of it (a toast
  // over a title, an icon over a button), as the frame was last laid out.
  bool Covered(const std::string& path);
  // Where the scroll indicator of the scroll view at path stands: "none" while its content fits,
  // else "start" (the thumb at the top, or the left of a sideways view), "end" or "middle".
  std::string ScrollIndicator(const std::string& path);
  // The subtree as indented lines: name, active, text, interactable.
  std::string Print(const std::string& path);
  std::string Preference(const std::string& key);  // as text; fails for a missing key
  bool Logged(const std::string& fragment) const;  // some line logged so far contains it
  // Every line logged since the driver started, restarts included, with its type.
  const std::vector<LogMessage>& logMessages() const { return log_messages_; }
  // The current player as JSON from the state hook, or "null".
  std::string State();
  // A scalar field of the current player as text; fails without the hook or for an unknown field.
  std::string PlayerField(const std::string& field);
  // Tells the advertising service how to answer its next request; fails without the hook.
  void Advert(AdvertAnswer answer);

 private:
  void StartGame();
  void StopGame();
  // Presses and releases at a screen point within one frame.
  void TapAt(ui::Vec2 point);

  GameSetup setup_;
  std::unique_ptr<Engine> engine_;
  int64_t clock_offset_ = 0;
  // Moves the held pointer onto the followed element, if the path names one.
  void Follow();

  ui::Vec2 pointer_{};       // where the pointer was last put down, in screen pixels
  std::string follow_path_;  // the element a HoldOn keeps the pointer on, while held
  int follow_hook_ = -1;     // the engine hook that moves the pointer, or -1
  std::vector<LogMessage> log_messages_;
};

}  // namespace engine::automation
