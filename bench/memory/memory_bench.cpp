// Memory: the peak resident memory (VmHWM) of the optimised game's window on the main page after
// a new game, three seconds after it first showed, against the floor program's window after the
// same wait; the title page beside them. Under a private X server, side by side in one run.
// Goal: the main page at most 1.5 times the floor.
//
//   bash scripts/bench.sh memory
#include <cstdio>

#include "bench/window_run.h"

int main() {
  bench::XServer x;
  bench::Scratch title_dir, main_dir, floor_dir;
  bench::Process title(bench::GameCommand(title_dir), x);
  bench::Process main_page(bench::GameCommand(main_dir, bench::kToMainPage), x);
  bench::Process floor(bench::FloorCommand(floor_dir, "once"), x);
  if (!bench::WaitFirstPresent(title_dir, 20) || !bench::WaitFirstPresent(main_dir, 20) ||
      !bench::WaitFloorPresent(floor_dir, 20)) {
    return std::fprintf(stderr, "a window did not show\n"), 1;
  }
  bench::SleepSeconds(3);
  const double t = title.PeakKb() / 1024.0, m = main_page.PeakKb() / 1024.0,
               f = floor.PeakKb() / 1024.0;
  std::printf("peak resident memory:\n");
  std::printf("  game, main page   %7.1f MB   %.2fx the floor (goal at most 1.5x)\n", m, m / f);
  std::printf("  game, title page  %7.1f MB   %.2fx the floor\n", t, t / f);
  std::printf("  SDL floor         %7.1f MB\n", f);
  return 0;
}
