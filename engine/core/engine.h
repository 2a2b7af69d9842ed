#pragma once
// The frame loop and the services of the platform.
//
// One Engine exists at a time; it is "current" from construction to destruction. A frame runs:
// input callbacks -> start steps -> updates -> coroutine resumptions -> 2D trigger contacts ->
// end-of-frame destruction -> layout -> render -> frame end. Modules above the core hook into the
// input, trigger, layout and render phases, and into the frame end for work that must see
// everything the frame changed (the game's save). The frame duration is injectable: tests and
// scripts run at a fixed 1/60 s, the window uses the measured one.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/content_error.h"
#include "engine/core/scene.h"
#include "engine/platform/services.h"
#include "engine/resources/resources.h"

namespace engine {

namespace ui {
class System;
}

enum class Phase { Input, Triggers, Layout, Render, FrameEnd };

class Engine {
 public:
  explicit Engine(Services services);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& current();
  static bool exists();

  // One frame of the given duration (the fixed duration when absent).
  void Tick();
  void Tick(int64_t frame_us);
  void RunFrames(int count);
  // Runs whole frames until at least that much game time has passed.
  void RunSeconds(double seconds);

  int64_t frame() const { return frame_; }
  int64_t timeUs() const { return time_us_; }
  // Seconds of the current frame, as the game's per-frame code reads it.
  float deltaTime() const { return static_cast<float>(delta_us_) / 1e6f; }
  int64_t deltaUs() const { return delta_us_; }
  void set_fixed_frame_us(int64_t us) { fixed_frame_us_ = us; }
  int64_t fixed_frame_us() const { return fixed_frame_us_; }
  int targetFrameRate() const { return target_frame_rate_; }
  void set_target_frame_rate(int fps) { target_frame_rate_ = fps; }

  // Content that cannot be used: the first message reported is kept (contentError(), empty while
  // none was), and every one goes to the handler, which the game sets to show it.
  void set_content_error_handler(std::function<void(const std::string&)> handler) {
    content_error_handler_ = std::move(handler);
  }
  void ReportContentError(const std::string& message);
  const std::string& contentError() const { return content_error_; }

  // When the next frame is needed, in game time (microseconds): timeUs() when the next frame has
  // work (input waiting, a background load, a start step, per-frame code that does not rest, a
  // coroutine waiting for frames, a frame asked for), a later time when only timed waits and
  // rests remain, or kNothingDue when nothing waits but input. A frame loop with a window runs
  // frames at the display rate while the next one is due and otherwise sleeps until then or
  // until input arrives; the headless loop runs every frame regardless.
  int64_t NextFrameDueUs() const;
  static constexpr int64_t kNothingDue = INT64_MAX;
  // Asks for the next frame (from the frame thread), or for one at a game time.
  void RequestFrame() { requested_us_ = time_us_; }
  void RequestFrameAt(int64_t time_us) { requested_us_ = std::min(requested_us_, time_us); }
  // From any thread: work was handed to the frame thread; a frame loop that sleeps wakes and
  // runs a frame. The loop that can sleep installs how to wake it (null to remove).
  static void WakeFromAnyThread();
  static void SetWaker(std::function<void()> waker);

  // Returns an id; hooks run in the order added.
  int AddHook(Phase phase, std::function<void()> hook);
  void RemoveHook(int id);

  Scene& scene() { return *scene_; }
  Resources& resources() { return *resources_; }
  Services& services() { return services_; }
  // The UI: canvases, event system, trigger boxes (engine/ui/system.h).
  ui::System& ui() { return *ui_; }
  // The same, or null while the engine is shutting down.
  ui::System* uiIfRunning() { return ui_.get(); }

 private:
  void RunHooks(Phase phase);

  Services services_;
  std::unique_ptr<Resources> resources_;
  std::unique_ptr<Scene> scene_;
  std::unique_ptr<ui::System> ui_;
  struct Hook {
    int id;
    Phase phase;
    std::function<void()> fn;
  };
  std::vector<Hook> hooks_;
  int next_hook_id_ = 1;
  std::function<void(const std::string&)> content_error_handler_;
  std::string content_error_;
  int64_t frame_ = 0;
  int64_t time_us_ = 0;
  int64_t delta_us_ = 0;
  int64_t requested_us_ = 0;        // the frame asked for through RequestFrame/RequestFrameAt
  int64_t fixed_frame_us_ = 16667;  // 1/60 s rounded up, so 30 frames cover 0.5 s
  int target_frame_rate_ = 60;
  Engine* previous_ = nullptr;
  int preferences_stop_ = 0;  // the app's stop listener that writes the preferences
};

}  // namespace engine
