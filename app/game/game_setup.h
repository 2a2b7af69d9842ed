#pragma once
// The real game as the automation driver starts it: the shipped resources, the boot, the reset of
// every singleton when an engine ends, and the hooks through which scripts read the player and
// answer adverts. The scenario runner and the test harness both start the game from here.
#include <cstdint>
#include <filesystem>

#include "engine/automation/driver.h"

// 'resources' is a content folder to run on (engine::ResourceRoots); empty for the built one.
engine::automation::GameSetup MakeGameSetup(const std::filesystem::path& data_dir, uint64_t seed,
                                            const std::filesystem::path& resources = {});
