#include "engine/core/behaviour.h"

#include <algorithm>
#include <chrono>

#include "engine/core/engine.h"
#include "engine/platform/log.h"

namespace engine {

int64_t CurrentFrame() {
  return Engine::exists() ? Engine::current().frame() : 0;
}
int64_t CurrentTimeUs() {
  return Engine::exists() ? Engine::current().timeUs() : 0;
}

namespace {
int64_t SteadyUs() {
  return std::chrono::duration_cast<std::chrono::microseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}
}  // namespace

FrameBudget::FrameBudget(int64_t share_us) : share_us_(share_us), started_us_(SteadyUs()) {}

bool FrameBudget::Used() const {
  return SteadyUs() - started_us_ >= share_us_;
}

void FrameBudget::Renew() {
  started_us_ = SteadyUs();
}

void Task::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& error) {
    log().Exception(std::string("in a coroutine: ") + error.what());
  } catch (...) {
    log().Exception("in a coroutine: unknown error");
  }
}

Behaviour::~Behaviour() {
  StopAllCoroutines();
}

void Behaviour::set_enabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (gameObject().activeInHierarchy()) {
    if (enabled)
      OnEnable();
    else
      OnDisable();
  }
}

bool Behaviour::isActiveAndEnabled() const {
  return enabled_ && gameObject().activeInHierarchy();
}

int Behaviour::StartCoroutine(Task task) {
  Task::Handle handle = task.release();
  if (!handle) return 0;
  if (destroying() || !gameObject().activeInHierarchy()) {
    log().Error("coroutine not started: \"" + gameObject().PathName() +
                "\" is inactive or destroyed");
    handle.destroy();
    return 0;
  }
  const int id = next_coroutine_id_++;
  coroutines_.push_back({id, handle});
  Ref<Component> self(this);
  handle.resume();
  if (!self) return id;  // cannot happen with deferred destruction, kept for safety
  auto it =
      std::find_if(coroutines_.begin(), coroutines_.end(), [id](auto& r) { return r.id == id; });
  if (it != coroutines_.end() && it->handle.done()) {
    it->handle.destroy();
    coroutines_.erase(it);
  }
  return id;
}

void Behaviour::StopCoroutine(int id) {
  auto it =
      std::find_if(coroutines_.begin(), coroutines_.end(), [id](auto& r) { return r.id == id; });
  if (it == coroutines_.end()) return;
  Task::Handle handle = it->handle;
  coroutines_.erase(it);
  handle.destroy();
}

void Behaviour::StopAllCoroutines() {
  auto running = std::move(coroutines_);
  coroutines_.clear();
  for (auto& entry : running) entry.handle.destroy();
}

void Behaviour::ResumeDue() {
  const int64_t frame = CurrentFrame();
  const int64_t now = CurrentTimeUs();
  std::vector<int> ids;
  for (auto& entry : coroutines_) ids.push_back(entry.id);
  for (int id : ids) {
    // Re-check every time: resuming one coroutine may have stopped another.
    auto it =
        std::find_if(coroutines_.begin(), coroutines_.end(), [id](auto& r) { return r.id == id; });
    if (it == coroutines_.end()) continue;
    auto& promise = it->handle.promise();
    if (frame < promise.wake_frame || now < promise.wake_us) continue;
    if (promise.wake_when && !promise.wake_when()) continue;
    Task::Handle handle = it->handle;
    handle.resume();
    it = std::find_if(coroutines_.begin(), coroutines_.end(), [id](auto& r) { return r.id == id; });
    if (it != coroutines_.end() && handle.done()) {
      coroutines_.erase(it);
      handle.destroy();
    }
  }
}

int64_t Behaviour::NextCoroutineDueUs(int64_t now) const {
  int64_t due = kRestForever;
  for (const auto& entry : coroutines_) {
    const auto& promise = entry.handle.promise();
    // A condition is polled every frame; a wait for frames wants the next one.
    if (promise.wake_when || promise.wake_us <= now) return now;
    due = std::min(due, promise.wake_us);
  }
  return due;
}

}  // namespace engine
