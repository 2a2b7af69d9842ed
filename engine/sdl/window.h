#pragma once
// The desktop window and its renderer. Portrait and resizable, high-DPI aware: the renderer's
// output is in physical pixels, which is the screen size the UI lays out for. Offscreen runs
// (screenshots, tests) use SDL's software renderer so that no display or GPU is needed.
#include <SDL.h>

#include <atomic>
#include <string>

#include "engine/platform/app.h"

namespace engine::sdl {

struct WindowOptions {
  std::string title = "灵墟";
  int width = 540;  // window size in points; the default is half the reference canvas
  int height = 1080;
  bool software = false;  // SDL's software renderer, as the offscreen driver needs
  bool hidden = false;
};

class Window {
 public:
  // Initialises SDL video and opens the window; throws std::runtime_error with SDL's reason.
  explicit Window(const WindowOptions& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Window* handle() const { return window_; }
  // The renderer, made on first use: making it (a GPU context) is most of the time it takes to
  // open a window, and the game lays out its first screen meanwhile. Throws std::runtime_error
  // with SDL's reason when there is none.
  SDL_Renderer* renderer() const;
  // The drawable size in pixels. Until the renderer is made, the window's size when it opened or
  // last took a mode (no event that resizes it is read before that), which another thread may
  // ask while this one makes the renderer.
  ScreenSize OutputSize() const;
  // Pixels per window point (1 without high DPI).
  float PixelRatioX() const;
  float PixelRatioY() const;

  // Desktop resolution: windowed at the given size, or full screen at the desktop's mode.
  void SetMode(int width, int height, bool windowed);

 private:
  void KeepSize();

  SDL_Window* window_ = nullptr;
  bool software_ = false;
  mutable std::atomic<SDL_Renderer*> renderer_ = nullptr;
  ScreenSize size_;  // in pixels, for OutputSize before the renderer is made
};

}  // namespace engine::sdl
