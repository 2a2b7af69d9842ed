#include "engine/core/behaviour.h"

#include <algorithm>
#include <chrono>

#include "engine/core/content_error.h"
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
    ReportFault("in a coroutine", error);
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
  Resume(id, handle);
  return id;
}

void Behaviour::StopCoroutine(int id) {
  auto it =
      std::find_if(coroutines_.begin(), coroutines_.end(), [id](auto& r) { return r.id == id; });
  if (it == coroutines_.end()) return;
  Task::Handle handle = it->handle;
  coroutines_.erase(it);
  Free(handle);
}

void Behaviour::StopAllCoroutines() {
  auto running = std::move(coroutines_);
  coroutines_.clear();
  for (auto& entry : running) Free(entry.handle);
}

void Behaviour::Free(Task::Handle handle) {
  for (Resuming* resuming : ResumingNow()) {
    if (resuming->handle == handle) {
      resuming->stopped = true;  // freed by Resume once it suspends
      return;
    }
  }
  handle.destroy();
}

std::vector<Behaviour::Resuming*>& Behaviour::ResumingNow() {
  static std::vector<Resuming*> stack;
  return stack;
}

void Behaviour::Resume(int id, Task::Handle handle) {
  // A coroutine may stop itself, or the one that started it, while it runs (directly, or by
  // deactivating or destroying its object): its frame is still executing then, so it is marked
  // and freed here, once it has suspended or finished, and never resumed again.
  Resuming resuming{handle};
  Ref<Component> self(this);
  ResumingNow().push_back(&resuming);
  handle.resume();
  ResumingNow().pop_back();
  if (resuming.stopped) {
    handle.destroy();
    return;
  }
  if (!handle.done()) return;
  if (self) {
    std::erase_if(coroutines_, [id](auto& r) { return r.id == id; });
  }
  handle.destroy();
}

void Behaviour::ResumeDue() {
  const int64_t frame = CurrentFrame();
  const int64_t now = CurrentTimeUs();
  std::vector<int> ids;
  for (auto& entry : coroutines_) ids.push_back(entry.id);
  Ref<Component> self(this);
  for (int id : ids) {
    // A behaviour whose object goes at the end of this frame runs none of its routines any more:
    // they would find its elements already gone (lookups skip what is being destroyed).
    if (!self || destroying()) return;
    // Re-check every time: resuming one coroutine may have stopped another.
    auto it =
        std::find_if(coroutines_.begin(), coroutines_.end(), [id](auto& r) { return r.id == id; });
    if (it == coroutines_.end()) continue;
    auto& promise = it->handle.promise();
    if (frame < promise.wake_frame || now < promise.wake_us) continue;
    if (promise.wake_when && !promise.wake_when()) continue;
    Resume(id, it->handle);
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
