/*
 * Plays the game with random input until enough taps are done or a check fails. Run settles the
 * game for a few frames, then alternates Step, which acts through the driver, with Check, which
 * tries the invariants in order and turns the first broken one into a MonkeyFailure. Step restarts
 * the game, holds a free spot, taps a random point or hands over to TapSomething, then lets game
 * time pass. Random choices draw from the one seeded generator, so adding, removing or reordering
 * a draw changes what a given seed plays. The tap count ends the run, while the step number labels
 * notes and failures.
 */
#include "engine/automation/monkey.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <sstream>

#include "engine/automation/touch.h"
#include "engine/platform/app.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/system.h"

namespace engine::automation {
namespace {

constexpr size_t kRecentSteps = 12;

// What the monkey types into input fields: nothing, blanks, short and long words, digits, markup,
// characters outside the common planes.
const char* const kTexts[] = {
    "",
    " ",
    "甲",
    "灵墟",
    "0",
    "-1",
    "99999999999",
    "abc123",
    "<color=#ff0000>红</color>",
    "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十",
    "\xF0\x9F\x98\x80",
    "a\\b/c",
};

// Every live, active, interactable control under a root canvas, canvas by canvas, depth-first.
std::vector<ui::Selectable*> Controls() {
  std::vector<ui::Selectable*> found;
  for (ui::Canvas* canvas : ui::System::current().canvases()) {
    canvas->gameObject().Traverse([&](GameObject& object) {
      if (!object.activeSelf() || object.destroying()) return false;
      if (auto* control = object.GetComponent<ui::Selectable>();
          control && control->IsInteractable())
        found.push_back(control);
      return true;
    });
  }
  return found;
}

// The element just below a canvas layer that holds the object: the screen it belongs to.
std::string ScreenOf(GameObject& object) {
  // The chain runs from the object up to its root, so the third entry from the end is the child of
  // a layer. For a button in root/layer/shop/button the chain has 4 entries and index 1 is shop.
  // An object with fewer than two ancestors gives the root's name.
  std::vector<GameObject*> chain;
  for (GameObject* at = &object; at; at = at->parent()) chain.push_back(at);
  if (chain.size() >= 3) return chain[chain.size() - 3]->name();
  return chain.back()->name();
}

// Corners are rounded to whole units, so an edge at 1921.4 prints as 1921 and an overrun of little
// more than a pixel may not show in the text.
std::string RectText(const ui::Rect& r) {
  char text[96];
  std::snprintf(text, sizeof text, "(%.0f, %.0f)-(%.0f, %.0f)", r.x, r.y, r.xMax(), r.yMax());
  return text;
}

// Whether the span [lo, hi] lies within [min, max], a pixel of rounding allowed.
bool Within(float lo, float hi, float min, float max) {
  // With a range of 0 to 1920, a span starting at -1 passes and one starting at -1.5 fails.
  constexpr float kSlack = 1;
  return lo >= min - kSlack && hi <= max + kSlack;
}

}  // namespace

std::string Describe(const MonkeyFailure& failure) {
  std::ostringstream text;
  text << "seed " << failure.seed << ", step " << failure.step << " (" << failure.taps
       << " taps): invariant \"" << failure.invariant << "\" broken: " << failure.detail << "\n";
  if (!failure.recent.empty()) {
    text << "the last steps:\n";
    for (const auto& line : failure.recent) text << "  " << line << "\n";
  }
  return text.str();
}

Monkey::Monkey(Driver& driver, MonkeyOptions options, std::vector<Invariant> invariants)
    : driver_(driver), options_(options), random_(options.seed) {
  // The order decides which failure is reported when several checks break at once: a content error
  // comes before the errors in the log, and the caller's checks come last.
  invariants_ = {ContentUsable(), NoErrorLogged(), ControlsInsideCanvas()};
  for (auto& invariant : invariants) invariants_.push_back(std::move(invariant));
}

uint64_t Monkey::Below(uint64_t bound) {
  // A bound of 0 gives 0 without drawing from the generator, which also avoids a division by zero.
  return bound == 0 ? 0 : random_() % bound;
}

bool Monkey::Chance(double p) {
  // The shift keeps 53 bits, as many as a double holds exactly, and the factor scales them into
  // [0, 1). So p = 0 never succeeds and p = 1 always does, yet both still use up one draw.
  return static_cast<double>(random_() >> 11) * 0x1.0p-53 < p;
}

void Monkey::Note(std::string what) {
  recent_.push_back("step " + std::to_string(step_) + ": " + std::move(what));
  // Dropping the oldest line once there are 13 keeps the last 12, oldest first.
  if (recent_.size() > kRecentSteps) recent_.erase(recent_.begin());
}

std::optional<MonkeyFailure> Monkey::Check() {
  for (auto& invariant : invariants_) {
    std::optional<std::string> broken;
    try {
      broken = invariant.check(driver_);
    } catch (const std::exception& error) {
      // A check that throws counts as broken, so the failure names that invariant instead of the
      // step.
      broken = std::string("the check itself failed: ") + error.what();
    }
    if (broken) return MonkeyFailure{options_.seed, step_, taps_, invariant.name, *broken, recent_};
  }
  return std::nullopt;
}

bool Monkey::TapSomething() {
  // Positions must be current before Reachable judges the controls.
  ui::System::current().RunLayout();
  std::vector<ui::Selectable*> candidates;
  for (ui::Selectable* control : Controls()) {
    if (Reachable(*control)) candidates.push_back(control);
  }
  // Runs parallel to candidates: the same index means the same control, so both lists must be
  // shortened together. Negative weights count as 0.
  std::vector<double> weights;
  for (ui::Selectable* control : candidates)
    weights.push_back(options_.weight ? std::max(0.0, options_.weight(*control)) : 1.0);
  while (!candidates.empty()) {
    // A pick in proportion to the weights; uniform when they are all 0.
    double total = 0;
    for (double w : weights) total += w;
    // Drawn even when the weights decide, where the loop below overwrites it.
    size_t pick = Below(candidates.size());
    if (total > 0) {
      double at = static_cast<double>(random_() >> 11) * 0x1.0p-53 * total;
      // Walks the weights until the drawn amount falls inside one. With weights 1 and 3 and a draw
      // of 0.5, at starts at 2, drops to 1 past the first, and 1 < 3 picks the second. Stopping at
      // the last index keeps rounding from running off the end.
      for (pick = 0; pick + 1 < candidates.size() && at >= weights[pick]; ++pick)
        at -= weights[pick];
    }
    ui::Selectable* control = candidates[pick];
    GameObject& object = control->gameObject();
    // Path and screen name are read before the action, because the frame it runs may destroy the
    // object.
    const std::string path = object.PathName();
    try {
      if (dynamic_cast<ui::InputField*>(control)) {
        const char* text = kTexts[Below(std::size(kTexts))];
        driver_.Type(object, path, text);
        Note("typed \"" + std::string(text) + "\" into " + path);
      } else {
        const std::string screen = ScreenOf(object);
        driver_.Click(object, path);
        ++screens_[screen];
        Note("tapped " + path);
      }
      return true;
    } catch (const StepFailed&) {
      // Covered or off screen once scrolled: another one.
      candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
      weights.erase(weights.begin() + static_cast<std::ptrdiff_t>(pick));
    }
  }
  return false;
}

bool Monkey::HoldSomewhere() {
  ui::System::current().RunLayout();
  const ScreenSize screen = driver_.engine().services().app->Screen();
  std::vector<ui::Vec2> spots;
  if (options_.hold_spots) {
    for (ui::Vec2 spot : options_.hold_spots(driver_)) {
      const bool on_screen = spot.x >= 0 && spot.y >= 0 &&
                             spot.x < static_cast<float>(screen.width) &&
                             spot.y < static_cast<float>(screen.height);
      if (on_screen && !PressTakenAt(spot)) spots.push_back(spot);
    }
  }
  std::optional<ui::Vec2> spot;
  if (!spots.empty()) {
    spot = spots[Below(spots.size())];
  } else {
    // Twenty tries bound the search on a screen that controls cover almost entirely; without a
    // free spot, Step falls back to a tap.
    for (int attempt = 0; attempt < 20 && !spot; ++attempt) {
      const ui::Vec2 at{static_cast<float>(Below(static_cast<uint64_t>(screen.width))),
                        static_cast<float>(Below(static_cast<uint64_t>(screen.height)))};
      if (!PressTakenAt(at)) spot = at;
    }
  }
  if (!spot) return false;
  if (GameObject* hit = ui::EventSystem::current().Raycast(*spot)) ++screens_[ScreenOf(*hit)];
  const double seconds =
      0.2 +
      static_cast<double>(Below(static_cast<uint64_t>(options_.hold_seconds_max * 10) + 1)) / 10;
  // Spots are in screen pixels but Hold takes canvas units.
  const ui::Vec2 canvas = ScreenToCanvas(*spot);
  char text[96];
  std::snprintf(text, sizeof text, "held the point (%.0f, %.0f) for %.1f s", canvas.x, canvas.y,
                seconds);
  // Noted before the press, so that a failure during the hold still lists it.
  Note(text);
  driver_.Hold(canvas.x, canvas.y);
  driver_.Seconds(seconds);
  // The press may already have ended while time passed, and then there is nothing to release.
  if (ui::EventSystem::current().pointerHeld()) driver_.Release();
  ++holds_;
  return true;
}

void Monkey::Step() {
  ++step_;
  if (options_.tidy) options_.tidy(driver_);
  // The first step never restarts, and the short circuit means it draws no number for it.
  if (step_ > 1 && Chance(options_.restart_chance)) {
    Note("restarted the game");
    driver_.Restart();
    ++restarts_;
    driver_.Frames(3);
    return;
  }
  if (driver_.setup().hooks.advert) {
    // Reward stands twice, so it comes up half the time and the other two a quarter each.
    static constexpr AdvertAnswer kAnswers[] = {AdvertAnswer::Reward, AdvertAnswer::Reward,
                                                AdvertAnswer::Close, AdvertAnswer::Unready};
    driver_.Advert(kAnswers[Below(std::size(kAnswers))]);
  }
  bool tapped = false;
  // HoldSomewhere runs last in the condition: when it finds no spot, the step goes on to an
  // ordinary tap.
  if (options_.hold_chance && Chance(options_.hold_chance(driver_)) && HoldSomewhere()) {
    ++taps_;
    nothing_to_tap_ = 0;
    driver_.Frames(1 + static_cast<int>(Below(3)));
    return;
  }
  if (Chance(options_.random_point_chance)) {
    const auto& canvases = ui::System::current().canvases();
    const float width = canvases.empty() ? ui::Canvas::kReferenceWidth : canvases.front()->size().x;
    const float x = static_cast<float>(Below(static_cast<uint64_t>(width)));
    const float y = static_cast<float>(Below(static_cast<uint64_t>(ui::Canvas::kReferenceHeight)));
    driver_.Tap(x, y);
    Note("tapped the point (" + std::to_string(static_cast<int>(x)) + ", " +
         std::to_string(static_cast<int>(y)) + ")");
    tapped = true;
  } else {
    tapped = TapSomething();
  }
  if (tapped) {
    ++taps_;
    // Any tap, even on a random point, ends a row of steps without one.
    nothing_to_tap_ = 0;
  } else {
    ++nothing_to_tap_;
    Note("found nothing to tap and waited a second");
    driver_.Seconds(1);
    return;
  }
  if (Chance(options_.long_wait_chance)) {
    // Gives 0.5 to 3.5 seconds in tenths.
    const double seconds = 0.5 + static_cast<double>(Below(31)) / 10;
    driver_.Seconds(seconds);
  } else {
    driver_.Frames(1 + static_cast<int>(Below(6)));
  }
}

std::optional<MonkeyFailure> Monkey::Run(std::ostream& out) {
  auto failed = [&](std::string invariant, std::string detail) {
    return MonkeyFailure{options_.seed,     step_,  taps_, std::move(invariant),
                         std::move(detail), recent_};
  };
  try {
    driver_.Frames(3);
    // Checks the freshly started game as step 0, before any action.
    if (auto failure = Check()) return failure;
    // Restarts and waits add steps but no taps, so a run usually takes more steps than
    // options_.taps.
    while (taps_ < options_.taps) {
      const int64_t before = taps_;
      Step();
      if (auto failure = Check()) return failure;
      if (nothing_to_tap_ >= options_.dead_end_steps) {
        return failed("a way on", "nothing could be tapped for " + std::to_string(nothing_to_tap_) +
                                      " seconds");
      }
      // Comparing with the count before the step keeps a restart or wait from printing the same
      // progress line again.
      if (options_.progress_every > 0 && taps_ != before && taps_ % options_.progress_every == 0) {
        out << "monkey: seed " << options_.seed << ": " << taps_ << " taps, " << restarts_
            << " restarts\n"
            << std::flush;
      }
    }
  } catch (const std::exception& error) {
    // Covers whatever escapes a step, such as a StepFailed from the driver, and reports it with
    // the recent steps.
    return failed("the step ran to its end", error.what());
  }
  return std::nullopt;
}

Invariant ControlsInsideCanvas() {
  return {"controls inside the canvas", [](Driver& driver) -> std::optional<std::string> {
            ui::System::current().RunLayout();
            const ScreenSize screen = driver.engine().services().app->Screen();
            const ui::Rect canvas{0, 0, static_cast<float>(screen.width),
                                  static_cast<float>(screen.height)};
            auto outside = [&](const ui::Rect& r, const ui::Rect& within, bool x, bool y) {
              return (x && !Within(r.x, r.xMax(), within.x, within.xMax())) ||
                     (y && !Within(r.y, r.yMax(), within.y, within.yMax()));
            };
            for (ui::Selectable* control : Controls()) {
              GameObject& object = control->gameObject();
              const ui::Rect bounds = ui::RectTransform::Of(object).worldBounds();
              ui::ScrollRect* scroll = EnclosingScrollView(object);
              // Wholly off the canvas is put away (panels hide by moving off screen); partly
              // off is cut by the edge of the screen.
              if (bounds.Intersect(canvas).width * bounds.Intersect(canvas).height <= 0) continue;
              if (!scroll) {
                if (outside(bounds, canvas, true, true))
                  return object.PathName() + " lies at " + RectText(bounds) +
                         ", partly outside the canvas " + RectText(canvas);
                continue;
              }
              // A control in a scroll view can be brought into the view along the direction
              // the view scrolls, never across it.
              const ui::Rect view = scroll->viewport().worldBounds();
              if (outside(view, canvas, true, true))
                return "the scroll view " + scroll->gameObject().PathName() + " of " +
                       object.PathName() + " lies at " + RectText(view) + ", outside the canvas " +
                       RectText(canvas);
              // Only the axes the view does not scroll are compared. In a vertical view spanning x
              // 100 to 500, a control starting at x 90 fails, while one below the view's lower
              // edge passes. A view that scrolls both ways compares neither.
              if (outside(bounds, view, !scroll->horizontal(), !scroll->vertical()))
                return object.PathName() + " lies at " + RectText(bounds) +
                       ", beyond its scroll view " + RectText(view) +
                       " in a direction the view does not scroll";
            }
            return std::nullopt;
          }};
}

Invariant NoErrorLogged() {
  // Shared, so copies of this invariant continue from one position. It indexes the driver's log,
  // which keeps its lines across restarts; the first check therefore covers what was logged during
  // the start.
  auto seen = std::make_shared<size_t>(0);
  return {"no error logged", [seen](Driver& driver) -> std::optional<std::string> {
            const auto& messages = driver.logMessages();
            for (; *seen < messages.size(); ++*seen) {
              const LogMessage& message = messages[*seen];
              if (message.type == LogType::Error || message.type == LogType::Exception ||
                  message.type == LogType::Assert) {
                // Steps past the reported line before returning, so a later check does not report
                // it again.
                ++*seen;
                return std::string(ToString(message.type)) + ": " + message.text;
              }
            }
            return std::nullopt;
          }};
}

Invariant ContentUsable() {
  return {"content usable", [](Driver& driver) -> std::optional<std::string> {
            // The engine is asked for anew at each check, since a restart may have replaced it.
            const std::string& error = driver.engine().contentError();
            if (error.empty()) return std::nullopt;
            return "the game stopped on its error page: " + error;
          }};
}

}  // namespace engine::automation
