/*
 * Runs the game frame by frame and tells a sleeping loop when the next frame is needed. Tick moves
 * game time on first, then takes the resources, the scene and the hooks through a fixed order.
 * Other threads ask for a frame through g_woken and g_waker. The current engine is a global that
 * each Engine takes over when built and hands back when destroyed.
 */
#include "engine/core/engine.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <stdexcept>

#include "engine/resources/image_asset.h"
#include "engine/templates/template_asset.h"
#include "engine/ui/system.h"

namespace engine {
namespace {
Engine* g_engine = nullptr;

// Work handed over from other threads since the last frame began.
std::atomic<bool> g_woken{false};
std::mutex g_waker_lock;
std::function<void()> g_waker;
}  // namespace

Log& log() {
  static Log fallback;
  if (g_engine && g_engine->services().log) return *g_engine->services().log;
  return fallback;
}

void ReportFault(const std::string& where, const std::exception& error) {
  log().Exception(where + ": " + error.what());
  if (dynamic_cast<const ContentError*>(&error) && Engine::exists()) {
    Engine::current().ReportContentError(error.what());
  }
}

void Engine::ReportContentError(const std::string& message) {
  if (content_error_.empty()) content_error_ = message;
  if (content_error_handler_) content_error_handler_(message);
}

// Absent services get defaults before g_engine is set, since log() and the members built below may
// be reached through the current engine from then on. Preferences get no default, hence the null
// checks on them.
Engine::Engine(Services services) : services_(std::move(services)), previous_(g_engine) {
  if (!services_.log) services_.log = std::make_shared<Log>();
  if (!services_.random) services_.random = std::make_shared<Random>();
  if (!services_.clock) services_.clock = std::make_shared<Clock>();
  if (!services_.app) services_.app = std::make_shared<App>();
  if (!services_.keyboard) services_.keyboard = std::make_shared<Keyboard>();
  g_engine = this;
  resources_ = std::make_unique<Resources>();
  scene_ = std::make_unique<Scene>();
  ui_ = std::make_unique<ui::System>(*this);
  RegisterImageKind(*resources_);
  RegisterTemplateKind(*resources_);
  // The system may end the game without another frame: what the player changed is kept.
  preferences_stop_ = services_.app->AddStopListener([this] {
    if (services_.preferences) services_.preferences->Flush();
  });
}

Engine::~Engine() {
  scene_.reset();  // destroy steps may still reach the UI
  ui_.reset();
  resources_.reset();
  // The listener captures this, so it must go before the engine does. g_engine is handed back
  // last, so that teardown steps still find this engine through current().
  services_.app->RemoveStopListener(preferences_stop_);
  if (services_.preferences) services_.preferences->Flush();
  g_engine = previous_;
}

Engine& Engine::current() {
  if (!g_engine) throw std::logic_error("no engine is running");
  return *g_engine;
}

bool Engine::exists() {
  return g_engine != nullptr;
}

void Engine::Tick() {
  Tick(fixed_frame_us_);
}

void Engine::Tick(int64_t frame_us) {
  delta_us_ = frame_us;
  ++frame_;
  time_us_ += frame_us;
  // Both wake signals are cleared before any work is taken in, so that a wake or a request made
  // during this frame survives it and brings the next one.
  g_woken = false;
  requested_us_ = kNothingDue;
  resources_->Pump();
  services_.keyboard->BeginFrame();
  RunHooks(Phase::Input);
  scene_->RunStarts();
  scene_->RunUpdates();
  scene_->RunCoroutines();
  RunHooks(Phase::Triggers);
  scene_->RunDestruction();
  RunHooks(Phase::Layout);
  RunHooks(Phase::Render);
  RunHooks(Phase::FrameEnd);
  // The frame's preference changes reach the disk in one write, which the frame does not wait for.
  if (services_.preferences) services_.preferences->FlushInBackground();
}

int64_t Engine::NextFrameDueUs() const {
  const int64_t now = time_us_;
  if (g_woken || resources_->pending() || ui_->events().hasQueuedInput()) return now;
  const int64_t due = std::min(requested_us_, scene_->NextFrameDueUs(now));
  // A request may lie in the past by now: asked for 990000 at time 1000000, the answer is 1000000,
  // never an earlier time.
  return std::max(due, now);
}

void Engine::WakeFromAnyThread() {
  // The flag is set before the waker runs, so a loop that wakes at once already sees it in
  // NextFrameDueUs. The waker runs under the lock and must not call SetWaker or this function.
  g_woken = true;
  std::lock_guard lock(g_waker_lock);
  if (g_waker) g_waker();
}

void Engine::SetWaker(std::function<void()> waker) {
  std::lock_guard lock(g_waker_lock);
  g_waker = std::move(waker);
}

void Engine::RunFrames(int count) {
  for (int i = 0; i < count; ++i) Tick();
}

void Engine::RunSeconds(double seconds) {
  // With frames of 16667 us, one second takes 60 frames: 59 give 983353 us, 60 give 1000020. The
  // fixed frame must be positive for the loop to end.
  const int64_t until = time_us_ + static_cast<int64_t>(seconds * 1e6 + 0.5);
  while (time_us_ < until) Tick();
}

int Engine::AddHook(Phase phase, std::function<void()> hook) {
  hooks_.push_back({next_hook_id_, phase, std::move(hook)});
  return next_hook_id_++;
}

void Engine::RemoveHook(int id) {
  std::erase_if(hooks_, [id](const Hook& hook) { return hook.id == id; });
}

void Engine::RunHooks(Phase phase) {
  // Hooks may add or remove hooks while they run, so a copy is walked: an added one waits for the
  // next run, and a removed one still in the copy runs once more.
  const auto snapshot = hooks_;
  for (const auto& hook : snapshot) {
    if (hook.phase == phase) hook.fn();
  }
}

}  // namespace engine
