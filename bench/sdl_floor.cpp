// The floor the window benchmarks measure the game against: a plain SDL program that opens the
// game's window with the game's renderer (the same flags and hints) and presents.
//
//   sdl_floor once FILE   clear, present once, write the steady-clock time of it (nanoseconds)
//                         and the processor time used so far (microseconds) to FILE, then wait
//                         for the window to be closed
//   sdl_floor loop FILE   the same, then clear and present every 1/60 s
#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: sdl_floor once|loop FILE\n");
    return 2;
  }
  const std::string mode = argv[1];
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_Window* window = SDL_CreateWindow("灵墟", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540,
                                        1080, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) return 1;
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) return 1;
  SDL_SetRenderDrawColor(renderer, 20, 27, 43, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  const auto presented = std::chrono::duration_cast<std::chrono::nanoseconds>(
                             std::chrono::steady_clock::now().time_since_epoch())
                             .count();
  const std::filesystem::path file = argv[2];
  timespec cpu{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
  {
    std::ofstream(file.string() + ".part")
        << presented << " " << (int64_t(cpu.tv_sec) * 1000000 + cpu.tv_nsec / 1000) << "\n";
  }
  std::filesystem::rename(file.string() + ".part", file);
  bool quit = false;
  while (!quit) {
    SDL_Event event;
    if (mode == "loop") {
      while (SDL_PollEvent(&event)) quit = quit || event.type == SDL_QUIT;
      SDL_RenderClear(renderer);
      SDL_RenderPresent(renderer);
      SDL_Delay(16);
    } else if (SDL_WaitEvent(&event)) {
      quit = event.type == SDL_QUIT;
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
