#pragma once
// Every picture the game addresses by path, drawn into the resource tree: item icons
// ("图片/{0}"), card faces ("图片/卡牌/..."), map-unlock and kitchen pictures, backpack cells,
// map markers and the interface pieces templates use ("图片/界面/...").
#include <filesystem>
#include <vector>

#include "tools/art/item_table.h"
#include "tools/art/symbol_font.h"

namespace art {

// Writes every picture below root ("图片/..."). Returns the number of files written.
int WritePictures(const std::filesystem::path& root, const std::vector<ItemEntry>& items,
                  SymbolFont& font);

}  // namespace art
