/*
 * Runs the random tapper against a tiny game made of a few buttons and checks what it taps, holds,
 * counts and reports. Start builds a driver whose boot function lays out the fixture, and Run lets
 * a monkey loose on it with the given options and checks. The buttons and a press watcher write to
 * two counters at file scope, which outlive the restarts the monkey makes and are compared with
 * the monkey's own counts afterwards. Start must come before each Run that is to count from zero.
 */
#include "engine/automation/monkey.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <sstream>

#include "engine/automation/touch.h"
#include "engine/core/behaviour.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace {

namespace automation = engine::automation;

// Taps of the fixture's buttons, by name, over the whole run (restarts included).
std::map<std::string, int> taps;

// Frames in which a press that began on no control was held, and where such presses began.
struct Presses {
  int held_frames = 0;
  std::vector<engine::ui::Vec2> begun;
};
// Kept outside the watcher because a restart builds a new watcher; Start clears it.
Presses presses;

// Decides once, in the frame a press begins, whether a control took it, and keeps that answer
// until the next press. A finger that later slides over a button is therefore still counted as a
// free press.
class PressWatcher : public engine::Behaviour {
 protected:
  void Update() override {
    auto& events = engine::ui::EventSystem::current();
    if (events.pointerDownThisFrame()) {
      // No selected object after the press means that no control took it.
      on_control_ = events.selected() != nullptr;
      if (!on_control_) presses.begun.push_back(events.pointerPosition());
    }
    // The frame of the press itself counts as held too if the pointer is still down in it.
    if (events.pointerHeld() && !on_control_) ++presses.held_frames;
  }

 private:
  bool on_control_ = false;
};

// A canvas with buttons at the given centres (canvas units), 200 x 120 each; every tap counts.
struct Fixture {
  // Centres are measured from the canvas's lower left corner, where Build anchors the buttons.
  std::vector<std::pair<std::string, engine::ui::Vec2>> buttons;
  bool log_error_on_tap = false;
};

// The nesting matters to the tests: the path 画布/层/页 appears in the message about a button outside
// the canvas, and 页 is the screen name under which the monkey counts its taps.
void Build(const Fixture& fixture) {
  auto* canvas = engine::GameObject::Create("画布");
  canvas->AddComponent<engine::ui::Canvas>();
  canvas->AddComponent<PressWatcher>();
  auto* layer = engine::GameObject::Create("层", canvas);
  auto& layer_rt = engine::ui::RectTransform::Of(*layer);
  // Anchors from 0 to 1 with no extra size stretch the layer over its whole parent. The page below
  // is stretched in the same way.
  layer_rt.set_anchorMin({0, 0});
  layer_rt.set_anchorMax({1, 1});
  layer_rt.set_sizeDelta({0, 0});
  auto* screen = engine::GameObject::Create("页", layer);
  auto& screen_rt = engine::ui::RectTransform::Of(*screen);
  screen_rt.set_anchorMin({0, 0});
  screen_rt.set_anchorMax({1, 1});
  screen_rt.set_sizeDelta({0, 0});
  for (const auto& button : fixture.buttons) {
    const std::string name = button.first;
    const engine::ui::Vec2 centre = button.second;
    auto* object = engine::GameObject::Create(name, screen);
    auto& rt = engine::ui::RectTransform::Of(*object);
    rt.set_anchorMin({0, 0});
    rt.set_anchorMax({0, 0});
    rt.set_anchoredPosition(centre);
    rt.set_sizeDelta({200, 120});
    object->AddComponent<engine::ui::Image>();
    // The listener outlives this call, so it captures the flag and the name by value and not the
    // fixture reference.
    const bool log_error = fixture.log_error_on_tap;
    object->AddComponent<engine::ui::Button>()->onClick().AddListener([name, log_error] {
      ++taps[name];
      if (log_error) engine::log().Error("按下了 " + name);
    });
  }
}

class MonkeyTest : public ::testing::Test {
 protected:
  // The monkey holds on to the driver and the driver runs in the folder, so they are released in
  // that order before the folder is removed.
  ~MonkeyTest() override {
    monkey_.reset();
    driver_.reset();
    std::error_code error;
    std::filesystem::remove_all(dir_, error);
  }

