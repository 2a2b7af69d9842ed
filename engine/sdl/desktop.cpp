#include "engine/sdl/desktop.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <random>
#include <stdexcept>
#include <utility>

#include "engine/audio/opening_audio_device.h"
#include "engine/platform/font_choice.h"
#include "engine/sdl/frame_pacer.h"
#include "engine/sdl/image_library.h"
#include "engine/sdl/mixer_audio_device.h"
#include "engine/sdl/sdl_app.h"
#include "engine/sdl/sdl_image.h"
#include "engine/sdl/sdl_text_measurer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/system.h"

namespace engine::sdl {
namespace {

WindowOptions WindowFor(const DesktopOptions& options) {
  WindowOptions window;
  window.width = options.width;
  window.height = options.height;
  window.software = options.offscreen;
  window.hidden = options.offscreen;
  return window;
}

std::filesystem::path EnsureDataDir(const std::filesystem::path& wanted) {
  const auto dir = wanted.empty() ? DefaultDataDir() : wanted;
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  if (!std::filesystem::is_directory(dir)) {
    throw std::runtime_error("cannot use the data folder " + dir.string() +
                             (error ? ": " + error.message() : std::string()));
  }
  return dir;
}

// What the preferences say of the fonts: the file the player chose (kFontPreference), and the
// faces fontconfig chose on an earlier run (kFoundFontPreference, kFoundBoldPreference). Read
// before the window opens, on the frame thread: reading may set an unreadable preferences file
// aside, which must happen once.
FontPreferences ReadFontPreferences(const std::filesystem::path& data_dir) {
  Log quiet;
  quiet.set_echo(false);
  Preferences preferences(std::make_shared<Files>(data_dir), quiet);
  return {preferences.GetString(Desktop::kFontPreference),
          preferences.GetString(Desktop::kFoundFontPreference),
          preferences.GetString(Desktop::kFoundBoldPreference)};
}

std::optional<FontFace> FaceOf(const std::string& text) {
  std::string why;
  const auto choice = ParseFontChoice(text, why);
  if (!choice) return std::nullopt;
  return FontFace{choice->file, choice->index};
}

std::string TextOf(const FontFace& face) {
  return face.file.string() + ":" + std::to_string(face.index);
}

// The font named by the command line (whose faults are errors), else by the preference, else
// the faces fontconfig chose last time, else fontconfig's choice (looked_up then says so). A
// preference that no longer opens (the file was removed, the face is gone) must not keep the
// game from starting: it falls back to fontconfig's face, and the reason goes to warning, for the
// game's log. Asking fontconfig again is most of the time the fonts take to open (it reads its
// configuration and font list), so a run keeps its earlier answer while those faces open.
std::unique_ptr<FontLibrary> OpenFonts(const std::string& command_line,
                                       const FontPreferences& preferences, std::string& warning,
                                       bool& looked_up) {
  if (!command_line.empty()) return std::make_unique<FontLibrary>(command_line);
  if (!preferences.chosen.empty()) {
    try {
      return std::make_unique<FontLibrary>(preferences.chosen);
    } catch (const std::runtime_error& error) {
      warning = std::string("the font of the preference \"") + Desktop::kFontPreference +
                "\" cannot be used (" + error.what() + "); using the system's face";
    }
  }
  if (const auto found = FaceOf(preferences.found)) {
    try {
      return std::make_unique<FontLibrary>(*found, FaceOf(preferences.found_bold));
    } catch (const std::runtime_error&) {  // gone since: ask fontconfig again
    }
  }
  looked_up = true;
  return std::make_unique<FontLibrary>();
}

// OpenFonts on a thread of its own. What fontconfig read and let go stays with that thread's
// share of the heap, where the frame thread's allocations never reuse it: handed back to the
// system at once, the game's peak memory does not carry it.
std::unique_ptr<FontLibrary> OpenFontsAside(const std::string& command_line,
                                            const FontPreferences& preferences,
                                            std::string& warning, bool& looked_up) {
  auto fonts = OpenFonts(command_line, preferences, warning, looked_up);
#ifdef __GLIBC__
  malloc_trim(0);
#endif
  return fonts;
}

// Large blocks (decoded pictures, their halved copies, texture storage) are given back to the
// system when freed. The allocator's default raises that threshold to the largest block freed so
// far, after which freed pictures stay in the heap and the window's peak memory carries them.
bool ReturnLargeBlocks() {
#ifdef __GLIBC__
  return mallopt(M_MMAP_THRESHOLD, 256 * 1024) == 1;
#else
  return false;
#endif
}

int64_t SteadyNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// The processor time the calling thread (or the whole process) has had, in nanoseconds.
int64_t CpuNs(clockid_t clock = CLOCK_THREAD_CPUTIME_ID) {
  timespec now{};
  clock_gettime(clock, &now);
  return int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// The longest the loop sleeps without a frame: per-frame code that watches the clock, and the
// frame-rate label, see time pass at least this often.
constexpr int64_t kLongestSleepUs = 1000000;

}  // namespace

std::filesystem::path DefaultDataDir() {
  char* path = SDL_GetPrefPath("lingxu", "lingxu");
  if (!path) throw std::runtime_error(std::string("no per-user data folder: ") + SDL_GetError());
  std::filesystem::path dir(path);
  SDL_free(path);
  return dir;
}

Desktop::Desktop(DesktopOptions options)
    : heap_tuned_(ReturnLargeBlocks()),
      options_(std::move(options)),
      data_dir_(EnsureDataDir(options_.data_dir)),
      window_(WindowFor(options_)),
      fonts_opening_(
          std::async(std::launch::async, OpenFontsAside, options_.font,
                     options_.font.empty() ? ReadFontPreferences(data_dir_) : FontPreferences{},
                     std::ref(font_warning_), std::ref(fonts_looked_up_))),
      input_(window_) {
  if (!options_.frame_log.empty()) frame_log_ = std::fopen(options_.frame_log.c_str(), "w");
}

Desktop::~Desktop() {
  Detach();
  if (frame_log_) std::fclose(frame_log_);
}

Services Desktop::MakeServices() {
  Services services;
  services.log = std::make_shared<Log>();
  services.files = std::make_shared<Files>(data_dir_);
  services.preferences = std::make_shared<Preferences>(services.files, *services.log);
  fonts_log_ = services.log;
  fonts_preferences_ = services.preferences;
  ReportFonts();
  services.clock = std::make_shared<Clock>();
  services.random =
      std::make_shared<Random>(options_.seed ? *options_.seed : std::random_device{}());
  services.app = std::make_shared<SdlApp>(window_, [this] { UpdateDecodeScale(); });
  auto audio = std::make_shared<OpeningAudioDevice>();
  services.audio = audio;
  audio_to_open_ = audio;
  if (frames_presented_ > 0) OpenAudio();
  return services;
}

FontLibrary& Desktop::fonts() {
  if (!fonts_) {
    fonts_ = fonts_opening_.get();
    ReportFonts();
  }
  return *fonts_;
}

void Desktop::ReportFonts() {
  if (!fonts_) return;
  if (const auto log = fonts_log_.lock(); log && !font_warning_.empty())
    log->Warning(font_warning_);
  const auto preferences = fonts_preferences_.lock();
  if (preferences && fonts_looked_up_) {  // for the next run, which opens them without asking
    preferences->SetString(kFoundFontPreference, TextOf(fonts_->regular()));
    preferences->SetString(kFoundBoldPreference,
                           fonts_->bold() ? TextOf(*fonts_->bold()) : std::string());
  }
  fonts_log_.reset();
  fonts_preferences_.reset();
}

void Desktop::OpenAudio() {
  const auto audio = std::exchange(audio_to_open_, {}).lock();
  if (!audio) return;
  audio->Open(std::async(std::launch::async, [] {
    OpeningAudioDevice::Opened opened;
    opened.device = MixerAudioDevice::Open(opened.why);
    Engine::WakeFromAnyThread();  // a frame hands the sounds over
    return opened;
  }));
  audio_opening_ = audio;
}

void Desktop::ShowIcon() {
  const auto icon = engine_ ? engine_->resources().Load<ImageAsset>(kIconPath) : nullptr;
  auto* picture = dynamic_cast<SdlImage*>(icon.get());
  if (SDL_Surface* pixels = picture ? picture->surface() : nullptr)
    SDL_SetWindowIcon(window_.handle(), pixels);
}

void Desktop::Attach(Engine& engine) {
  Detach();
  engine_ = &engine;
  RegisterSdlImageKind(engine.resources());
  ui::SetTextMeasurer(
      std::make_shared<SdlTextMeasurer>([this]() -> FontLibrary& { return fonts(); }));
  UpdateDecodeScale();
  render_hook_ = engine.AddHook(Phase::Render, [this] { Render(); });
}

void Desktop::UpdateDecodeScale() {
  // The software renderer draws from the whole pixels (offscreen runs, or a window without GPU).
  const bool textures = !options_.offscreen && (!renderer_ || !renderer_->baking());
  const float height = float(window_.OutputSize().height);
  SdlImage::SetDecodeScale(textures && height > 0 ? height / ui::Canvas::kReferenceHeight : 1);
}

void Desktop::Detach() {
  Engine::SetWaker(nullptr);
  SdlImage::SetDecodeScale(1);
  if (!engine_) return;
  if (Engine::exists() && &Engine::current() == engine_) engine_->RemoveHook(render_hook_);
  ui::SetTextMeasurer(nullptr);
  engine_ = nullptr;
}

void Desktop::Render() {
  const ui::DrawList& list = ui::System::current().BuildDrawList();
  if (!drawing_) return;
  const bool again = input_.TakeRedraw() || std::exchange(draw_anew_, false);
  drawn_ = again || !list.SamePicture(shown_) || input_.composition() != shown_composition_;
  if (!drawn_) return;
  Draw(list);
  shown_ = list;
  shown_composition_ = input_.composition();
}

void Desktop::Draw(const ui::DrawList& list) {
  ui::System& ui = ui::System::current();
  renderer().Draw(list);
  if (input_.composition().empty()) return;
  // What the input method composes shows just under the field it will go into.
  const auto field = InputPump::FocusedFieldBounds(ui.events());
  const float pixels = float(window_.OutputSize().height) / 54;
  const ui::Vec2 at = field ? ui::Vec2{field->x, field->y - pixels * 1.8f} : ui::Vec2{0, 0};
  renderer().DrawComposition(input_.composition(), at, pixels);
}

Renderer& Desktop::renderer() {
  if (!renderer_) {
    renderer_.emplace(window_.renderer(), fonts());
    if (renderer_->baking()) UpdateDecodeScale();
  }
  return *renderer_;
}

void Desktop::Run(Engine& engine) {
  while (Step(engine)) {
  }
}

bool Desktop::Step(Engine& engine) {
  App& app = *engine.services().app;
  ui::EventSystem& events = ui::System::current().events();
  if (!pacer_) {
    // The preferences the boot changed (a first run stores every default) are written
    // meanwhile. The writing thread starts here: a thread started while the renderer is made
    // waits until the libraries the renderer loads are in (starting a thread takes the loader's
    // lock), and so does the frame that started it.
    if (auto& preferences = engine.services().preferences) preferences->FlushInBackground();
    if (!renderer_) {
      // The first frame starts the game and lays out its first screen, and the screen's texts
      // are rendered for the renderer that draws from textures, on a thread of their own while
      // this one makes SDL's renderer: both take tens of milliseconds, and the window shows
      // nothing before they are done. That thread has the game and the fonts to itself
      // meanwhile; this one touches only the renderer. The next frame draws the screen at once.
      auto first = std::async(std::launch::async, [this, &engine] {
        fonts();  // the frame measures texts: they may still be opening (first run: looked up)
        std::pair<bool, std::vector<GlyphRunCache::Rendered>> laid_out;
        laid_out.first = Frame(engine, /*draw=*/false);
        if (laid_out.first && !options_.offscreen)
          laid_out.second = GlyphRunCache::Rasterize(fonts(), ui::System::current().drawList());
        return laid_out;
      });
      window_.renderer();
      auto [running, texts] = first.get();
      if (!running) return false;
      renderer().AdoptGlyphRuns(std::move(texts));
    }
    pacer_.emplace();
    draw_anew_ = true;  // the window has shown nothing yet
    // Work handed over by another thread (an advert's answer) ends a sleep at once.
    static const Uint32 wake_event = SDL_RegisterEvents(1);
    Engine::SetWaker([] {
      SDL_Event event{};
      event.type = wake_event;
      SDL_PushEvent(&event);
    });
  } else {
    // What the first picture did not need waits until it is shown.
    if (frames_presented_ > 0 && std::exchange(first_picture_pending_, false)) {
      ShowIcon();
      OpenAudio();
    }
    const int fps = engine.targetFrameRate();
    const int64_t due = engine.NextFrameDueUs();
    if (due <= engine.timeUs()) {
      frame_us_ = pacer_->EndFrame(fps);
    } else {
      const int64_t wait = std::min(due - engine.timeUs(), kLongestSleepUs);
      frame_us_ = pacer_->Idle(
          wait, fps, [&](int milliseconds) { return input_.Wait(milliseconds, events, app); });
    }
  }
  return Frame(engine);
}

bool Desktop::Frame(Engine& engine, bool draw) {
  App& app = *engine.services().app;
  if (app.quitRequested()) return false;
  const int64_t started = SteadyNs(), started_cpu = CpuNs();
  // The frame that lays out before the renderer is made leaves the events of the window's
  // opening (nothing the player did: nothing is shown yet) to the next, which follows at once.
  if (draw) input_.Poll(ui::System::current().events(), app);
  if (app.quitRequested()) return false;
  drawn_ = false;
  if (const auto audio = audio_opening_.lock()) audio->HandOverIfOpened();
  drawing_ = draw;
  engine.Tick(frame_us_);
  drawing_ = false;
  if (drawn_) renderer().Present();
  ++frames_run_;
  frames_presented_ += drawn_;
  LogFrame(started, started_cpu, drawn_);
  return !app.quitRequested();
}

void Desktop::LogFrame(int64_t started_ns, int64_t started_cpu_ns, bool presented) {
  if (!frame_log_) return;
  const int64_t end = SteadyNs();
  std::fprintf(frame_log_, "frame %lld %lld %d %lld %lld\n", static_cast<long long>(end),
               static_cast<long long>((end - started_ns) / 1000), presented ? 1 : 0,
               static_cast<long long>((CpuNs() - started_cpu_ns) / 1000),
               static_cast<long long>(CpuNs(CLOCK_PROCESS_CPUTIME_ID) / 1000));
  std::fflush(frame_log_);
}

void Desktop::Screenshot(const std::filesystem::path& file) {
  Draw(ui::System::current().BuildDrawList());
  const ScreenSize size = window_.OutputSize();
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface)
    throw std::runtime_error(std::string("cannot make a screenshot surface: ") + SDL_GetError());
  const bool read = SDL_RenderReadPixels(window_.renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888,
                                         surface->pixels, surface->pitch) == 0;
  std::string reason;
  const ImageCalls* images = read ? LoadImages(reason) : nullptr;
  const bool saved = images && images->SavePNG(surface, file.c_str()) == 0;
  if (!read || (images && !saved)) reason = SDL_GetError();
  SDL_FreeSurface(surface);
  if (!saved)
    throw std::runtime_error("cannot write the screenshot " + file.string() + ": " + reason);
}

}  // namespace engine::sdl
