#pragma once
// A component with per-frame steps: Awake (creation), Start (before its first update), Update
// (every frame while active and enabled), OnDestroy. It owns the coroutines it starts.
#include <cstdint>
#include <vector>

#include "engine/core/coroutine.h"
#include "engine/core/object.h"

namespace engine {

class Behaviour : public Component {
 public:
  ~Behaviour() override;

  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled);
  // Active and enabled: the frame loop updates it.
  bool isActiveAndEnabled() const;

  // For per-frame code that has nothing to do for a while: the frame loop need not run a frame
  // for this behaviour's sake before game time time_us (microseconds, Engine::timeUs()), and may
  // sleep until then. It holds for the Update that says it: each Update that rests says so again,
  // and one that does not keeps frames coming at the display rate. A behaviour without an Update
  // of its own never asks for frames.
  void RestUntil(int64_t time_us) { rest_until_us_ = time_us; }
  static constexpr int64_t kRestForever = INT64_MAX;

  // Runs the coroutine up to its first wait; returns an id for StopCoroutine.
  int StartCoroutine(Task task);
  void StopCoroutine(int id);
  void StopAllCoroutines();
  size_t runningCoroutines() const { return coroutines_.size(); }

 protected:
  virtual void Start() {}
  virtual void Update() { RestUntil(kRestForever); }

 private:
  friend class Scene;
  struct Running {
    int id;
    Task::Handle handle;
  };
  // A coroutine being resumed now; several when one starts another.
  struct Resuming {
    Task::Handle handle;
    bool stopped = false;
  };
  static std::vector<Resuming*>& ResumingNow();
  // Frees a stopped coroutine, or marks it when it is running now.
  static void Free(Task::Handle handle);
  // Runs it up to its next wait and frees it when it finished or was stopped meanwhile.
  void Resume(int id, Task::Handle handle);
  // Resumes the coroutines due this frame; one may stop or destroy others meanwhile.
  void ResumeDue();
  // The game time of the earliest frame a coroutine waits for; `now` for the next frame.
  int64_t NextCoroutineDueUs(int64_t now) const;

  bool enabled_ = true;
  bool started_ = false;
  bool start_queued_ = false;
  int64_t rest_until_us_ = 0;  // set by the last Update; 0: wants the next frame
  std::vector<Running> coroutines_;
  int next_coroutine_id_ = 1;
};

}  // namespace engine
