/*
 * Settles which folder a run keeps its data in and takes the lock on it. A scripted run calls
 * ScriptedRunDataDir first, then passes the result to HoldDataFolder; failures come back as an
 * empty path or null, with a line on errors.
 */
#include "app/game/data_folder.h"

#include <exception>

std::unique_ptr<engine::DataFolderLock> HoldDataFolder(const std::filesystem::path& folder,
                                                       std::ostream& errors) {
  try {
    std::filesystem::create_directories(folder);
    if (auto lock = engine::DataFolderLock::Take(folder)) return lock;
    errors << "lingxu: another copy of the game is running on the data folder " << folder.string()
           << "\n";
  } catch (const std::exception& error) {
    errors << "lingxu: cannot use the data folder " << folder.string() << ": " << error.what()
           << "\n";
  }
  return nullptr;
}

std::filesystem::path ScriptedRunDataDir(const std::filesystem::path& given,
                                         std::optional<TemporaryDirectory>& temporary,
                                         std::ostream& errors) {
  if (!given.empty()) return given;
  try {
    // Made in the caller's optional, so the directory outlives this call.
    temporary.emplace();
    return temporary->path();
  } catch (const std::exception& error) {
    errors << "lingxu: no data directory: " << error.what() << "\n";
    return {};
  }
}
