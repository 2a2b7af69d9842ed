#pragma once
// A component with per-frame steps: Awake (creation), Start (before its first update), Update
// (every frame while active and enabled), OnDestroy. It owns the coroutines it starts.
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

  // Runs the coroutine up to its first wait; returns an id for StopCoroutine.
  int StartCoroutine(Task task);
  void StopCoroutine(int id);
  void StopAllCoroutines();
  size_t runningCoroutines() const { return coroutines_.size(); }

 protected:
  virtual void Start() {}
  virtual void Update() {}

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

  bool enabled_ = true;
  bool started_ = false;
  bool start_queued_ = false;
  std::vector<Running> coroutines_;
  int next_coroutine_id_ = 1;
};

}  // namespace engine
