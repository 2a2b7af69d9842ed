/*
 * Merges the item table on disk with a built-in list of indices. Table entries come first, in
 * document order, and a built-in entry is appended only when its index is not in the list yet, so
 * the table's name, category and value win. A parse error or an item without its index throws
 * rather than returning a partial list.
 */
#include "tools/art/item_table.h"

#include <algorithm>
#include <pugixml.hpp>
#include <stdexcept>

namespace art {

const std::vector<ItemEntry>& FixedItems() {
  static const std::vector<ItemEntry> items = [] {
    std::vector<ItemEntry> list;
    auto add = [&](int index, const char* category) { list.push_back({index, category, {}, 0}); };
    // rain-collector output and fallback item, kitchen tiers, brewing output, gift contents
    for (int index : {0, 4, 35, 36, 38, 50, 51}) add(index, "消耗品");
    for (int index : {3, 15, 16, 17, 18}) add(index, "稀有品");
    add(30, "消耗品");
    for (int index = 201; index <= 210; ++index) add(index, "稀有品");  // zombie loot by level
    add(301, "武器");
    add(501, "防具");
    for (int index = 601; index <= 604; ++index) add(index, "材料");
    for (int index = 701; index <= 706; ++index) add(index, "材料");
    add(820, "载具");
    return list;
  }();
  return items;
}

std::vector<ItemEntry> ReadItems(const std::filesystem::path& table) {
  std::vector<ItemEntry> items;
  std::error_code error;
  // With an error_code the check answers false instead of throwing, so a missing file or a folder
  // falls through to the fixed indices.
  if (!table.empty() && std::filesystem::is_regular_file(table, error)) {
    pugi::xml_document document;
    const auto result = document.load_file(table.c_str());
    if (!result) {
      throw std::runtime_error(table.string() + ": " + result.description() + " at byte " +
                               std::to_string(result.offset));
    }
    for (const auto& group : document.child("数据").children()) {
      if (group.type() != pugi::node_element) continue;
      for (const auto& item : group.children()) {
        if (item.type() != pugi::node_element) continue;
        const auto index = item.attribute("索引");
        if (!index)
          throw std::runtime_error(table.string() + ": an item of " + group.name() +
                                   " has no 索引");
        // An absent attribute reads as an empty name or a value of 0; only 索引 is mandatory.
        items.push_back({index.as_int(), group.name(), item.attribute("名字").as_string(),
                         item.attribute("价值").as_llong()});
      }
    }
  }
  for (const auto& fixed : FixedItems()) {
    const bool known = std::any_of(items.begin(), items.end(),
                                   [&](const ItemEntry& e) { return e.index == fixed.index; });
    if (!known) items.push_back(fixed);
  }
  return items;
}

}  // namespace art
