/*
 * Reads four XML tables into flat lists that the art tools can look up. ReadWorld opens them one
 * after another through Root, and a missing table simply adds no rows. The map table has to come
 * before the horde table, because the level ranges gathered from the maps decide which map a horde
 * gets. The lookups on WorldEntries then scan the beast list in table order.
 */
#include "tools/art/world_table.h"

#include <cstdlib>
#include <pugixml.hpp>
#include <stdexcept>

namespace art {
namespace {

namespace fs = std::filesystem;

// The root "数据" of a table; an empty node when the file is missing.
pugi::xml_node Root(pugi::xml_document& document, const fs::path& folder, const char* table) {
  // The table name is UTF-8, and the char8_t cast makes the path read it so on every platform.
  const fs::path file = folder / fs::path(reinterpret_cast<const char8_t*>(table));
  std::error_code error;
  // Iterating over the children of an empty node yields nothing, so callers need no check. The
  // error code overload keeps a failed lookup from throwing.
  if (folder.empty() || !fs::is_regular_file(file, error)) return {};
  const auto result = document.load_file(file.c_str());
  if (!result) {
    throw std::runtime_error(file.string() + ": " + result.description() + " at byte " +
                             std::to_string(result.offset));
  }
  // The node points into document, so the caller's document must outlive its use. A root of
  // another name also gives an empty node.
  return document.child("数据");
}

// "a-b" as its two ends.
std::pair<int, int> Range(const char* text) {
  // strtol stops at the dash: "3-7" gives 3 and 7, while a lone "5" gives 5 and 5.
  char* end = nullptr;
  const int low = int(std::strtol(text, &end, 10));
  const int high = *end == '-' ? int(std::strtol(end + 1, nullptr, 10)) : low;
  return {low, high};
}

}  // namespace

// The first match wins, and null means no such beast. The pointer leads into beasts, so changing
// that list can invalidate it, as with the results of OfLevel.
const BeastEntry* WorldEntries::Beast(int index) const {
  for (const auto& beast : beasts) {
    if (beast.index == index) return &beast;
  }
  return nullptr;
}

std::vector<const BeastEntry*> WorldEntries::OfLevel(int level) const {
  std::vector<const BeastEntry*> found;
  for (const auto& beast : beasts) {
    if (beast.level == level) found.push_back(&beast);
  }
  return found;
}

WorldEntries ReadWorld(const fs::path& folder) {
  WorldEntries world;
  std::vector<std::pair<int, int>> horde_ranges;  // per map, in table order
  {
    pugi::xml_document document;
    for (const auto& map : Root(document, folder, "据点.xml").children()) {
      // Comments and other non-element nodes are skipped here and in the loops below.
      if (map.type() != pugi::node_element) continue;
      const int index = map.attribute("索引").as_int();
      // One range is stored per map element, so the position in horde_ranges is the map's position
      // in the table. A missing attribute reads as 0 to 0, which matches no level from 1 up.
      horde_ranges.push_back(Range(map.attribute("尸潮等级").as_string("0")));
      for (const auto& row : map.children()) {
        if (row.type() != pugi::node_element) continue;
        // A row with a beast index is a lord even if it also has a name; rows with neither are
        // passed over.
        if (row.attribute("怪物索引")) {
          world.lords.push_back({row.attribute("怪物索引").as_int(), index});
        } else if (row.attribute("名字")) {
          world.buildings.push_back({row.attribute("名字").as_string(), index});
        }
      }
    }
  }
  {
    pugi::xml_document document;
    for (const auto& row : Root(document, folder, "家.xml").children()) {
      if (row.type() == pugi::node_element && row.attribute("名字"))
        world.buildings.push_back({row.attribute("名字").as_string(), -1});
    }
  }
  {
    pugi::xml_document document;
    for (const auto& row : Root(document, folder, "僵尸.xml").children()) {
      if (row.type() != pugi::node_element) continue;
      world.beasts.push_back({row.attribute("索引").as_int(), row.attribute("名字").as_string(),
                              row.attribute("等级").as_int()});
    }
  }
  {
    pugi::xml_document document;
    for (const auto& row : Root(document, folder, "尸潮分级.xml").children()) {
      if (row.type() != pugi::node_element) continue;
      HordeEntry horde;
      // The table counts from 0 and levels count from 1, so row 0 serves level 1.
      horde.level = row.attribute("索引").as_int() + 1;
      for (const auto& member : row.children()) {
        if (member.type() == pugi::node_element)
          horde.levels.push_back(member.attribute("僵尸等级").as_int());
      }
      // The first range holding the level wins: with 1-3 and 3-5, level 3 goes to map 0. If none
      // holds it, map keeps its default 0.
      for (size_t map = 0; map < horde_ranges.size(); ++map) {
        if (horde.level >= horde_ranges[map].first && horde.level <= horde_ranges[map].second) {
          horde.map = int(map);
          break;
        }
      }
      world.hordes.push_back(std::move(horde));
    }
  }
  return world;
}

}  // namespace art
