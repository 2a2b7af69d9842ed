#pragma once
// Holds the frame loop to the target frame rate by sleeping, never spinning, and measures the
// real duration of each frame for the game's per-frame code. When no frame is due the loop waits
// instead: for input, or until the next frame the game asked for.
#include <cstdint>
#include <functional>

namespace engine::sdl {

class FramePacer {
 public:
  FramePacer();
  // Sleeps until the frame's end at 1/fps (fps <= 0 counts as 60), then starts the next one.
  // Returns the measured duration of the frame just ended, in microseconds, clamped to a quarter
  // second so that a stall (a dragged window) does not leap game time.
  int64_t EndFrame(int fps);
  // Waits up to wait_us from the start of the frame just ended, through wait(milliseconds),
  // which returns true when input arrived. After input the next frame still starts no sooner
  // than 1/fps after this one, so a stream of events runs frames at the display rate at most.
  // Returns the frame's duration: the real time since the frame began, sleep included, as game
  // time must keep pace with the clock (clamped to the planned wait and a quarter second).
  int64_t Idle(int64_t wait_us, int fps, const std::function<bool(int milliseconds)>& wait);

 private:
  uint64_t UsSince(uint64_t then, uint64_t now) const;

  uint64_t frame_start_;
  uint64_t deadline_;  // when the current frame is due to end
  uint64_t frequency_;
};

}  // namespace engine::sdl
