#pragma once
// The data folder of a run is held for the whole run: a second copy of the game on the same folder
// would overwrite the first one's slots.
#include <filesystem>
#include <memory>
#include <ostream>

#include "engine/platform/data_folder_lock.h"

// Makes the folder if needed and holds it; null, with the reason written to errors, when another
// copy of the game holds it or it cannot be used.
std::unique_ptr<engine::DataFolderLock> HoldDataFolder(const std::filesystem::path& folder,
                                                       std::ostream& errors);