  automation::Driver& Start(Fixture fixture) {
    monkey_.reset();
    driver_.reset();  // one engine at a time
    taps.clear();
    presses = {};
    dir_ = std::filesystem::temp_directory_path() /
           ("lingxu-monkey-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir_);
    automation::GameSetup setup;
    setup.data_dir = dir_;
    // The fixture is captured by value because the boot function runs again at restarts, long
    // after Start has returned.
    setup.boot = [fixture](engine::Engine& engine) {
      engine.services().log->set_echo(false);
      Build(fixture);
    };
    driver_ = std::make_unique<automation::Driver>(std::move(setup));
    return *driver_;
  }

  std::optional<automation::MonkeyFailure> Run(automation::MonkeyOptions options,
                                               std::vector<automation::Invariant> checks = {}) {
    // The monkey is kept in a member so that a test can read its counters after the run. The text
    // it prints is dropped.
    monkey_ = std::make_unique<automation::Monkey>(*driver_, options, std::move(checks));
    std::ostringstream out;
    return monkey_->Run(out);
  }

  std::unique_ptr<automation::Driver> driver_;
  std::unique_ptr<automation::Monkey> monkey_;
  std::filesystem::path dir_;
};

const Fixture kTwoButtons{{{"甲", {300, 600}}, {"乙", {700, 1500}}}};

TEST_F(MonkeyTest, TapsEveryReachableControlAndRestartsOnTheSameFolder) {
  Start(kTwoButtons);
  automation::MonkeyOptions options;
  options.taps = 300;
  options.restart_chance = 0.05;
  options.random_point_chance = 0;
  EXPECT_FALSE(Run(options));
  EXPECT_EQ(monkey_->taps(), 300);
  // With no random points each of the 300 taps lands on a button, and a restart uses up none of
  // them.
  EXPECT_EQ(taps["甲"] + taps["乙"], 300);
  // An even pick gives about 150 taps each; the bound of 100 leaves room for chance.
  EXPECT_GT(taps["甲"], 100);
  EXPECT_GT(taps["乙"], 100);
  EXPECT_GT(monkey_->restarts(), 0);
  EXPECT_EQ(monkey_->screens().at("页"), 300);
}

// A check broken at some step stops the run there with the seed, the step and the steps that
// led to it; the same seed breaks it at the same step again.
TEST_F(MonkeyTest, TheFirstBrokenCheckEndsTheRunAtTheSameStepForTheSameSeed) {
  // Each call starts from a new folder and cleared counters, so the seed is the only thing that
  // can make two runs agree or differ.
  auto run = [&](uint64_t seed) {
    Start(kTwoButtons);
    automation::MonkeyOptions options;
    options.taps = 1000;
    options.seed = seed;
    // The check first fails when the counter reads 6, which is why the detail can name six taps.
    return Run(options, {{"乙 at most five times", [](automation::Driver&) {
                            return taps["乙"] > 5 ? std::optional<std::string>("乙 tapped 6 times")
                                                  : std::nullopt;
                          }}});
  };
  const auto first = run(42);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->seed, 42u);
  EXPECT_EQ(first->invariant, "乙 at most five times");
  EXPECT_EQ(first->detail, "乙 tapped 6 times");
  // More than six steps for six taps of 乙 shows that other steps came in between.
  EXPECT_GT(first->step, 6);
  ASSERT_FALSE(first->recent.empty());
  EXPECT_NE(first->recent.back().find("step " + std::to_string(first->step) + ": tapped"),
            std::string::npos)
      << first->recent.back();
  EXPECT_NE(first->recent.back().find("乙"), std::string::npos);
  const std::string text = automation::Describe(*first);
  // rfind with position 0 can match only at the start, so this tests the prefix.
  EXPECT_EQ(text.rfind("seed 42, step " + std::to_string(first->step) + " (", 0), 0u) << text;
  EXPECT_NE(text.find("invariant \"乙 at most five times\" broken: 乙 tapped 6 times"),
            std::string::npos);

  const auto again = run(42);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->step, first->step);
  EXPECT_EQ(again->recent, first->recent);
}

