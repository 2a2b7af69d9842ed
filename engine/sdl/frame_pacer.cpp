#include "engine/sdl/frame_pacer.h"

#include <SDL.h>

#include <algorithm>

namespace engine::sdl {

FramePacer::FramePacer() : frame_start_(SDL_GetPerformanceCounter()), frequency_(SDL_GetPerformanceFrequency()) {}

int64_t FramePacer::EndFrame(int fps) {
  if (fps <= 0) fps = 60;
  const uint64_t budget = frequency_ / uint64_t(fps);
  const uint64_t deadline = frame_start_ + budget;
  uint64_t now = SDL_GetPerformanceCounter();
  // SDL_Delay may oversleep by a millisecond; sleeping one less and then in short naps keeps
  // the rate without a busy loop.
  while (now < deadline) {
    const uint64_t left_ms = (deadline - now) * 1000 / frequency_;
    SDL_Delay(Uint32(left_ms > 1 ? left_ms - 1 : 1));
    now = SDL_GetPerformanceCounter();
    if (left_ms <= 1) break;
  }
  const int64_t elapsed_us = int64_t((now - frame_start_) * 1000000 / frequency_);
  frame_start_ = now;
  return std::clamp<int64_t>(elapsed_us, 1, 250000);
}

}  // namespace engine::sdl
