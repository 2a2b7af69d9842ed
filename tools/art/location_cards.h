#pragma once
// Card faces of the location list, one per table entry: every building kind and the home
// ("图片/卡牌/建筑/{名字}"), every horde level ("图片/卡牌/尸潮/{等级}") and every lord
// ("图片/卡牌/领主/{妖兽索引}"). Each stands in the landscape of its map, under the same gold frame
// as every other card.
#include <filesystem>

#include "tools/art/symbol_font.h"
#include "tools/art/world_table.h"

namespace art {

// Returns the number of pictures written.
int WriteLocationCards(const std::filesystem::path& root, const WorldEntries& world,
                       SymbolFont& font);

}  // namespace art
