// Zombies, horde rules and survivor rules: every level the maps and rules can draw has records to
// draw from, and every survivor can be equipped from the item table.
#include <set>
#include <string>

#include "tests/resources/内容表.h"

namespace {

using 内容生成 = 内容表;

// Ties the zombie, horde and survivor tables to whatever draws from them by level. For zombies it
// checks that levels 1 to 10 are filled, that hordes name existing levels, and that no lord shares
// a level with the common draws. For survivors it checks both directions: a rule must find gear in
// its value range, and a level that a location can roll must fall under some rule. The tests only
// read the tables and can run in any order.
TEST_F(内容生成, ZombieLevelsOneToTenEachHaveAZombieAndDropLoot) {
  问题单 问题;
  for (std::int32_t 级 = 1; 级 <= 10; ++级) {
    // contains comes first because at throws on a missing key. A level whose group is empty counts
    // as missing.
    问题.要求(表().等级_索引_僵尸.contains(级) && !表().等级_索引_僵尸.at(级).empty(), "XML/僵尸",
              "no zombie of level " + std::to_string(级));
  }
  for (const auto& [索引, 怪] : 表().僵尸字典) {
    const std::string 位置 = "XML/僵尸 zombie " + std::to_string(索引) + " " + 引(怪->名字);
    // Loot is the item 200 + level, and the items 201 to 210 are the only loot there is.
    问题.要求(怪->等级 >= 1 && 怪->等级 <= 10, 位置,
              "等级 must lie in 1 to 10: its loot is item 200 + 等级");
    问题.要求(怪->血量 > 0 && 怪->伤害 > 0 && 怪->移速 > 0 && 怪->射程 > 0 && 怪->飞行速度 > 0,
              位置, "血量, 伤害, 移速, 射程 and 飞行速度 must be above 0");
    问题.要求(!怪->名字.empty(), 位置, "has no 名字");
  }
}

TEST_F(内容生成, LordsAreKeptOutOfTheLevelsThatCardsAndHordesDraw) {
  问题单 问题;
  std::set<std::int32_t> 领主;
  for (const auto& [索引, 图] : 表().地图字典) {
    for (const std::int32_t 怪 : 图->领主索引列表) {
      // The insertion both records the lord and tells whether it was new, so a repeat is caught in
      // the same step, also within one map's list.
      问题.要求(领主.insert(怪).second, 地图位置(*图),
                "lord " + std::to_string(怪) + " already leads another map's hordes");
    }
  }
  std::set<std::int32_t> 抽取等级;
  for (const auto& [位置, 规则, 图] : 全部据点规则()) {
    for (const auto& [名, 卡] : 规则->据点规则字典) {
      if (卡->类型 != 1) continue;
      if (const auto 级 = 解析区间(卡->僵尸等级)) {
        // The range is spread out level by level: 3 to 5 adds 3, 4 and 5, so a lord of level 4
        // would clash.
        for (std::int32_t l = 级->小; l <= 级->大; ++l) 抽取等级.insert(l);
      }
    }
  }
  for (const auto& [索引, 潮] : 表().尸潮字典) {
    // Takes in every horde rule, whether or not a map's 尸潮等级 reaches it.
    for (const auto& [级, 数] : 潮->僵尸等级_僵尸数量_字典) 抽取等级.insert(级);
  }
  for (const std::int32_t 怪 : 领主) {
    // A lord without a zombie record has no level to compare; the map checks report it.
    if (!表().僵尸字典.contains(怪)) continue;
    const std::int32_t 级 = 表().僵尸字典.at(怪)->等级;
    问题.要求(抽取等级.count(级) == 0, "XML/僵尸 zombie " + std::to_string(怪),
              "a lord of level " + std::to_string(级) +
                  " would also be drawn as a common zombie of that level");
  }
}

TEST_F(内容生成, HordeRulesDrawExistingLevelsInValidCounts) {
  问题单 问题;
  for (const auto& [索引, 潮] : 表().尸潮字典) {
    const std::string 位置 = "XML/尸潮分级 horde rule " + std::to_string(索引) + " " + 引(潮->名字);
    问题.要求(潮->绕路 >= 1, 位置, "绕路 must be at least 1");
    问题.要求(!潮->僵尸等级_僵尸数量_字典.empty(), 位置, "a horde without zombies");
    for (const auto& [级, 数] : 潮->僵尸等级_僵尸数量_字典) {
      问题.要求(表().等级_索引_僵尸.contains(级), 位置, "no zombie of level " + std::to_string(级));
      // Called for its check alone, as nothing here needs the bounds.
      问题.区间字段(位置, "数量", 数);
    }
  }
}

TEST_F(内容生成, EveryRolledSurvivorLevelHasARuleThatCanEquipIt) {
  问题单 问题;
  for (const auto& [索引, 规则] : 表().npc生成规则字典) {
    const std::string 位置 = "XML/npc rule " + std::to_string(索引) + " " + 引(规则->名称);
    if (const auto 级 = 问题.区间字段(位置, "等级", 规则->等级)) {
      问题.要求(级->小 >= 1, 位置, "survivor levels start at 1: favour divides by the level cubed");
    }
    问题.区间字段(位置, "血量", 规则->血量);
    问题.要求(规则->移速 > 0, 位置, "移速 must be above 0");
    const auto 价 = 问题.区间字段(位置, "价值范围", 规则->价值范围);
    if (!价) continue;
    // One item can set several flags: a weapon that does damage also counts as goods. Since goods
    // are anything but vehicles, a range with a consumable in it meets that need as well.
    bool 吃的 = false, 武器 = false, 防具 = false, 货物 = false;
    for (const auto& [物品索引, d] : 表().道具字典) {
      // Both ends of the range are included.
      if (d->价值 < 价->小 || d->价值 > 价->大) continue;
      吃的 = 吃的 || d->类别 == "消耗品";
      武器 = 武器 || (d->类别 == "武器" && d->伤害 > 0);
      防具 = 防具 || (d->类别 == "防具" && d->防御 > 0);
      货物 = 货物 || d->类别 != "载具";
    }
    问题.要求(吃的, 位置,
              "no consumable in 价值范围 " + 规则->价值范围 + " (the survivor's favourite)");
    问题.要求(武器, 位置, "no weapon with 伤害 above 0 in 价值范围 " + 规则->价值范围);
    问题.要求(防具, 位置, "no armour with 防御 above 0 in 价值范围 " + 规则->价值范围);
    问题.要求(货物, 位置,
              "no item but vehicles in 价值范围 " + 规则->价值范围 + " (the survivor's goods)");
  }
  // Every level a location can roll: the extra survivor of a floor may appear even at npc数量 0.
  for (const auto& [位置, 规则, 图] : 全部据点规则()) {
    const auto 级 = 解析区间(规则->npc等级);
    if (!级) continue;  // reported by the location checks
    // Coverage is judged level by level, so several rules may share a range: levels 2 to 5 are
    // covered by rules for 1 to 3 and 4 to 6.
    for (std::int32_t l = 级->小; l <= 级->大; ++l) {
      bool 有 = false;
      for (const auto& [索引, 生成] : 表().npc生成规则字典) {
        const auto 范围 = 解析区间(生成->等级);
        // A rule whose range cannot be read covers nothing, and the test for a value comes before
        // its bounds are used.
        有 = 有 || (范围 && 范围->小 <= l && l <= 范围->大);
      }
      问题.要求(有, 位置, "no survivor rule in XML/npc covers level " + std::to_string(l));
    }
  }
}

}  // namespace
