#include "engine/sdl/frame_pacer.h"

#include <SDL.h>

#include <algorithm>

namespace engine::sdl {

FramePacer::FramePacer()
    : frame_start_(SDL_GetPerformanceCounter()),
      deadline_(frame_start_),
      frequency_(SDL_GetPerformanceFrequency()) {}

int64_t FramePacer::EndFrame(int fps) {
  if (fps <= 0) fps = 60;
  const uint64_t budget = frequency_ / uint64_t(fps);
  // Deadlines lie on a fixed grid, so that a sleep that ends late is made up by the next frame
  // and the rate holds on average; after a stall the grid starts again from now.
  deadline_ += budget;
  uint64_t now = SDL_GetPerformanceCounter();
  if (now > deadline_ + budget) deadline_ = now;
  while (now < deadline_) {
    const uint64_t left_ms = (deadline_ - now) * 1000 / frequency_;
    SDL_Delay(Uint32(std::max<uint64_t>(left_ms, 1)));
    now = SDL_GetPerformanceCounter();
  }
  const int64_t elapsed_us = int64_t((now - frame_start_) * 1000000 / frequency_);
  frame_start_ = now;
  return std::clamp<int64_t>(elapsed_us, 1, 250000);
}

}  // namespace engine::sdl
