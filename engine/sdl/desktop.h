#pragma once
// The desktop platform in one piece: the window, fonts, the renderer, input, sound and the frame
// loop, and the services the engine runs on. An application makes a Desktop, builds its Engine
// from MakeServices(), calls Attach, boots its scene, then Run (a window) or Screenshot.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/opening_audio_device.h"
#include "engine/core/engine.h"
#include "engine/platform/services.h"
#include "engine/sdl/font_library.h"
#include "engine/sdl/frame_pacer.h"
#include "engine/sdl/input_pump.h"
#include "engine/sdl/renderer.h"
#include "engine/sdl/window.h"

namespace engine::sdl {

// What the preferences say of the fonts (Desktop::kFontPreference and the faces found before).
struct FontPreferences {
  std::string chosen, found, found_bold;
};

struct DesktopOptions {
  std::filesystem::path data_dir;  // saves and preferences; empty: the platform's per-user folder
  std::optional<uint64_t> seed;    // the random generator's seed; empty: a fresh one every run
  std::string font;                // a font file (FILE[:INDEX]) in place of fontconfig's choice
  bool offscreen = false;          // hidden window, software renderer (screenshots, tests)
  int width = 540, height = 1080;  // window size in points
  // When set, Run writes a line for every frame: "frame END_NS WORK_US PRESENTED CPU_US
  // PROCESS_US", END_NS the steady clock (nanoseconds) when the frame's work ended, WORK_US the
  // microseconds the frame thread worked on it (waiting not counted), PRESENTED 1 when it showed
  // a new picture, CPU_US the processor time the frame thread had meanwhile, PROCESS_US the
  // processor time of all the game's threads since it started.
  std::filesystem::path frame_log;
};

class Desktop {
 public:
  // The preference that names a font file, like --font.
  static constexpr const char* kFontPreference = "字体";
  // The faces fontconfig chose for the regular and the bold text ("FILE:INDEX"; the bold one
  // empty when the regular face is emboldened), kept for the next run.
  static constexpr const char* kFoundFontPreference = "系统字体";
  static constexpr const char* kFoundBoldPreference = "系统粗体字体";
  // The picture the window shows as its icon, when the resources hold it.
  static constexpr const char* kIconPath = "图片/界面/图标";

  // Opens the window, and the fonts on a thread of their own; throws std::runtime_error with a
  // message for the player (no display, a data folder that cannot be made). Fonts that cannot
  // be opened (no Chinese font) throw where they are first needed. The renderer is made when the
  // first frame is drawn, so that the game lays out its first screen while it is made.
  explicit Desktop(DesktopOptions options);
  ~Desktop();
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;

  // Files and preferences in the data folder, the real clock, the random generator, the
  // window's app services and the sound output. The sound opens in the background once the
  // window shows its first picture, silent until then (and for good when there is none). Once
  // the fonts are open, the log has the warning of a preferred font that could not be used, and
  // the preferences the faces fontconfig chose.
  Services MakeServices();
  // Installs the real text metrics and the picture decoder (which makes pictures as small as
  // the window draws them), and draws the frames Run and Step run (others, such as a script's,
  // lay out only). The window's icon is set once the first picture is shown.
  void Attach(Engine& engine);
  void Detach();

  // Runs frames until the game quits or the window closes: at the engine's target frame rate
  // while a frame is due (Engine::NextFrameDueUs: something moves or waits for frames),
  // otherwise asleep until input arrives or the next frame the game waits for (a second at
  // most). A frame whose picture is the one already shown draws and presents nothing.
  void Run(Engine& engine);
  // One turn of Run: waits as Run does (not before the first frame), then runs a frame and
  // presents it if its picture changed. The first turn runs a frame on a thread of its own while
  // it makes the renderer (the game starts and lays out its first screen meanwhile, drawing
  // nothing) and one after it. False once the game quits or the window closes.
  bool Step(Engine& engine);
  // Frames run and frames presented by Step so far.
  int64_t framesRun() const { return frames_run_; }
  int64_t framesPresented() const { return frames_presented_; }
  // Draws the current state once more and writes it as PNG at the window's size.
  void Screenshot(const std::filesystem::path& file);

  Window& window() { return window_; }
  // Made on first use (the window's renderer is, too).
  Renderer& renderer();
  // Waits for the fonts the first time, if they are still opening; throws std::runtime_error
  // when they could not be opened.
  FontLibrary& fonts();
  const std::filesystem::path& dataDir() const { return data_dir_; }

 private:
  // The render phase: draws the frame when its picture differs from the one shown (or the
  // window needs it drawn anew).
  void Render();
  void Draw(const ui::DrawList& list);
  // Polls input, runs the engine's frame and presents what it drew (if it may draw).
  bool Frame(Engine& engine, bool draw = true);
  void LogFrame(int64_t started_ns, int64_t started_cpu_ns, bool presented);
  // Pictures decode at the size a window of this size draws them from (a renderer drawing from
  // textures only).
  void UpdateDecodeScale();
  // Opens the sound output of the latest services on a thread of its own.
  void OpenAudio();
  void ShowIcon();
  // Hands what opening the fonts found to the latest services, once both are there.
  void ReportFonts();

  [[maybe_unused]] bool heap_tuned_;  // first: before any thread allocates
  DesktopOptions options_;
  std::filesystem::path data_dir_;
  std::string font_warning_;      // why the preferred font was not used; goes to the game's log
  bool fonts_looked_up_ = false;  // fontconfig chose the faces: they are remembered
  Window window_;
  // The fonts are found and opened on a thread of their own once the window is open: until
  // then the program has one thread, and opening the window reads the input method's tables a
  // character at a time through stdio, which locks each character once there are two.
  std::future<std::unique_ptr<FontLibrary>> fonts_opening_;
  std::unique_ptr<FontLibrary> fonts_;
  std::weak_ptr<Log> fonts_log_;  // of the latest services, until the fonts are reported
  std::weak_ptr<Preferences> fonts_preferences_;
  std::optional<Renderer> renderer_;
  InputPump input_;
  Engine* engine_ = nullptr;
  int render_hook_ = 0;
  // What the window shows: the last list drawn and the composition drawn over it.
  ui::DrawList shown_;
  std::string shown_composition_;
  bool drawn_ = false;     // the frame being run drew
  bool draw_anew_ = true;  // the next frame draws whatever it shows
  // Only the frames Step runs draw, and not the first, which lays out while no renderer is made
  // yet. Frames run by others (a script before the window plays) lay out only: nothing would
  // present what they drew, and the window's first picture would carry all of it at once.
  bool drawing_ = false;
  std::optional<FramePacer> pacer_;
  std::weak_ptr<OpeningAudioDevice> audio_to_open_, audio_opening_;
  bool first_picture_pending_ = true;  // the icon and the sound wait for the first picture
  int64_t frame_us_ = 1000000 / 60;
  int64_t frames_run_ = 0, frames_presented_ = 0;
  std::FILE* frame_log_ = nullptr;
};

// The per-user data folder of the game on this desktop.
std::filesystem::path DefaultDataDir();

}  // namespace engine::sdl
