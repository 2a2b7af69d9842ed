/*
 * Opens the SDL window and hands out its renderer and its sizes in pixels. The constructor starts
 * SDL video and records the window's pixel size; renderer() makes the renderer on first call, and
 * from then on OutputSize asks it instead of the recorded size. SetMode changes the window and
 * records the size again.
 */
#include "engine/sdl/window.h"

#include <stdexcept>

namespace engine::sdl {

Window::Window(const WindowOptions& options) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    throw std::runtime_error(std::string("cannot start the video system: ") + SDL_GetError());
  }
  // Touches arrive as touches and clicks as clicks; the input pump joins them into one pointer.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options.width, options.height, flags);
  if (!window_) {
    // The reason is copied first, since shutting SDL down may replace its error text. The
    // destructor does not run for a constructor that throws, so the subsystems are released here.
    const std::string reason = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw std::runtime_error("cannot open the window: " + reason);
  }
  SDL_SetWindowMinimumSize(window_, 180, 360);
  software_ = options.software;
  KeepSize();
}

void Window::KeepSize() {
  SDL_GetWindowSizeInPixels(window_, &size_.width, &size_.height);
}

SDL_Renderer* Window::renderer() const {
  if (SDL_Renderer* made = renderer_.load()) return made;
  SDL_Renderer* made =
      SDL_CreateRenderer(window_, -1, software_ ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED);
  if (!made && !software_) made = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!made) throw std::runtime_error(std::string("cannot create a renderer: ") + SDL_GetError());
  SDL_SetRenderDrawBlendMode(made, SDL_BLENDMODE_BLEND);
  // Stored only once fully set up, because another thread in OutputSize uses the renderer as soon
  // as it sees the pointer.
  renderer_ = made;
  return made;
}

Window::~Window() {
  if (SDL_Renderer* made = renderer_.load()) SDL_DestroyRenderer(made);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

ScreenSize Window::OutputSize() const {
  SDL_Renderer* made = renderer_.load();
  if (!made) return size_;
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(made, &w, &h);
  return {w, h};
}

float Window::PixelRatioX() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  // A window 540 points wide with 1080 pixels of output gives 2; a width of zero gives 1 rather
  // than a division by zero.
  return w > 0 ? float(OutputSize().width) / float(w) : 1.f;
}

float Window::PixelRatioY() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return h > 0 ? float(OutputSize().height) / float(h) : 1.f;
}

void Window::SetMode(int width, int height, bool windowed) {
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
  if (windowed && !full) {
    // Asking the window system for the size the window has costs a round trip and may wait
    // for its answer: start-up always asks for the size last chosen.
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    // A size that is not positive means keep the current one, so a window that is already windowed
    // has nothing to do.
    if (width <= 0 || height <= 0 || (w == width && h == height)) return;
  }
  if (windowed) {
    SDL_SetWindowFullscreen(window_, 0);
    if (width > 0 && height > 0) SDL_SetWindowSize(window_, width, height);
  } else {
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
  }
  // Needed while no renderer exists, when OutputSize answers from this record.
  KeepSize();
}

}  // namespace engine::sdl
