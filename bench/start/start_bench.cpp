// Start: from starting the process to its first presented frame, the optimised game on the
// title page against the floor program that opens the same window and renderer and presents
// once; taken in turns, ten rounds, in one run, under a private X server. The game starts as a
// returning player's does, on a data folder an earlier run left (the first run of all also
// writes every preference's default, shown beside). Goal: the game's median at most 1.3 times
// the floor's. Beside it, the processor time both used up to that frame (all threads), which a
// machine busy with other work inflates less than the wall time.
//
//   bash scripts/bench.sh start
#include <cstdio>
#include <filesystem>
#include <vector>

#include "bench/window_run.h"

int main() {
  constexpr int kRounds = 10;
  bench::XServer x;
  std::vector<double> game_ms, floor_ms, first_ms, game_cpu_ms, floor_cpu_ms;
  bench::Scratch returning;
  for (int round = 0; round < kRounds; ++round) {
    {
      bench::Scratch scratch;
      bench::Process floor(bench::FloorCommand(scratch, "once"), x);
      int64_t cpu_us = 0;
      const int64_t shown = bench::WaitFloorPresent(scratch, 20, &cpu_us);
      if (!shown) return std::fprintf(stderr, "the floor program did not show\n"), 1;
      floor_ms.push_back(double(shown - floor.started_ns()) / 1e6);
      floor_cpu_ms.push_back(double(cpu_us) / 1e3);
    }
    for (bool first : {true, false}) {
      bench::Scratch fresh;
      const bench::Scratch& scratch = first ? fresh : returning;
      std::filesystem::remove(scratch.path() / "frames.txt");
      bench::Process game(bench::GameCommand(scratch), x);
      const int64_t shown = bench::WaitFirstPresent(scratch, 20);
      if (!shown) return std::fprintf(stderr, "the game did not show\n"), 1;
      (first ? first_ms : game_ms).push_back(double(shown - game.started_ns()) / 1e6);
      for (const bench::FrameLine& frame : bench::ReadFrames(scratch)) {
        if (frame.presented && !first) game_cpu_ms.push_back(double(frame.process_us) / 1e3);
        if (frame.presented) break;
      }
      if (first && round == 0) {  // the returning player's folder, as a first run leaves it
        game.Stop();
        std::filesystem::copy(scratch.path() / "data", returning.path() / "data",
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
      }
    }
  }
  const double game = bench::Median(game_ms), floor = bench::Median(floor_ms);
  std::printf("process start to first presented frame, median of %d rounds:\n", kRounds);
  std::printf("  game        %7.1f ms\n", game);
  std::printf("  SDL floor   %7.1f ms\n", floor);
  std::printf("  ratio       %7.2fx   (goal at most 1.3x)\n", game / floor);
  std::printf("  first run of all, on an empty data folder: %.1f ms, %.2fx\n",
              bench::Median(first_ms), bench::Median(first_ms) / floor);
  const double game_cpu = bench::Median(game_cpu_ms), floor_cpu = bench::Median(floor_cpu_ms);
  std::printf("processor time up to that frame, all threads: game %.1f ms, floor %.1f ms, %.2fx\n",
              game_cpu, floor_cpu, game_cpu / floor_cpu);
  return 0;
}
