#pragma once
// What the card faces are drawn for, read from the content tables: the building kinds of every
// map and the home ("据点", "家"), the horde levels ("尸潮分级"), the beasts ("僵尸") and the
// lords each map lists. Missing tables give empty lists; a malformed one throws naming the file.
#include <filesystem>
#include <string>
#include <vector>

namespace art {

struct BuildingEntry {
  std::string name;
  int map = -1;  // the map whose table lists it; -1 for the home
};

struct BeastEntry {
  int index = 0;
  std::string name;
  int level = 0;
};

struct HordeEntry {
  int level = 0;            // the horde level the rule serves (its 索引 + 1)
  std::vector<int> levels;  // the beast levels it is made of, in table order
  int map = 0;              // the first map whose horde range holds the level
};

struct LordEntry {
  int index = 0;  // the beast's 索引
  int map = 0;
};

struct WorldEntries {
  std::vector<BuildingEntry> buildings;
  std::vector<BeastEntry> beasts;
  std::vector<HordeEntry> hordes;
  std::vector<LordEntry> lords;
  const BeastEntry* Beast(int index) const;
  // The beasts of one level, in table order.
  std::vector<const BeastEntry*> OfLevel(int level) const;
};

// Reads the tables of the folder that holds 道具.xml and its siblings.
WorldEntries ReadWorld(const std::filesystem::path& folder);

}  // namespace art
