#include "engine/sdl/frame_pacer.h"

#include <SDL.h>

#include <algorithm>

namespace engine::sdl {
namespace {
constexpr int64_t kLongestStall = 250000;
}

FramePacer::FramePacer()
    : frame_start_(SDL_GetPerformanceCounter()),
      deadline_(frame_start_),
      frequency_(SDL_GetPerformanceFrequency()) {}

uint64_t FramePacer::UsSince(uint64_t then, uint64_t now) const {
  return now > then ? (now - then) * 1000000 / frequency_ : 0;
}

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
  const int64_t elapsed_us = int64_t(UsSince(frame_start_, now));
  frame_start_ = now;
  return std::clamp<int64_t>(elapsed_us, 1, kLongestStall);
}

int64_t FramePacer::Idle(int64_t wait_us, int fps,
                         const std::function<bool(int milliseconds)>& wait) {
  if (fps <= 0) fps = 60;
  const uint64_t until =
      frame_start_ + uint64_t(std::max<int64_t>(wait_us, 0)) * frequency_ / 1000000;
  uint64_t now = SDL_GetPerformanceCounter();
  bool input = false;
  while (!input && now < until) {
    // Rounded up: waking a little late resumes a timed wait on its frame, early would not.
    const uint64_t left_ms = ((until - now) * 1000 + frequency_ - 1) / frequency_;
    input = wait(int(std::min<uint64_t>(left_ms, 1000000)));
    now = SDL_GetPerformanceCounter();
  }
  const uint64_t earliest = frame_start_ + frequency_ / uint64_t(fps);
  while (now < earliest) {
    SDL_Delay(Uint32(std::max<uint64_t>((earliest - now) * 1000 / frequency_, 1)));
    now = SDL_GetPerformanceCounter();
  }
  const int64_t elapsed_us = int64_t(UsSince(frame_start_, now));
  frame_start_ = now;
  deadline_ = now;
  return std::clamp<int64_t>(elapsed_us, 1, std::max<int64_t>(wait_us, 0) + kLongestStall);
}

}  // namespace engine::sdl
