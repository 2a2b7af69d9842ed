#pragma once
// The data folder of a run is held for the whole run: a second copy of the game on the same folder
// would overwrite the first one's slots.
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>

#include "app/game/temporary_directory.h"
#include "engine/platform/data_folder_lock.h"

// Makes the folder if needed and holds it; null, with the reason written to errors, when another
// copy of the game holds it or it cannot be used.
std::unique_ptr<engine::DataFolderLock> HoldDataFolder(const std::filesystem::path& folder,
                                                       std::ostream& errors);

// The data folder of a scripted run: the one given, else a new temporary one that temporary keeps
// (and removes when it goes). Empty, with the reason written to errors, when none can be made.
std::filesystem::path ScriptedRunDataDir(const std::filesystem::path& given,
                                         std::optional<TemporaryDirectory>& temporary,
                                         std::ostream& errors);
