// The window's loop when nothing moves: a still screen is drawn once and then neither drawn nor
// presented again while the loop sleeps; a routine waiting for a time resumes on time meanwhile;
// input after an idle stretch wakes the loop at once and is handled on the next frame; something
// that moves is drawn on every frame until it stops.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "engine/sdl/desktop.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/system.h"
#include "engine/ui/text.h"

namespace {

namespace fs = std::filesystem;
using engine::GameObject;
using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

class IdleLoop : public ::testing::Test {
 protected:
  IdleLoop()
      : dir_(fs::temp_directory_path() / ("lingxu-idle-" + std::to_string(std::random_device{}()))),
        desktop_(Options(dir_)),
        engine_(desktop_.MakeServices()) {
    engine_.services().log->set_echo(false);
    desktop_.Attach(engine_);
    GameObject* canvas = GameObject::Create("画布");
    canvas->AddComponent<engine::ui::Canvas>();
    // In the 540 x 1080 window (scale 0.5): pixels x 50..250, y 50..150 from the top.
    button_ = GameObject::Create("按钮", canvas);
    auto& rect = engine::ui::RectTransform::Of(*button_);
    rect.set_anchors({0, 1}, {0, 1});
    rect.set_pivot({0, 1});
    rect.set_anchoredPosition({100, -100});
    rect.set_sizeDelta({400, 200});
    button_->AddComponent<engine::ui::Image>();
    button_->AddComponent<engine::ui::Button>()->onClick().AddListener([this] { ++clicks_; });
    GameObject* label = GameObject::Create("文本", button_);
    engine::ui::RectTransform::Of(*label).Stretch();
    label->AddComponent<engine::ui::Text>()->set_text("灵墟");
  }
  ~IdleLoop() override {
    desktop_.Detach();
    std::error_code error;
    fs::remove_all(dir_, error);
  }
  static engine::sdl::DesktopOptions Options(const fs::path& dir) {
    engine::sdl::DesktopOptions options;
    options.data_dir = dir;
    options.offscreen = true;
    return options;
  }
  void Steps(int count) {
    for (int i = 0; i < count; ++i) ASSERT_TRUE(desktop_.Step(engine_));
  }

  fs::path dir_;
  engine::sdl::Desktop desktop_;
  engine::Engine engine_;
  GameObject* button_ = nullptr;
  int clicks_ = 0;
};

// Waits for a time, then records when it woke.
struct Timer : engine::Behaviour {
  Clock::time_point started, woke;
  bool done = false;
  engine::Task Wait(double seconds) {
    started = Clock::now();
    co_await engine::seconds(seconds);
    woke = Clock::now();
    done = true;
  }
};

TEST_F(IdleLoop, StillScreenIsDrawnOnceAndATimedRoutineResumesOnTimeWithoutDrawing) {
  Steps(1);
  EXPECT_EQ(desktop_.framesRun(), 2) << "a frame lays out before the renderer, one draws after";
  EXPECT_EQ(desktop_.framesPresented(), 1);
  Steps(1);
  EXPECT_EQ(desktop_.framesPresented(), 1) << "the screen is shown once";
  auto* timer = GameObject::Create("计时")->AddComponent<Timer>();
  timer->StartCoroutine(timer->Wait(0.4));
  const int64_t run_before = desktop_.framesRun();
  while (!timer->done && SecondsSince(timer->started) < 3) Steps(1);
  ASSERT_TRUE(timer->done);
  const double waited = std::chrono::duration<double>(timer->woke - timer->started).count();
  // Game time counts from the start of the frame the wait began after, a moment before the call.
  EXPECT_GE(waited, 0.38);
  EXPECT_LT(waited, 0.5) << "resumed on time";
  EXPECT_LE(desktop_.framesRun() - run_before, 4) << "the loop slept instead of running frames";
  EXPECT_EQ(desktop_.framesPresented(), 1) << "nothing was drawn meanwhile";
}

TEST_F(IdleLoop, InputAfterAnIdleStretchWakesTheLoopAndIsHandledOnTheNextFrame) {
  Steps(3);  // drawn, then one sleep of the longest length
  const int64_t run_before = desktop_.framesRun();
  const auto start = Clock::now();
  std::thread player([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event event{};
      event.type = type;
      event.button.button = SDL_BUTTON_LEFT;
      event.button.x = 100;
      event.button.y = 100;
      SDL_PushEvent(&event);
    }
  });
  Steps(1);
  const double woke_after = SecondsSince(start);
  player.join();
  EXPECT_EQ(desktop_.framesRun() - run_before, 1);
  EXPECT_EQ(clicks_, 1) << "the click is handled on the frame the input woke";
  EXPECT_GE(woke_after, 0.19);
  EXPECT_LT(woke_after, 0.5) << "the loop woke for the input, not at the end of its sleep";
}

TEST_F(IdleLoop, SomethingThatMovesIsDrawnEveryFrameUntilItStops) {
  struct Slide : engine::Behaviour {
    int frames_left = 10;
    void Update() override {
      if (frames_left == 0) return RestUntil(kRestForever);
      --frames_left;
      auto& rect = engine::ui::RectTransform::Of(gameObject());
      rect.set_anchoredPosition(rect.anchoredPosition() + engine::ui::Vec2{10, 0});
    }
  };
  Steps(2);
  const int64_t presented = desktop_.framesPresented();
  button_->AddComponent<Slide>();
  const auto start = Clock::now();
  Steps(11);
  EXPECT_EQ(desktop_.framesPresented() - presented, 10) << "one picture per frame it moved";
  EXPECT_LT(SecondsSince(start), 0.6) << "at the display rate";
  Steps(1);
  EXPECT_EQ(desktop_.framesPresented() - presented, 10) << "and none once it stopped";
}

}  // namespace
