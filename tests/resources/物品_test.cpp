// The item table: every index the game's rules use by number, with the category and the stats those
// rules need, and item templates that are sound as stacks.
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "tests/resources/内容表.h"

namespace {

// Checks the item table in three ways: a fixed list of indices must exist, the default gear, gift
// vehicle and repair part need working stats, and every item must fit the rules of its category.
// The first two tests look up known indices and so must cope with a missing one, while the third
// walks the dictionary itself. The set below is the third test's list of accepted categories; a
// misspelt group is caught by it, as no category branch would match such an item.
const std::set<std::string> 全部类别 = {"消耗品", "医疗", "稀有品", "武器", "防具", "材料", "载具"};

using 内容物品 = 内容表;

TEST_F(内容物品, EveryFixedIndexExistsWithItsCategory) {
  问题单 问题;
  // index, the category the rule using it needs ("" when any will do), what uses it
  const std::vector<std::tuple<std::int32_t, std::string, std::string>> 固定 = {
      {0, "", "rain-collector output and fallback of an empty cabinet list"},
      {3, "", "kitchen tier 0"},
      {15, "", "kitchen tier 1"},
      {16, "", "kitchen tier 2"},
      {17, "", "kitchen tier 3"},
      {18, "", "kitchen tier 4"},
      {30, "", "brewing output"},
      {50, "", "newbie gift"},
      {51, "", "newbie gift"},
      {38, "", "newbie gift"},
      {4, "", "daily gift"},
      {35, "", "daily gift"},
      {36, "", "daily gift"},
      {60, "", "gift code 1"},
      {61, "", "gift code 2"},
      {102, "", "gift code 3"},
      {105, "", "gift code 4"},
      {206, "", "gift code 5"},
      {316, "", "gift code 6"},
      {407, "", "gift code 7"},
      {509, "", "gift code 8"},
      {301, "武器", "default weapon"},
      {501, "防具", "default armour"},
      {601, "材料", "kitchen recipe 0"},
      {602, "材料", "kitchen recipe 1 and planting output"},
      {603, "材料", "kitchen recipe 2"},
      {604, "材料", "kitchen recipe 3 and gift code 9"},
      {701, "材料", "vehicle repair part"},
      {702, "材料", "weapon-bench material"},
      {703, "材料", "armour-bench material"},
      {704, "材料", "fuel and gift code 11"},
      {705, "材料", "upgrade material and gift code 10"},
      {706, "材料", "medicine-bench material"},
      {820, "载具", "vehicle of gift code 12"},
  };
  std::vector<std::tuple<std::int32_t, std::string, std::string>> 全部 = 固定;
  // Adds items 201 to 210. Item 206 is then checked twice, as gift code 5 and as the loot of level
  // 6, so its absence is reported under both uses.
  for (std::int32_t 级 = 1; 级 <= 10; ++级)
    全部.push_back({200 + 级, "", "loot of zombie level " + std::to_string(级)});
  for (const auto& [索引, 类别, 用途] : 全部) {
    const auto 找到 = 表().道具字典.find(索引);
    if (找到 == 表().道具字典.end()) {
      问题.记(物品位置(索引), "missing; it is the " + 用途);
      // The check below builds its message from the item even when the condition holds, so a
      // missing item must not reach it.
      continue;
    }
    问题.要求(
        类别.empty() || 找到->second->类别 == 类别, 物品位置(索引),
        "is in group <" + 找到->second->类别 + ">, the " + 用途 + " must be in <" + 类别 + ">");
  }
}

TEST_F(内容物品, DefaultEquipmentAndGiftVehicleAreUsable) {
  问题单 问题;
  // Each block in this test skips an index that is not there; the fixed list above already reports
  // all four.
  if (const auto 剑 = 表().道具字典.find(301); 剑 != 表().道具字典.end()) {
    const 道具& 武器 = *剑->second;
    // A positive 冷却 matters beyond the weapon being usable: damage per second is 伤害 divided by 冷却.
    问题.要求(武器.伤害 > 0 && 武器.射程 > 0 && 武器.冷却 > 0 && 武器.耐久 > 0, 物品位置(301),
              "the default weapon needs 伤害, 射程, 冷却 and 耐久 above 0");
  }
  if (const auto 衣 = 表().道具字典.find(501); 衣 != 表().道具字典.end()) {
    问题.要求(衣->second->防御 > 0 && 衣->second->耐久 > 0, 物品位置(501),
              "the default armour needs 防御 and 耐久 above 0");
  }
  if (const auto 车 = 表().道具字典.find(820); 车 != 表().道具字典.end()) {
    // _速度 is the field that holds the value; the table writes it as 速度, which is the name the
    // message uses.
    问题.要求(车->second->_速度 > 0 && 车->second->载重 > 0 && 车->second->耐久 > 0, 物品位置(820),
              "the gift vehicle needs 速度, 载重 and 耐久 above 0");
  }
  if (const auto 件 = 表().道具字典.find(701); 件 != 表().道具字典.end()) {
    问题.要求(件->second->修理值 > 0, 物品位置(701),
              "the repair part shows its 修理值 (养护值), which should be above 0");
  }
}

TEST_F(内容物品, EveryItemIsASoundTemplate) {
  问题单 问题;
  for (const auto& [索引, 物品] : 表().道具字典) {
    const std::string 位置 = 物品位置(索引) + " " + 引(物品->名字);
    const 道具& d = *物品;
    问题.要求(全部类别.count(d.类别) == 1, 位置, "group <" + d.类别 + "> is not an item category");
    问题.要求(!d.名字.empty(), 位置, "has no 名字");
    问题.要求(d.数量 == 0, 位置,
              "a template must carry 数量 0, or every new backpack starts with it");
    问题.要求(d.价值 >= 0 && d.重量 >= 0, 位置, "价值 and 重量 must not be negative");
    // Applies to every category, so items that do not wear must have equal values too, such as 0
    // and 0.
    问题.要求(d.耐久上限 == d.耐久, 位置, "耐久上限 differs from 耐久");
    // From here the category decides which stats are required. 材料 has no branch, so materials are
    // held only to the general checks above.
    if (d.类别 == "消耗品") {
      // Only the sum has to be positive, so one stat is enough and a drawback is allowed: 水分 20
      // with 饥饿 -5 passes at 15.
      问题.要求(d.水分 + d.饥饿 + d.生命 + d.疲劳 > 0, 位置, "a consumable restores nothing");
    } else if (d.类别 == "医疗") {
      问题.要求(d.生命 > 0, 位置, "a medical item heals nothing");
    } else if (d.类别 == "稀有品") {
      问题.要求(d.强化点 > 0, 位置, "a rare good grants no 强化点 (修为)");
    } else if (d.类别 == "武器") {
      问题.要求(d.伤害 > 0 && d.射程 > 0 && d.冷却 > 0 && d.耐久 > 0 && d.飞行速度 > 0, 位置,
                "a weapon needs 伤害, 射程, 冷却, 耐久 and 飞行速度 above 0");
      // Attack sounds: indices below 402 play as melee, the others as ranged.
      if (d.射击需求 >= 1) {
        // 射击需求 decides the kind and the index must agree with it: a weapon at 401 with 射击需求 1
        // fails, and so does one at 402 with 0.
        问题.要求(索引 >= 402, 位置,
                  "a ranged weapon (射击需求 >= 1) must have an index of 402 or more");
      } else {
        问题.要求(索引 < 402, 位置, "a melee weapon must have an index below 402");
      }
    } else if (d.类别 == "防具") {
      问题.要求(d.防御 > 0 && d.耐久 > 0, 位置, "armour needs 防御 and 耐久 above 0");
    } else if (d.类别 == "载具") {
      // 油耗 may be 0, unlike the other three; the gift pack check relies on a vehicle that burns no
      // fuel.
      问题.要求(d._速度 > 0 && d.载重 > 0 && d.耐久 > 0 && d.油耗 >= 0, 位置,
                "a vehicle needs 速度, 载重 and 耐久 above 0 and no negative 油耗");
    }
  }
}

}  // namespace
