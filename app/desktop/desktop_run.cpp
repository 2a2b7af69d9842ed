#include "app/desktop/desktop_run.h"

#include <SDL.h>

#include <memory>
#include <optional>
#include <sstream>

#include "app/game/boot.h"
#include "app/game/data_folder.h"
#include "app/game/game_setup.h"
#include "app/game/temporary_directory.h"
#include "core/单例.h"
#include "core/方法.h"
#include "engine/automation/script.h"
#include "engine/platform/desktop_advert_service.h"
#include "engine/platform/scripted_advert_service.h"
#include "engine/resources/roots.h"
#include "engine/sdl/desktop.h"

namespace automation = engine::automation;

namespace {

engine::sdl::DesktopOptions OptionsFor(const CommandLine& line, bool offscreen) {
  engine::sdl::DesktopOptions options;
  options.data_dir = line.data_dir;
  if (line.seed_given || offscreen) options.seed = line.seed;  // screenshots repeat exactly
  options.font = line.font;
  options.offscreen = offscreen;
  options.frame_log = line.frame_log;
  return options;
}

// The game as a script leaves it, then in the player's hands: the steps run first at the fixed
// frame duration (adverts answer as the script says), then the window plays on.
int RunScriptThenWindow(const CommandLine& line, std::ostream& errors) {
  engine::sdl::Desktop desktop(OptionsFor(line, false));
  automation::GameSetup setup = MakeGameSetup(desktop.dataDir(), line.seed);
  setup.services = [&desktop](const std::filesystem::path&, uint64_t) {
    engine::Services services = desktop.MakeServices();
    services.adverts = std::make_shared<engine::ScriptedAdvertService>();
    return services;
  };
  auto boot = setup.boot;
  setup.boot = [&desktop, boot](engine::Engine& engine) {
    desktop.Attach(engine);
    if (boot) boot(engine);
  };
  const auto script = automation::ReadScript(line.script, setup.hooks, errors);
  if (!script) return automation::kScriptUnreadable;
  automation::Driver driver(std::move(setup));
  std::ostringstream out;
  if (const int result = automation::RunScript(driver, *script, out, errors); result != 0)
    return result;
  desktop.Run(driver.engine());
  desktop.Detach();
  return 0;
}

}  // namespace

int RunWindow(const CommandLine& line, std::ostream& errors) {
  if (!line.script.empty()) {
    try {
      return RunScriptThenWindow(line, errors);
    } catch (const std::exception& error) {
      errors << "lingxu: " << error.what() << "\n";
      return 1;
    }
  }
  try {
    CommandLine run = line;
    if (run.data_dir.empty()) run.data_dir = engine::sdl::DefaultDataDir();
    const auto lock = HoldDataFolder(run.data_dir, errors);
    if (!lock) return 1;
    engine::sdl::Desktop desktop(OptionsFor(run, false));
    {
      engine::Services services = desktop.MakeServices();
      // Played in a window, adverts are the desktop stand-in's breaks.
      services.adverts = std::make_shared<engine::DesktopAdvertService>();
      engine::Engine engine(std::move(services));
      for (const auto& root : engine::ResourceRoots(line.resources))
        engine.resources().AddRoot(root);
      desktop.Attach(engine);
      // The window as the player last chose it, before the boot loads the first pictures: they
      // decode at the size that window draws them.
      方法::单例().初始化端游分辨率();
      BootGame(engine);
      desktop.Run(engine);
      desktop.Detach();
    }
    单例重置::全部();
  } catch (const std::exception& error) {
    errors << "lingxu: " << error.what() << "\n";
    return 1;
  }
  return 0;
}

int RunScreenshot(const CommandLine& line, std::ostream& out, std::ostream& errors) {
  // No display is needed: the offscreen driver, unless the caller chose another one.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  std::optional<TemporaryDirectory> temporary;
  CommandLine run = line;
  run.data_dir = ScriptedRunDataDir(line.data_dir, temporary, errors);
  if (run.data_dir.empty()) return automation::kScriptUnreadable;

  const auto lock = HoldDataFolder(run.data_dir, errors);
  if (!lock) return 1;
  int result = automation::kScriptPassed;
  try {
    engine::sdl::Desktop desktop(OptionsFor(run, true));
    automation::GameSetup setup = MakeGameSetup(desktop.dataDir(), run.seed, run.resources);
    setup.services = [&desktop](const std::filesystem::path&, uint64_t) {
      // A screenshot run is scripted: its adverts answer as the script's "advert" steps say.
      engine::Services services = desktop.MakeServices();
      services.adverts = std::make_shared<engine::ScriptedAdvertService>();
      return services;
    };
    auto boot = setup.boot;
    setup.boot = [&desktop, boot](engine::Engine& engine) {
      desktop.Attach(engine);  // before the boot loads pictures and lays out text
      if (boot) boot(engine);
    };
    // "shoot NAME" writes NAME.png beside the final picture; NAME is a plain file name.
    const std::filesystem::path folder = std::filesystem::path(run.screenshot).parent_path();
    setup.hooks.steps["shoot"] = [&desktop, folder](automation::Driver&, const std::string& name) {
      if (name.empty() || name.find_first_of("/\\") != std::string::npos || name == "." ||
          name == "..")
        throw automation::StepFailed("shoot needs a plain file name, not \"" + name + "\"");
      desktop.Screenshot(folder / (name + ".png"));
    };
    std::optional<automation::Script> script;
    if (!run.script.empty()) {
      script = automation::ReadScript(run.script, setup.hooks, errors);
      if (!script) return automation::kScriptUnreadable;
    }
    {
      automation::Driver driver(std::move(setup));
      if (script) {
        result = automation::RunScript(driver, *script, out, errors);
      } else {
        driver.Frames(2);  // a first layout and draw
        result = automation::CheckContent(driver, errors);
      }
      desktop.Screenshot(run.screenshot);
      desktop.Detach();
    }
  } catch (const std::exception& error) {
    errors << "lingxu: " << error.what() << "\n";
    return automation::kScriptFailed;
  }
  return result;
}
