// Frames: the longest frame of the frame thread (its work, waiting not counted) in the first
// five seconds of the optimised game in a window, from process start, on the title page; five
// runs under a private X server. Goal: at most 16.7 ms in every run. Beside it, the processor time
// the frame thread had in its longest frame, which other work on the machine inflates less.
//
//   bash scripts/bench.sh frames
#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench/window_run.h"

int main() {
  constexpr int kRuns = 5;
  constexpr double kBudgetMs = 16.7;
  bench::XServer x;
  std::vector<double> longest;
  std::printf("frame-thread work per frame in the first 5 s (goal: longest at most %.1f ms):\n",
              kBudgetMs);
  for (int run = 0; run < kRuns; ++run) {
    bench::Scratch scratch;
    bench::Process game(bench::GameCommand(scratch), x);
    if (!bench::WaitFirstPresent(scratch, 20)) return std::fprintf(stderr, "no window\n"), 1;
    bench::SleepSeconds(5.5);
    const int64_t until = game.started_ns() + 5'000'000'000;
    double worst = 0, first = 0, later = 0, worst_cpu = 0;
    int frames = 0, over = 0, presented = 0;
    for (const bench::FrameLine& frame : bench::ReadFrames(scratch)) {
      if (frame.end_ns > until) break;
      const double ms = double(frame.work_us) / 1000;
      if (frames == 0) first = ms;
      if (frames > 0) later = std::max(later, ms);
      worst = std::max(worst, ms);
      worst_cpu = std::max(worst_cpu, double(frame.cpu_us) / 1000);
      over += ms > kBudgetMs;
      presented += frame.presented;
      ++frames;
    }
    longest.push_back(worst);
    std::printf(
        "  run %d: longest %6.1f ms, first %6.1f ms, longest after it %5.1f ms, %d of %d frames "
        "over, %d presented; most processor time in a frame %5.1f ms\n",
        run + 1, worst, first, later, over, frames, presented, worst_cpu);
  }
  std::printf("  longest of all runs %.1f ms, median of the runs' longest %.1f ms\n",
              *std::max_element(longest.begin(), longest.end()), bench::Median(longest));
  return 0;
}
