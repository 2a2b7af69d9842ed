#pragma once
// The desktop platform in one piece: the window, fonts, the renderer, input, sound and the frame
// loop, and the services the engine runs on. An application makes a Desktop, builds its Engine
// from MakeServices(), calls Attach, boots its scene, then Run (a window) or Screenshot.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/engine.h"
#include "engine/platform/services.h"
#include "engine/sdl/font_library.h"
#include "engine/sdl/input_pump.h"
#include "engine/sdl/renderer.h"
#include "engine/sdl/window.h"

namespace engine::sdl {

struct DesktopOptions {
  std::filesystem::path data_dir;  // saves and preferences; empty: the platform's per-user folder
  std::optional<uint64_t> seed;    // the random generator's seed; empty: a fresh one every run
  std::string font;                // a font file (FILE[:INDEX]) in place of fontconfig's choice
  bool offscreen = false;          // hidden window, software renderer (screenshots, tests)
  int width = 540, height = 1080;  // window size in points
};

class Desktop {
 public:
  // The preference that names a font file, like --font.
  static constexpr const char* kFontPreference = "字体";
  // The picture the window shows as its icon, when the resources hold it.
  static constexpr const char* kIconPath = "图片/界面/图标";

  // Opens the window and the fonts; throws std::runtime_error with a message for the player
  // (no display, no Chinese font, a data folder that cannot be made).
  explicit Desktop(DesktopOptions options);
  ~Desktop();
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;

  // Files and preferences in the data folder, the real clock, the random generator, the
  // window's app services and the sound output (silent when there is none). The log starts with
  // the warning of a preferred font that could not be used.
  Services MakeServices();
  // Installs the real text metrics and the picture decoder, sets the window's icon, and draws
  // every frame.
  void Attach(Engine& engine);
  void Detach();

  // Runs frames at the engine's target frame rate until the game quits or the window closes.
  void Run(Engine& engine);
  // Draws the current state once more and writes it as PNG at the window's size.
  void Screenshot(const std::filesystem::path& file);

  Window& window() { return window_; }
  Renderer& renderer() { return renderer_; }
  FontLibrary& fonts() { return *fonts_; }
  const std::filesystem::path& dataDir() const { return data_dir_; }

 private:
  void Render();

  DesktopOptions options_;
  std::filesystem::path data_dir_;
  Window window_;
  std::string font_warning_;  // why the preferred font was not used; goes to the game's log
  std::unique_ptr<FontLibrary> fonts_;
  Renderer renderer_;
  InputPump input_;
  Engine* engine_ = nullptr;
  int render_hook_ = 0;
};

// The per-user data folder of the game on this desktop.
std::filesystem::path DefaultDataDir();

}  // namespace engine::sdl
