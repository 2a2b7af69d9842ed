#pragma once
// Every sound the game plays, synthesised into the resource tree: the button and workbench
// effects, the three music loops, a melee and a ranged sound for every weapon index, and the
// numbered variants of the zombie sounds.
#include <filesystem>
#include <vector>

#include "tools/art/item_table.h"

namespace art {

// Writes every sound below root. Returns the number of files written.
int WriteSounds(const std::filesystem::path& root, const std::vector<ItemEntry>& items);

}  // namespace art
