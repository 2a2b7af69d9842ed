#pragma once
// The items the art is drawn for: every entry of the item table when the table exists, and the
// item indices the game's code uses by number, so that their pictures exist in any case.
#include <filesystem>
#include <string>
#include <vector>

namespace art {

struct ItemEntry {
  int index = 0;
  std::string
      category;  // the table group: "消耗品", "医疗", "稀有品", "武器", "防具", "材料", "载具"
  std::string name;     // empty for a fixed index the table does not hold
  long long value = 0;  // trade value ("价值"); it ranks items within their category
};

// Reads the item table (root "数据", one child per category group, one grandchild per item with
// the attributes "索引" and "名字"). A missing file gives only the fixed indices; a malformed one
// throws naming the file.
std::vector<ItemEntry> ReadItems(const std::filesystem::path& table);

// The indices the code uses by number, with the category each stands for.
const std::vector<ItemEntry>& FixedItems();

}  // namespace art
