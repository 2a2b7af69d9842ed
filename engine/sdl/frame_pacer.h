#pragma once
// Holds the frame loop to the target frame rate by sleeping, never spinning, and measures the
// real duration of each frame for the game's per-frame code.
#include <cstdint>

namespace engine::sdl {

class FramePacer {
 public:
  FramePacer();
  // Sleeps until the frame's end at 1/fps (fps <= 0 counts as 60), then starts the next one.
  // Returns the measured duration of the frame just ended, in microseconds, clamped to a quarter
  // second so that a stall (a dragged window) does not leap game time.
  int64_t EndFrame(int fps);

 private:
  uint64_t frame_start_;
  uint64_t deadline_;  // when the current frame is due to end
  uint64_t frequency_;
};

}  // namespace engine::sdl
