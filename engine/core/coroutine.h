#pragma once
// Coroutines owned by a behaviour: frame-spanning routines written as straight-line code.
//
//   engine::Task Fly() { while (far) { Step(); co_await engine::next_frame(); } }
//   StartCoroutine(Fly());
//
// A coroutine runs at once up to its first wait, then is resumed by the frame loop in the
// coroutine phase. It is freed when it finishes, when stopped, or when its owner is destroyed;
// waits are counted in microseconds of game time so that sums of waits never drift.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class Task {
 public:
  struct promise_type {
    // Resume when the frame count reaches wake_frame and game time reaches wake_us.
    int64_t wake_frame = 0;
    int64_t wake_us = 0;
    std::function<bool()> wake_when;  // optional condition, polled every frame

    Task get_return_object() {
      return Task(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Task() = default;
  explicit Task(Handle handle) : handle_(handle) {}
  Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Task& operator=(Task&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Task() {
    if (handle_) handle_.destroy();
  }
  Handle release() { return std::exchange(handle_, {}); }

 private:
  Handle handle_;
};

// Current frame number and game time, read by the awaiters below.
int64_t CurrentFrame();
int64_t CurrentTimeUs();

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Task::Handle h) const noexcept {
    h.promise().wake_frame = CurrentFrame() + 1;
    h.promise().wake_us = 0;
    h.promise().wake_when = nullptr;
  }
  void await_resume() const noexcept {}
};

struct Seconds {
  int64_t us;
  bool await_ready() const noexcept { return us <= 0; }
  void await_suspend(Task::Handle h) const noexcept {
    h.promise().wake_frame = CurrentFrame() + 1;
    h.promise().wake_us = CurrentTimeUs() + us;
    h.promise().wake_when = nullptr;
  }
  void await_resume() const noexcept {}
};

struct Until {
  std::function<bool()> condition;
  bool await_ready() const { return condition(); }
  void await_suspend(Task::Handle h) {
    h.promise().wake_frame = CurrentFrame() + 1;
    h.promise().wake_us = 0;
    h.promise().wake_when = std::move(condition);
  }
  void await_resume() const noexcept {}
};

inline NextFrame next_frame() {
  return {};
}
// Rounded to the microsecond; a wait of zero or less does not suspend.
inline Seconds seconds(double s) {
  return {static_cast<int64_t>(s * 1e6 + 0.5)};
}
// Resumes on the first frame (after this one) on which the condition holds.
inline Until wait_until(std::function<bool()> condition) {
  return {std::move(condition)};
}

// A share of the frame thread's time for work that a routine spreads over frames, such as
// building a long list: after each piece the routine goes on at once while the share lasts, and
// waits for the next frame (with a new share) once it is used. At least one piece is done per
// frame, so the work always moves on; its order and result are those of one piece per frame.
//
//   engine::FrameBudget budget;
//   for (auto& entry : entries) { Build(entry); co_await budget.Pace(); }
class FrameBudget {
 public:
  static constexpr int64_t kDefaultUs = 4000;  // a quarter of a frame at 60 Hz
  explicit FrameBudget(int64_t share_us = kDefaultUs);

  struct Awaiter {
    FrameBudget& budget;
    bool await_ready() const { return !budget.Used(); }
    void await_suspend(Task::Handle h) const { NextFrame{}.await_suspend(h); }
    void await_resume() const { budget.Renew(); }
  };
  Awaiter Pace() { return {*this}; }
  bool Used() const;
  void Renew();

 private:
  int64_t share_us_;
  int64_t started_us_;  // steady clock, when the share began
};

}  // namespace engine
