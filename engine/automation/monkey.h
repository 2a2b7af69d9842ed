#pragma once
// The monkey: a player who taps at random. It taps interactable controls picked at random among
// those a finger can reach (buttons, toggles, input fields, which it types into), now and then a
// random point of the screen, lets frames and seconds pass between taps, answers adverts at
// random and now and then quits and starts the game again on the same data directory. After the
// start and after every step it runs its checks, and it stops at the first one that fails.
//
// A run is a function of its seed: the same seed on the same game and data replays the same
// steps, so a failure at step k is seen again by a run of k steps.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "engine/automation/driver.h"
#include "engine/ui/geometry.h"

namespace engine::ui {
class Selectable;
}  // namespace engine::ui

namespace engine::automation {

// One check run after every step: nothing while it holds, else what is wrong.
struct Invariant {
  std::string name;
  std::function<std::optional<std::string>(Driver&)> check;
};

struct MonkeyOptions {
  int64_t taps = 1000;
  uint64_t seed = 1;
  // Chances per step.
  double restart_chance = 0.004;
  double random_point_chance = 0.03;
  double long_wait_chance = 0.08;
  // Steps in a row with nothing to tap, each waiting a second, before the run fails: a screen
  // that offers a player no way on.
  int dead_end_steps = 20;
  // Progress lines to out every so many taps; 0 for none.
  int64_t progress_every = 0;
  // How likely a control is picked among those a finger can reach, when given: a weight of 0 or
  // more from what the control is and shows (1 for every control without it). The game steers
  // the monkey with it toward what a random finger seldom reaches.
  std::function<double(ui::Selectable&)> weight;
  // The chance, given the screen as it stands, that a step presses a spot no control takes and
  // holds it for a while (as a player fires on a battlefield); none without it.
  std::function<double(Driver&)> hold_chance;
  // Spots worth holding on (screen pixels), as the screen stands: the monkey holds on one of
  // those no control takes, and on a random free spot when there is none.
  std::function<std::vector<ui::Vec2>(Driver&)> hold_spots;
  double hold_seconds_max = 3;
  // Runs before every step, when given: the game keeps what a monkey piles up far faster than a
  // player (new games, say) from growing without bound. It must leave the game as a player could.
  std::function<void(Driver&)> tidy;
};

struct MonkeyFailure {
  uint64_t seed = 0;
  int64_t step = 0;  // 0: right after the start
  int64_t taps = 0;  // taps done up to and including that step
  std::string invariant;
  std::string detail;
  std::vector<std::string> recent;  // the last steps, oldest first
};

// "seed S, step K (T taps): invariant NAME: DETAIL" and the last steps, one a line.
std::string Describe(const MonkeyFailure& failure);

class Monkey {
 public:
  // The checks of every run (ControlsInsideCanvas, NoErrorLogged, ContentUsable) come first,
  // then those given.
  Monkey(Driver& driver, MonkeyOptions options, std::vector<Invariant> invariants);

  // Taps until options.taps taps are done or a check fails.
  std::optional<MonkeyFailure> Run(std::ostream& out);

  int64_t steps() const { return step_; }
  int64_t taps() const { return taps_; }
  int64_t restarts() const { return restarts_; }
  int64_t holds() const { return holds_; }  // held presses, counted among the taps
  // Taps per screen (the element just below a canvas layer holding the control tapped).
  const std::map<std::string, int64_t>& screens() const { return screens_; }

 private:
  // One step: a restart, a tap of a control or of a point, then frames. What it did goes into
  // recent_.
  void Step();
  bool TapSomething();
  bool HoldSomewhere();
  std::optional<MonkeyFailure> Check();
  void Note(std::string what);
  uint64_t Below(uint64_t bound);  // uniform in [0, bound)
  bool Chance(double p);

  Driver& driver_;
  MonkeyOptions options_;
  std::vector<Invariant> invariants_;
  std::mt19937_64 random_;
  int64_t step_ = 0, taps_ = 0, restarts_ = 0, holds_ = 0;
  int nothing_to_tap_ = 0;
  std::vector<std::string> recent_;
  std::map<std::string, int64_t> screens_;
};

// No interactable control lies partly outside the screen; one inside a scroll view lies within
// the view across the direction it scrolls, and the view on the screen. A control wholly off
// the screen is put away (the game hides panels by moving them off screen) and not counted.
Invariant ControlsInsideCanvas();
// No error or exception was logged since the last check.
Invariant NoErrorLogged();
// The engine reported no content error (the game stopped on its error page).
Invariant ContentUsable();

}  // namespace engine::automation
