// Idle: the optimised game in a window under a private X server, left alone for 20 seconds on
// the title page and on the main page after a new game, as a share of one core's time; beside
// them, the floor program clearing and presenting at 60 Hz. The three run side by side, each on
// its own X server, after three seconds to settle. Goal: under 3 % on each page.
//
//   bash scripts/bench.sh idle
#include <cstdio>
#include <memory>
#include <string>

#include "bench/window_run.h"

namespace {

constexpr double kSettle = 3;
constexpr double kMeasured = 20;

struct Run {
  std::string name;
  bench::XServer x;
  bench::Scratch scratch;
  std::unique_ptr<bench::Process> process;
  double cpu_at_start = 0;
  int64_t start_ns = 0;
};

}  // namespace

int main() {
  Run title{"game, title page", {}, {}, {}};
  Run main_page{"game, main page", {}, {}, {}};
  Run floor{"SDL floor, 60 Hz", {}, {}, {}};
  title.process = std::make_unique<bench::Process>(bench::GameCommand(title.scratch), title.x);
  main_page.process = std::make_unique<bench::Process>(
      bench::GameCommand(main_page.scratch, bench::kToMainPage), main_page.x);
  floor.process =
      std::make_unique<bench::Process>(bench::FloorCommand(floor.scratch, "loop"), floor.x);
  if (!bench::WaitFirstPresent(title.scratch, 20) ||
      !bench::WaitFirstPresent(main_page.scratch, 20) ||
      !bench::WaitFloorPresent(floor.scratch, 20)) {
    std::fprintf(stderr, "a window did not show\n");
    return 1;
  }
  bench::SleepSeconds(kSettle);
  for (Run* run : {&title, &main_page, &floor}) {
    run->cpu_at_start = run->process->CpuSeconds();
    run->start_ns = bench::NowNs();
  }
  bench::SleepSeconds(kMeasured);
  double shares[3];
  int i = 0;
  for (Run* run : {&title, &main_page, &floor}) {
    const double wall = double(bench::NowNs() - run->start_ns) / 1e9;
    shares[i++] = 100 * (run->process->CpuSeconds() - run->cpu_at_start) / wall;
  }
  std::printf("idle for %.0f s, CPU as a share of one core:\n", kMeasured);
  std::printf("  %-20s %6.2f %%   (goal under 3 %%)\n", title.name.c_str(), shares[0]);
  std::printf("  %-20s %6.2f %%   (goal under 3 %%)\n", main_page.name.c_str(), shares[1]);
  std::printf("  %-20s %6.2f %%\n", floor.name.c_str(), shares[2]);
  std::printf("  title / floor %.2fx, main / floor %.2fx\n", shares[0] / shares[2],
              shares[1] / shares[2]);
  return 0;
}
