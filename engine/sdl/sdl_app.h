#pragma once
// Application services on the desktop: quitting ends the frame loop, URIs open in the desktop's
// handler, the screen is the window's drawable, and the desktop resolution applies to the window.
#include <functional>
#include <utility>

#include "engine/platform/app.h"
#include "engine/sdl/window.h"

namespace engine::sdl {

class SdlApp final : public App {
 public:
  // mode_changed runs after the window took a new resolution.
  explicit SdlApp(Window& window, std::function<void()> mode_changed = {})
      : window_(window), mode_changed_(std::move(mode_changed)) {}

  bool OpenUri(const std::string& uri) override;
  ScreenSize Screen() const override { return window_.OutputSize(); }
  void SetWindowMode(int width, int height, bool windowed) override;

 private:
  Window& window_;
  std::function<void()> mode_changed_;
};

}  // namespace engine::sdl
