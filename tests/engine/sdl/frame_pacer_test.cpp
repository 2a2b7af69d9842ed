// The frame cap holds the loop to the target rate by sleeping: 30 frames at 60 per second take
// half a second, and waiting costs next to no processor time.
#include "engine/sdl/frame_pacer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <ctime>

namespace {

TEST(FramePacer, HoldsTheTargetRateWithoutSpinning) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_TIMER), 0);
  const Uint64 start = SDL_GetTicks64();
  engine::sdl::FramePacer pacer;
  const std::clock_t cpu_start = std::clock();
  int64_t measured_us = 0;  // a late frame is made up by a shorter next one: count the sum
  for (int frame = 0; frame < 30; ++frame) measured_us += pacer.EndFrame(60);
  EXPECT_GE(measured_us, 499000);
  EXPECT_GE(SDL_GetTicks64() - start, 499u);
  const double cpu_seconds = double(std::clock() - cpu_start) / CLOCKS_PER_SEC;
  EXPECT_LT(cpu_seconds, 0.1) << "the wait must sleep, not spin";
  // A fresh pacer, so that no late frame above is being made up here.
  engine::sdl::FramePacer unset;
  EXPECT_GE(unset.EndFrame(0), 15000) << "no target counts as 60";
  SDL_QuitSubSystem(SDL_INIT_TIMER);
}

}  // namespace