// Weights steer the pick: a control of weight 0 is never tapped while another weighs more.
TEST_F(MonkeyTest, WeightsSteerWhichControlIsTapped) {
  Start({{{"甲", {300, 600}}, {"乙", {700, 1500}}, {"丙", {300, 1500}}}});
  automation::MonkeyOptions options;
  options.taps = 400;
  options.random_point_chance = 0;
  // Weights 9, 1 and 0 share 400 taps as about 360, 40 and none, well clear of the bounds below.
  options.weight = [](engine::ui::Selectable& control) {
    const std::string& name = control.gameObject().name();
    return name == "甲" ? 9.0 : name == "乙" ? 1.0 : 0.0;
  };
  EXPECT_FALSE(Run(options));
  EXPECT_EQ(taps["丙"], 0);
  EXPECT_GT(taps["甲"], 300);
  EXPECT_GT(taps["乙"], 10);
  EXPECT_EQ(taps["甲"] + taps["乙"], 400);
}

// Held presses land on the spots offered that no control takes (else on a free point), last
// for frames, and click nothing; they count as taps.
TEST_F(MonkeyTest, HeldPressesLandOnFreeSpotsAndClickNothing) {
  Start(kTwoButtons);
  automation::MonkeyOptions options;
  options.taps = 200;
  options.random_point_chance = 0;
  options.restart_chance = 0;
  // Half of 200 steps should be holds, about 100, so more than 60 is a loose bound.
  options.hold_chance = [](automation::Driver&) { return 0.5; };
  // 甲 covers x 200 to 400 and y 540 to 660, 乙 covers x 600 to 800 and y 1440 to 1560. This point
  // is clear of both.
  const engine::ui::Vec2 free = automation::CanvasToScreen({800, 300});
  options.hold_spots = [free](automation::Driver&) {
    // The first lies on 甲, which takes the press: only the second is held on.
    return std::vector<engine::ui::Vec2>{automation::CanvasToScreen({300, 600}), free};
  };
  EXPECT_FALSE(Run(options));
  EXPECT_EQ(monkey_->taps(), 200);
  EXPECT_GT(monkey_->holds(), 60);
  EXPECT_EQ(taps["甲"] + taps["乙"] + monkey_->holds(), 200) << "a hold clicks no button";
  // Each hold must have begun exactly one press off the controls, as the watcher saw it.
  ASSERT_EQ(presses.begun.size(), static_cast<size_t>(monkey_->holds()));
  for (const auto& at : presses.begun) {
    EXPECT_NEAR(at.x, free.x, 1);
    EXPECT_NEAR(at.y, free.y, 1);
  }
  EXPECT_GT(presses.held_frames, 10 * monkey_->holds()) << "each is held for a while";

  // Without spots worth holding on, a random point clear of the buttons.
  Start(kTwoButtons);
  // The options are reused, so only the offered spots go; the hold chance stays at one half.
  options.hold_spots = nullptr;
  EXPECT_FALSE(Run(options));
  EXPECT_GT(monkey_->holds(), 60);
  EXPECT_EQ(taps["甲"] + taps["乙"] + monkey_->holds(), 200);
  EXPECT_EQ(presses.begun.size(), static_cast<size_t>(monkey_->holds()));
}

TEST_F(MonkeyTest, EngineChecksReportTheirFaults) {
  // The button 出界 is 200 wide around x = 1050 and so reaches from 950 to 1150, past the right edge
  // at 1080. The details are matched as parts of the message.
  const struct {
    const char* what;
    Fixture fixture;
    const char* invariant;
    const char* detail;
  } cases[] = {
      {"a button cut by the right edge",
       {{{"甲", {300, 600}}, {"出界", {1050, 900}}}},
       "controls inside the canvas",
       "画布/层/页/出界 lies at (950, 840)-(1150, 960), partly outside"},
      {"a button wholly off screen is put away, not a fault; with nothing else it is a dead end",
       {{{"收起", {3000, 3000}}}},
       "a way on",
       "nothing could be tapped for 20 seconds"},
      {"an error logged by a tap",
       {{{"甲", {300, 600}}}, true},
       "no error logged",
       "error: 按下了 甲"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Start(c.fixture);
    automation::MonkeyOptions options;
    options.taps = 50;
    options.random_point_chance = 0;
    const auto failure = Run(options);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->invariant, c.invariant);
    EXPECT_NE(failure->detail.find(c.detail), std::string::npos) << failure->detail;
  }
}

}  // namespace
