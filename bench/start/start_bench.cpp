// Start: from starting the process to its first presented frame, the optimised game (a fresh
// data folder, so the title page) against the floor program that opens the same window and
// renderer and presents once; taken in turns, ten rounds, in one run, under a private X server.
// Goal: the game's median at most 1.3 times the floor's.
//
//   bash scripts/bench.sh start
#include <cstdio>
#include <vector>

#include "bench/window_run.h"

int main() {
  constexpr int kRounds = 10;
  bench::XServer x;
  std::vector<double> game_ms, floor_ms;
  for (int round = 0; round < kRounds; ++round) {
    {
      bench::Scratch scratch;
      bench::Process floor(bench::FloorCommand(scratch, "once"), x);
      const int64_t shown = bench::WaitFloorPresent(scratch, 20);
      if (!shown) return std::fprintf(stderr, "the floor program did not show\n"), 1;
      floor_ms.push_back(double(shown - floor.started_ns()) / 1e6);
    }
    {
      bench::Scratch scratch;
      bench::Process game(bench::GameCommand(scratch), x);
      const int64_t shown = bench::WaitFirstPresent(scratch, 20);
      if (!shown) return std::fprintf(stderr, "the game did not show\n"), 1;
      game_ms.push_back(double(shown - game.started_ns()) / 1e6);
    }
  }
  const double game = bench::Median(game_ms), floor = bench::Median(floor_ms);
  std::printf("process start to first presented frame, median of %d rounds:\n", kRounds);
  std::printf("  game        %7.1f ms\n", game);
  std::printf("  SDL floor   %7.1f ms\n", floor);
  std::printf("  ratio       %7.2fx   (goal at most 1.3x)\n", game / floor);
  return 0;
}
