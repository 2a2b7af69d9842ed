#pragma once
// Application services on the desktop: quitting ends the frame loop, URIs open in the desktop's
// handler, the screen is the window's drawable, and the desktop resolution applies to the window.
#include "engine/platform/app.h"
#include "engine/sdl/window.h"

namespace engine::sdl {

class SdlApp final : public App {
 public:
  explicit SdlApp(Window& window) : window_(window) {}

  bool OpenUri(const std::string& uri) override;
  ScreenSize Screen() const override { return window_.OutputSize(); }
  void SetWindowMode(int width, int height, bool windowed) override;

 private:
  Window& window_;
};

}  // namespace engine::sdl
