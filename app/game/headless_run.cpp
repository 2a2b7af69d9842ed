/*
 * Runs one script against the game without a window: settles and locks the data folder, reads the
 * script, starts a driver and hands both to RunScript, whose result is the exit code.
 */
#include "app/game/headless_run.h"

#include <memory>
#include <optional>

#include "app/game/data_folder.h"
#include "app/game/game_setup.h"
#include "app/game/temporary_directory.h"
#include "engine/automation/script.h"

namespace automation = engine::automation;

int RunHeadless(const CommandLine& line, std::ostream& out, std::ostream& errors) {
  if (line.script.empty()) {
    errors << "lingxu: a headless run needs --script FILE\n";
    return automation::kScriptUnreadable;
  }
  // Declared before the lock and the driver, so it is destroyed after them and the folder is
  // removed last.
  std::optional<TemporaryDirectory> temporary;
  const std::filesystem::path data_dir = ScriptedRunDataDir(line.data_dir, temporary, errors);
  if (data_dir.empty()) return automation::kScriptUnreadable;
  const auto lock = HoldDataFolder(data_dir, errors);
  if (!lock) return 1;

  automation::GameSetup setup = MakeGameSetup(data_dir, line.seed, line.resources);
  // Read before the setup is moved into the driver, as it needs the hooks.
  auto script = automation::ReadScript(line.script, setup.hooks, errors);
  if (!script) return automation::kScriptUnreadable;

  std::unique_ptr<automation::Driver> driver;
  try {
    driver = std::make_unique<automation::Driver>(std::move(setup));
  } catch (const std::exception& error) {
    errors << "lingxu: the game did not start: " << error.what() << "\n";
    return automation::kScriptFailed;
  }
  return automation::RunScript(*driver, *script, out, errors);
}
