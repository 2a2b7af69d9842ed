// Gear from map to map: the weapons and armour a map's cabinets hold, and those its survivors
// carry, get better with every map, no piece is outclassed by a cheaper one, and the best armour of
// a map softens the hits of that map's strongest beasts without making them harmless.
#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/resources/内容表.h"
#include "world/战斗规则.h"
#include "world/据点类型.h"

namespace {

using 内容装备 = 内容表;

bool 是近战(const 道具& d) {
  return d.射击需求 <= 0;
}

float 每秒伤害(const 道具& d) {
  return static_cast<float>(d.伤害) / d.冷却;
}

// Where a map's weapons and armour come from: its cabinets (a category with a share of the draw,
// within the cabinet's value range) and its survivors, who carry and sell gear within the value
// range of every rule that covers one of the map's survivor levels.
enum class 来源 { 柜子, 修士 };

std::vector<const 道具*> 可得装备(const 地图& 图, 来源 从) {
  std::vector<区间> 范围;
  std::set<std::int32_t> 等级;
  for (const auto& [名, 规则] : 图.据点字典) {
    if (const auto 级 = 解析区间(规则->npc等级)) {
      for (std::int32_t l = 级->小; l <= 级->大; ++l) 等级.insert(l);
    }
    for (const auto& [卡名, 卡] : 规则->据点规则字典) {
      if (从 != 来源::柜子 || 卡->类型 != 卡牌类型::柜子) continue;
      const auto 价 = 解析区间(卡->物品价值范围);
      if (!价) continue;
      float 上一个 = 0;
      for (const auto& [类别, 阈值] : *卡->道具概率) {
        if (阈值 > 上一个 && (类别 == "武器" || 类别 == "防具")) 范围.push_back(*价);
        上一个 = std::max(上一个, 阈值);
      }
    }
  }
  for (const auto& [索引, 生成] : 资源::单例().npc生成规则字典) {
    const auto 级 = 解析区间(生成->等级);
    const auto 价 = 解析区间(生成->价值范围);
    if (从 != 来源::修士 || !级 || !价) continue;
    const bool 覆盖 = std::any_of(等级.begin(), 等级.end(),
                                  [&](std::int32_t l) { return 级->小 <= l && l <= 级->大; });
    if (覆盖) 范围.push_back(*价);
  }
  std::vector<const 道具*> 结果;
  for (const auto& [索引, 物品] : 资源::单例().道具字典) {
    const 道具& d = *物品;
    if (d.类别 != "武器" && d.类别 != "防具") continue;
    const bool 可得 = std::any_of(范围.begin(), 范围.end(), [&](const 区间& 价) {
      return d.价值 >= 价.小 && d.价值 <= 价.大;
    });
    if (可得) 结果.push_back(&d);
  }
  return 结果;
}

std::vector<const 道具*> 可得装备(const 地图& 图) {
  auto 全部 = 可得装备(图, 来源::柜子);
  const auto 修士 = 可得装备(图, 来源::修士);
  全部.insert(全部.end(), 修士.begin(), 修士.end());
  return 全部;
}

struct 最好装备 {
  float 每秒伤害 = 0;     // the strongest weapon's damage per second
  std::int32_t 防御 = 0;  // the strongest armour's defence
};

最好装备 最好(const std::vector<const 道具*>& 装备) {
  最好装备 好;
  for (const 道具* d : 装备) {
    if (d->类别 == "武器") 好.每秒伤害 = std::max(好.每秒伤害, 每秒伤害(*d));
    if (d->类别 == "防具") 好.防御 = std::max(好.防御, d->防御);
  }
  return 好;
}

// The highest beast level a map sets against the player: its zombie cards and its hordes.
std::int32_t 最高妖兽等级(const 地图& 图) {
  std::int32_t 最高 = 0;
  for (const auto& [名, 规则] : 图.据点字典) {
    for (const auto& [卡名, 卡] : 规则->据点规则字典) {
      if (卡->类型 != 卡牌类型::丧尸) continue;
      if (const auto 级 = 解析区间(卡->僵尸等级)) 最高 = std::max(最高, 级->大);
    }
  }
  if (const auto 潮 = 解析区间(图.尸潮等级)) {
    for (std::int32_t l = 潮->小; l <= 潮->大; ++l) {
      const auto 规则 = 资源::单例().尸潮字典.find(l - 1);
      if (规则 == 资源::单例().尸潮字典.end()) continue;
      for (const auto& [级, 数] : 规则->second->僵尸等级_僵尸数量_字典) 最高 = std::max(最高, 级);
    }
  }
  return 最高;
}

// The cabinets, where most gear is found, hold a better best weapon and a better best armour on
// every map than on the one before; what survivors carry never gets worse.
TEST_F(内容装备, EveryMapOffersBetterWeaponsAndArmourThanTheOneBefore) {
  struct 渠道 {
    来源 从;
    const char* 何处;
    bool 须更好;
  };
  问题单 问题;
  for (const 渠道& 道 :
       {渠道{来源::柜子, "cabinets", true}, 渠道{来源::修士, "survivors", false}}) {
    std::optional<最好装备> 上一张;
    for (const auto& [索引, 图] : 表().地图字典) {
      const 最好装备 本张 = 最好(可得装备(*图, 道.从));
      const std::string 位置 = 地图位置(*图) + ", " + 道.何处;
      问题.要求(本张.每秒伤害 > 0 && 本张.防御 > 0, 位置, "offer no weapon or no armour");
      if (上一张) {
        const char* 不足 = 道.须更好 ? " is no better than" : " is worse than";
        问题.要求(道.须更好 ? 本张.每秒伤害 > 上一张->每秒伤害 : 本张.每秒伤害 >= 上一张->每秒伤害,
                  位置,
                  "the best weapon (" + std::to_string(本张.每秒伤害) + " damage a second)" + 不足 +
                      " the previous map's (" + std::to_string(上一张->每秒伤害) + ")");
        问题.要求(道.须更好 ? 本张.防御 > 上一张->防御 : 本张.防御 >= 上一张->防御, 位置,
                  "the best armour (防御 " + std::to_string(本张.防御) + ")" + 不足 +
                      " the previous map's (" + std::to_string(上一张->防御) + ")");
      }
      上一张 = 本张;
    }
  }
}

// A map's strongest beasts are the ones it is known for; its best armour must leave each of their
// hits above 1 point even for the most skilled close fighter. The weaker beasts a map also draws
// may be shrugged off: that is what the better armour is for.
TEST_F(内容装备, TheBestArmourOfAMapLeavesItsStrongestBeastsHittingForMoreThanOne) {
  // The close-combat skill the most demanding melee weapon asks for: a close fighter who can
  // wield everything. Close combat raises the armour's defence (up to nearly twice).
  std::int32_t 战法 = 0;
  for (const auto& [索引, 物品] : 表().道具字典) {
    if (物品->类别 == "武器" && 是近战(*物品)) 战法 = std::max(战法, 物品->近战需求);
  }
  问题单 问题;
  for (const auto& [索引, 图] : 表().地图字典) {
    const std::int32_t 防御 = 战斗规则::技能加成(战法, 最好(可得装备(*图)).防御);
    const std::int32_t 等级 = 最高妖兽等级(*图);
    const auto 组 = 表().等级_索引_僵尸.find(等级);
    if (组 == 表().等级_索引_僵尸.end()) continue;  // reported by the zombie checks
    for (const auto& [怪号, 怪] : 组->second) {
      问题.要求(战斗规则::受伤(怪->伤害, 防御) > 1, 地图位置(*图),
                "its best armour at 战法 " + std::to_string(战法) + " (防御 " +
                    std::to_string(防御) + ") turns every hit of the level-" +
                    std::to_string(等级) + " \"" + 怪->名字 + "\" (伤害 " +
                    std::to_string(怪->伤害) + ") into 1 point");
    }
  }
}

TEST_F(内容装备, NoWeaponOrArmourIsOutclassedByACheaperOne) {
  问题单 问题;
  std::vector<const 道具*> 武器, 防具;
  for (const auto& [索引, 物品] : 表().道具字典) {
    if (物品->类别 == "武器" && 物品->冷却 > 0) 武器.push_back(物品.get());
    if (物品->类别 == "防具") 防具.push_back(物品.get());
  }
  for (const 道具* 贵 : 武器) {
    for (const 道具* 贱 : 武器) {
      if (贱->价值 >= 贵->价值 || 是近战(*贱) != 是近战(*贵)) continue;
      问题.要求(每秒伤害(*贵) > 每秒伤害(*贱) || 贵->射程 > 贱->射程,
                物品位置(贵->索引) + " " + 引(贵->名字),
                "worth " + std::to_string(贵->价值) + " but outclassed by " + 引(贱->名字) +
                    " (worth " + std::to_string(贱->价值) + ") in both damage a second and 射程");
    }
  }
  for (const 道具* 贵 : 防具) {
    for (const 道具* 贱 : 防具) {
      if (贱->价值 >= 贵->价值) continue;
      问题.要求(贵->防御 >= 贱->防御, 物品位置(贵->索引) + " " + 引(贵->名字),
                "worth " + std::to_string(贵->价值) + " but defends less than " + 引(贱->名字) +
                    " (worth " + std::to_string(贱->价值) + ")");
    }
  }
}

}  // namespace
