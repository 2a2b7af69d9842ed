/*
 * Checks the script language that drives a game: how text becomes steps, and what the steps do
 * when run. The parsing tests call the parser alone and look at its steps or its complaints. The
 * others run a script on a small game built by a boot function, then look at the exit code, the
 * printed output, the errors and the engine that the runner still holds. Each Run starts a new
 * game, while a restart step inside a script starts a new engine on the same data folder.
 */
#include "engine/automation/script.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <sstream>

#include "engine/automation/driver.h"
#include "engine/automation/touch.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "tests/support/script_runner.h"

namespace {

namespace automation = engine::automation;

// Errors are handed back only when the caller asks for them; a refused script gives an empty
// optional.
std::optional<automation::Script> Parse(const std::string& text, std::string* errors = nullptr,
                                        const automation::Hooks& hooks = {}) {
  std::ostringstream out;
  auto script = automation::ParseScript(text, hooks, out);
  if (errors) *errors = out.str();
  return script;
}

TEST(ScriptParse, LinesBecomeSteps) {
  const auto script = Parse(
      "\xEF\xBB\xBF# a comment after a byte-order mark\n"
      "\n"
      "frames 3 # inline comment after a step without text\n"
      "  seconds 0.5\r\n"
      "expect-player 名字 第一行\\n第二行 # stays in the text\n"
      "expect-pref 标签 \n"
      "expect-pref 标签\n"
      "clock +3600\n");
  ASSERT_TRUE(script);
  // Eight lines give six steps, because the comment and the blank line produce none.
  ASSERT_EQ(script->steps.size(), 6u);
  EXPECT_EQ(script->steps[0].line, 3);
  EXPECT_EQ(script->steps[0].text, "frames 3");
  EXPECT_EQ(script->steps[0].words, std::vector<std::string>{"3"});
  EXPECT_EQ(script->steps[1].name, "seconds");
  // The last argument of this step is free text: it takes the rest of the line, spaces and #
  // included, and a written \n becomes a line break. That is why a comment can follow frames but
  // not this step.
  EXPECT_EQ(script->steps[2].words,
            (std::vector<std::string>{"名字", "第一行\n第二行 # stays in the text"}));
  EXPECT_EQ(script->steps[3].words, (std::vector<std::string>{"标签", ""}));  // TEXT may be empty
  EXPECT_EQ(script->steps[4].words, (std::vector<std::string>{"标签", ""}));
  EXPECT_EQ(script->steps[5].words, std::vector<std::string>{"+3600"});
}

// Each message is looked for as a part of the output, so a case spells out only what matters to
// it. The step inside a wait is checked while parsing too, before any of the script has run.
TEST(ScriptParse, MalformedLinesAreRefusedWithTheirLine) {
  const struct {
    std::string text;
    std::string message;
  } cases[] = {
      {"frames 1\njump 3\n", "line 2: jump 3: unknown step \"jump\""},
      {"frames\n", "line 1: frames: missing argument 1"},
      {"frames x\n", "argument 1 is not valid: \"x\""},
      {"frames 1 2\n", "too many arguments"},
      {"drag 1 2 3\n", "missing argument 4"},
      {"drag 1 2 3 4 0.5 6\n", "too many arguments"},
      {"expect-count 甲\n", "missing argument 2"},
      {"expect-active 甲 yes\n", "argument 2 is not valid: \"yes\""},
      {"seconds nan\n", "argument 1 is not valid"},
      {std::string("frames 1\n\xff\xfe\n"), "not UTF-8"},
      {"wait 1\n", "line 1: wait 1: missing the step to wait for"},
      {"wait x frames 1\n", "argument 1 is not valid: \"x\""},
      {"wait -1 frames 1\n", "argument 1 is not valid: \"-1\""},
      {"wait 1 jump 3\n", "the step to wait for: unknown step \"jump\""},
      {"wait 1 frames\n", "the step to wait for: missing argument 1"},
      {"hold-on\n", "missing argument 1"},
  };
  for (const auto& c : cases) {
    std::string errors;
    EXPECT_FALSE(Parse(c.text, &errors)) << c.text;
    EXPECT_NE(errors.find(c.message), std::string::npos) << c.text << " gave " << errors;
  }
}

TEST(ScriptParse, HookStepsAreKnownSteps) {
  automation::Hooks hooks;
  hooks.steps["wave"] = [](automation::Driver&, const std::string&) {};
  // Without the hook the same word is an unknown step.
  EXPECT_FALSE(Parse("wave hello\n"));
  const auto script = Parse("wave hello there\\nfriend\n", nullptr, hooks);
  ASSERT_TRUE(script);
  // A hook step gets everything after its name as one argument, with the escape already turned
  // into a line break.
  EXPECT_EQ(script->steps[0].words, std::vector<std::string>{"hello there\nfriend"});
}

TEST(ScriptParse, UnreadableFileIsReported) {
  std::ostringstream errors;
  EXPECT_FALSE(automation::ReadScript("no/such/script.txt", {}, errors));
  EXPECT_NE(errors.str().find("cannot read the script"), std::string::npos);
}

// A small game: a tree of plain objects, a preference and a log line written at boot, and a count
// of boots to see restarts.
class ScriptRun : public ScriptRunner {
 protected:
  ScriptRun() {
    data_dir_ = std::filesystem::temp_directory_path() /
                ("lingxu-script-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(data_dir_);
  }
  // The driver is a member of the base class and would otherwise be destroyed only after this
  // body, when the folder it works in is already gone.
  ~ScriptRun() override {
    driver_.reset();
    std::error_code error;
    std::filesystem::remove_all(data_dir_, error);
  }

  // The callbacks capture the fixture, so the counts of boots and shutdowns carry on across
  // restarts within one script.
  automation::GameSetup Game() {
    automation::GameSetup setup;
    setup.data_dir = data_dir_;
    setup.seed = 7;
    setup.boot = [this](engine::Engine& engine) {
      ++boots_;
      engine.services().log->set_echo(false);
      auto* root = engine::GameObject::Create("根");
      auto* a = engine::GameObject::Create("甲", root);
      engine::GameObject::Create("乙", a);
      // This inactive second 乙 comes after the one under 甲 in the search, so it is 乙[1]. It is
      // also left out when active children are counted, which gives 根 two: 甲 and 丙.
      engine::GameObject::Create("乙", root)->SetActive(false);
      engine::GameObject::Create("丙", root);
      auto& prefs = *engine.services().preferences;
      // The number goes up by one at each boot, so a 2 after a restart proves that preferences
      // were kept.
      prefs.SetInt("启动次数", prefs.GetInt("启动次数") + 1);
      engine.services().log->Info("游戏启动");
    };
    setup.shutdown = [this] { ++shutdowns_; };
    return setup;
  }

  using ScriptRunner::Run;
  // The script on a fresh small game.
  int Run(const std::string& text) { return Run(text, Game()); }

  std::filesystem::path data_dir_;
  int boots_ = 0, shutdowns_ = 0;
};

TEST_F(ScriptRun, StepsWithoutTheUiPass) {
  // expect-pref compares numbers by value: the stored integer 2 meets the written 2.0.
  const int code =
      Run("frames 3\n"
          "seconds 0.5\n"
          "expect-exists 根/甲/乙 true\n"
          "expect-exists 甲/乙 true\n"
          "expect-exists 乙[1] true\n"
          "expect-exists 乙[2] false\n"
          "expect-exists 根/丁 false\n"
          "expect-active 乙[1] false\n"
          "expect-active 根/甲 true\n"
          "expect-count 根 2\n"
          "expect-pref 启动次数 1\n"
          "expect-log 游戏\n"
          "clock +86400\n"
          "restart\n"
          "expect-pref 启动次数 2.0\n"
          "state\n");
  EXPECT_EQ(code, automation::kScriptPassed) << errors_.str();
  // With no state hook set, the state step prints null.
  EXPECT_EQ(out_.str(), "null\n");
  EXPECT_EQ(boots_, 2);
  // The restart shut the first engine down; the second is still alive in the driver.
  EXPECT_EQ(shutdowns_, 1);
  EXPECT_EQ(driver_->engine().frame(), 0);  // a fresh engine after the restart
  // The 86400 added by the script are one day, which has to show in the date of the new engine's
  // clock.
  EXPECT_EQ(driver_->engine().services().clock->NowLocalSeconds(),
            engine::Clock::Compose({2026, 3, 2, 9, 0, 0}));  // the moved clock survives the restart
}

TEST_F(ScriptRun, TimeStepsAdvanceGameTime) {
  ASSERT_EQ(Run("frames 3\nseconds 0.5\n"), automation::kScriptPassed) << errors_.str();
  // Half a second is 30 frames at 60 a second.
  EXPECT_EQ(driver_->engine().frame(), 3 + 30);
}

TEST_F(ScriptRun, FirstFailingStepEndsTheRunNamingLineStepAndReason) {
  // The restart in the first case follows the failing step: had it run, the count of boots would
  // be 2.
  const struct {
    std::string script;
    std::string message;
  } cases[] = {
      {"frames 1\nexpect-count 根 3\nrestart\n",
       "line 2: expect-count 根 3: expected 3 active children, found 2"},
      {"expect-exists 根/丁 true\n",
       "line 1: expect-exists 根/丁 true: expected the element, found none"},
      {"expect-active 根/丁 true\n", "no element 丁 under 根"},
      {"expect-active 乙[5] true\n", "no element 乙[5]"},
      {"expect-exists 甲[x] true\n", "bad index in path segment \"甲[x]\""},
      {"expect-pref 没有 1\n", "no preference \"没有\""},
      {"expect-pref 启动次数 0\n", "expected 启动次数 = 0, found "},
      {"expect-log 没有这行\n", "no logged line contains \"没有这行\""},
      {"expect-player 生命 100\n", "no player field reader"},
      {"advert reward\n", "no advert hook"},
      {"advert maybe\n", "reward, close or unready"},
      {"clock +-5\n", "the clock only moves forward"},
      {"frames -1\n", "a negative number of frames"},
  };
  for (const auto& c : cases) {
    // Boots add up over the whole test, so each case starts its count again.
    boots_ = 0;
    EXPECT_EQ(Run(c.script), automation::kScriptFailed) << c.script;
    EXPECT_NE(errors_.str().find(c.message), std::string::npos)
        << c.script << " gave " << errors_.str();
    EXPECT_EQ(boots_, 1) << "nothing after the failing step runs: " << c.script;
  }
}

// A drag moves a list under the finger and clicks nothing it started on; click keeps scrolling
// an element into view by itself.
TEST_F(ScriptRun, DragScrollsAsAFingerDoes) {
  namespace ui = engine::ui;
  // Set anew at every boot, so it points into the game of the latest Run and is valid while that
  // game lives.
  ui::RectTransform* content_rt = nullptr;
  int clicks = 0;
  auto setup = Game();
  // Replaces the whole boot function: neither the tree of plain objects nor the count of boots
  // applies here.
  setup.boot = [&](engine::Engine&) {
    auto* canvas = engine::GameObject::Create("画布");
    canvas->AddComponent<ui::Canvas>();
    auto* view = engine::GameObject::Create("滚动", canvas);
    auto& view_rt = ui::RectTransform::Of(*view);
    view_rt.set_sizeDelta({1080, 1000});
    view->AddComponent<ui::Image>();
    auto* scroll = view->AddComponent<ui::ScrollRect>();
    auto* content = engine::GameObject::Create("内容", view);
    content_rt = &ui::RectTransform::Of(*content);
    // Anchor and pivot at the top left put the content's top at the view's top. A positive y then
    // means that the list has moved up by that much.
    content_rt->set_anchors({0, 1}, {0, 1});
    content_rt->set_pivot({0, 1});
    content_rt->set_sizeDelta({1080, 3000});
    scroll->set_content(content_rt);
    for (int i = 0; i < 2; ++i) {
      auto* item = engine::GameObject::Create(i == 0 ? "首项" : "末项", content);
      auto& item_rt = ui::RectTransform::Of(*item);
      item_rt.set_anchors({0.5f, 1}, {0.5f, 1});
      item_rt.set_sizeDelta({1080, 200});
      // The centres lie 100 and 2900 below the content's top, so the items fill its first and last
      // 200 units.
      item_rt.set_anchoredPosition({0, i == 0 ? -100.f : -2900.f});
      item->AddComponent<ui::Image>();
      item->AddComponent<ui::Button>()->onClick().AddListener([&] { ++clicks; });
    }
  };
  // The view spans y 580..1580 on the canvas, the first item its top 200 units.
  ASSERT_EQ(Run("frames 1\nexpect-scroll 滚动 start\ndrag 540 1480 540 1780 0.5\n"
                "expect-scroll 滚动 middle\n",
                setup),
            automation::kScriptPassed)
      << errors_.str();
  EXPECT_EQ(clicks, 0);
  EXPECT_NEAR(content_rt->anchoredPosition().y, 300, 0.5);
  EXPECT_EQ(driver_->engine().frame(), 1 + 1 + 30 + 1);  // press, 30 moves, release

  // The last item begins 2800 units down in a view 1000 tall, so the click has to scroll before it
  // can land.
  ASSERT_EQ(Run("frames 1\ndrag 540 1000 540 900\nclick 末项\n", setup), automation::kScriptPassed)
      << errors_.str();
  EXPECT_EQ(clicks, 1);
  // A held finger has to be released before a drag can start.
  ASSERT_EQ(Run("hold 1 1\ndrag 1 1 2 2\n", setup), automation::kScriptFailed);
  EXPECT_NE(errors_.str().find("release it first"), std::string::npos) << errors_.str();
  // The content is 3000 tall and the view 1000, so a drag of 2000 covers the whole way to the end.
  ASSERT_EQ(Run("frames 1\ndrag 540 1000 540 3000\nexpect-scroll 滚动 end\n", setup),
            automation::kScriptPassed)
      << errors_.str();
  // Three ways to fail: a word that is no position, an element that does not scroll, and a
  // position the view is not at.
  for (const auto& [script, message] :
       {std::pair{"frames 1\nexpect-scroll 滚动 top\n", "none, start, middle or end"},
        std::pair{"frames 1\nexpect-scroll 首项 none\n", "首项 is no scroll view"},
        std::pair{"frames 1\nexpect-scroll 滚动 none\n", "expected the indicator at none"}}) {
    EXPECT_EQ(Run(script, setup), automation::kScriptFailed) << script;
    EXPECT_NE(errors_.str().find(message), std::string::npos) << errors_.str();
  }
}

// An element is covered by what is drawn after it over it, not by its own children nor by what
// lies beside it.
TEST_F(ScriptRun, CoveredSaysWhatIsDrawnOverAnElement) {
  namespace ui = engine::ui;
  auto setup = Game();
  setup.boot = [&](engine::Engine&) {
    auto* canvas = engine::GameObject::Create("画布");
    canvas->AddComponent<ui::Canvas>();
    // Boxes are 200 by 100 and placed from the canvas centre. Creation order is drawing order, so
    // a later box lies over an earlier one.
    const auto box = [](const char* name, engine::GameObject* parent, ui::Vec2 at) {
      auto* object = engine::GameObject::Create(name, parent);
      auto& rt = ui::RectTransform::Of(*object);
      rt.set_sizeDelta({200, 100});
      rt.set_anchoredPosition(at);
      object->AddComponent<ui::Image>();
      return object;
    };
    // 标题 spans y -50 to 50 and 弹条, centred at 60, spans 10 to 110, so they overlap from 10 to 50.
    // 旁边 starts at x = 200, beyond the title's edge at 100.
    auto* title = box("标题", canvas, {0, 0});
    box("字", title, {0, 0});
    box("旁边", canvas, {300, 0});
    box("弹条", canvas, {0, 60});
  };
  // 弹条 covers both the title and the child 字. The child alone would not make its parent covered.
  EXPECT_EQ(Run("frames 1\nexpect-covered 标题 true\nexpect-covered 旁边 false\n"
                "expect-covered 弹条 false\nexpect-covered 字 true\n",
                setup),
            automation::kScriptPassed)
      << errors_.str();
  EXPECT_EQ(Run("frames 1\nexpect-covered 旁边 true\n", setup), automation::kScriptFailed);
  EXPECT_NE(errors_.str().find("expected covered true, found false"), std::string::npos)
      << errors_.str();
}

// wait runs its step after every frame and stops as soon as it passes; once its time is up the
// step's last failure is the wait's. Here 丁 appears at the end of frame 10.
TEST_F(ScriptRun, WaitRetriesItsStepEveryFrameUntilItPasses) {
  auto setup = Game();
  // The small game's own boot function is copied first, because the new one calls it and then
  // takes its place.
  auto boot = setup.boot;
  setup.boot = [boot](engine::Engine& engine) {
    boot(engine);
    // The hook belongs to the engine being booted, so each Run gets its own 丁 at frame 10.
    engine.AddHook(engine::Phase::FrameEnd, [&engine] {
      if (engine.frame() == 10) engine::GameObject::Create("丁", automation::Find("根"));
    });
  };
  // The comment after a waited step is cut off as usual. A wait of 0 still tries its step once;
  // with 丁 added, 根 has three active children.
  ASSERT_EQ(
      Run("frames 2\nwait 1 expect-exists 根/丁 true # appears\nwait 0 expect-count 根 3\n", setup),
      automation::kScriptPassed)
      << errors_.str();
  // Two frames and eight waited ones: the wait ended long before its 60 frames were up.
  EXPECT_EQ(driver_->engine().frame(), 10);

  // A new game waits only six frames, so it gives up before 丁 appears at frame 10.
  EXPECT_EQ(Run("wait 0.1 expect-exists 根/丁 true\n", setup), automation::kScriptFailed);
  EXPECT_NE(errors_.str().find("line 1: wait 0.1 expect-exists 根/丁 true: still after 0.1 s: "
                               "expected the element, found none"),
            std::string::npos)
      << errors_.str();
  EXPECT_EQ(driver_->engine().frame(), 6);  // 0.1 s is six frames of 1/60 s rounded up
}

// hold-on keeps the finger on a moving element, one frame behind it, until release; while the
// path names nothing the finger stays where it was.
TEST_F(ScriptRun, HoldOnFollowsTheElementUntilRelease) {
  namespace ui = engine::ui;
  auto setup = Game();
  setup.boot = [](engine::Engine& engine) {
    auto* canvas = engine::GameObject::Create("画布");
    canvas->AddComponent<ui::Canvas>();
    auto* target = engine::GameObject::Create("靶", canvas);
    ui::RectTransform::Of(*target).set_sizeDelta({100, 100});
    // Exists but is inactive, for the refusal tested at the end.
    engine::GameObject::Create("藏", canvas)->SetActive(false);
    // The target moves 10 units right a frame; at frame 20 it goes.
    engine.AddHook(engine::Phase::Input, [&engine] {
      // Looked up anew each frame, since the target no longer exists after frame 20.
      auto* target = automation::Find("靶");
      if (!target) return;
      auto& rt = ui::RectTransform::Of(*target);
      rt.set_anchoredPosition(rt.anchoredPosition() + ui::Vec2{10, 0});
      if (engine.frame() == 20) engine::GameObject::Destroy(target);
    });
  };
  const auto pointer = [] { return ui::EventSystem::current().pointerPosition(); };
  ASSERT_EQ(Run("frames 1\nhold-on 画布/靶\nframes 5\n", setup), automation::kScriptPassed)
      << errors_.str();
  EXPECT_TRUE(ui::EventSystem::current().pointerHeld());
  const ui::Vec2 centre = ui::RectTransform::Of(automation::Require("靶")).worldCenter();
  // The target moves 10 units a frame and the finger lags by one frame, so it trails the centre by
  // 10 canvas units, converted to screen units here.
  EXPECT_NEAR(pointer().x, centre.x - automation::CanvasToScreen({10, 0}).x, 0.5f);
  EXPECT_NEAR(pointer().y, centre.y, 0.5f);

  // Thirty frames run well past the target's end at frame 20.
  ASSERT_EQ(Run("frames 1\nhold-on 画布/靶\nframes 30\n", setup), automation::kScriptPassed)
      << errors_.str();
  const ui::Vec2 left = pointer();  // where the target last was
  // The target starts at the canvas centre, x = 540. One frame behind, the finger last saw it
  // after 19 moves, at 540 + 190 = 730.
  EXPECT_NEAR(left.x, automation::CanvasToScreen({540 + 10 * 19, 0}).x, 0.5f);
  ASSERT_EQ(Run("frames 1\nhold-on 画布/靶\nframes 3\nrelease\nframes 3\n", setup),
            automation::kScriptPassed)
      << errors_.str();
  EXPECT_FALSE(ui::EventSystem::current().pointerHeld());
  const ui::Vec2 released = pointer();
  // The target keeps moving during these frames, so an unchanged position shows that following has
  // ended.
  driver_->Frames(3);
  EXPECT_EQ(pointer().x, released.x);  // the finger is gone and no longer follows

  EXPECT_EQ(Run("hold-on 画布/藏\n", setup), automation::kScriptFailed);
  EXPECT_NE(errors_.str().find("画布/藏 is not active"), std::string::npos) << errors_.str();
  // Holding on needs a free finger, as a drag does.
  EXPECT_EQ(Run("hold 1 1\nhold-on 画布/靶\n", setup), automation::kScriptFailed);
  EXPECT_NE(errors_.str().find("release it first"), std::string::npos) << errors_.str();
}

TEST_F(ScriptRun, HooksAnswerPlayerStateAdvertAndExtraSteps) {
  auto setup = Game();
  std::vector<automation::AdvertAnswer> answers;
  std::string waved;
  setup.hooks.state = [] { return std::string("{\"生命\":100}"); };
  // An empty answer means the player has no such field, which the step reports as a failure of its
  // own.
  setup.hooks.player_field = [](const std::string& field) -> std::optional<std::string> {
    if (field == "生命") return "100";
    return std::nullopt;
  };
  setup.hooks.advert = [&](automation::AdvertAnswer answer) { answers.push_back(answer); };
  setup.hooks.steps["wave"] = [&](automation::Driver&, const std::string& arguments) {
    waved = arguments;
  };
  EXPECT_EQ(Run("expect-player 生命 100.0\nadvert close\nadvert unready\nstate\nwave 你好\\n再见\n"
                "expect-player 名字 x\n",
                setup),
            automation::kScriptFailed);
  EXPECT_NE(errors_.str().find("line 6: expect-player 名字 x: the player has no field \"名字\""),
            std::string::npos)
      << errors_.str();
  // The state text is printed as the hook gave it, with a line end added.
  EXPECT_EQ(out_.str(), "{\"生命\":100}\n");
  // Each advert step calls the hook once, in script order.
  EXPECT_EQ(answers,
            (std::vector{automation::AdvertAnswer::Close, automation::AdvertAnswer::Unready}));
  EXPECT_EQ(waved, "你好\n再见");
}

}  // namespace
