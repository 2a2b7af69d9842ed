/*
 * Builds the entries of the player's location list and the text their cards show. Each constructor
 * takes a new identity from 索引分配. The building constructor sets 层数 and 危险度 first, because the two
 * card generators read them from the object rather than from the rule. Both horde constructors
 * share 生成尸潮队伍, which works on deep copies so that the zombie table stays unchanged. A table that
 * cannot supply the zombies asked for ends construction with 数据错误.
 */
#include "world/据点.h"

#include <cmath>

#include "core/方法.h"
#include "world/saves/深拷贝.h"
#include "world/据点类型.h"
#include "world/数字文本.h"
#include "world/数据错误.h"
#include "world/玩家.h"
#include "world/索引分配.h"
#include "world/载具规则.h"

据点::据点() : 空据点(true), 索引(索引分配::新索引()) {}

据点::据点(const std::shared_ptr<道具>& 载具)
    : 类型(据点类型::载具), d(载具), 索引(索引分配::新索引()) {
  if (d) 名称 = d->名字;
}

据点::据点(const std::shared_ptr<地图据点刷新规则>& 规则, int 建筑类型) {
  auto& 方 = 方法::单例();
  名称 = 规则->名字;
  类型 = 建筑类型;
  已探索层数 = 0;
  路程 = 方.切割属性(规则->路程);
  层数 = 方.切割属性(规则->层数);
  危险度 = 方.切割属性(规则->危险度);
  npc等级 = 规则->npc等级;
  npc数量 = 规则->npc数量;
  生成据点内卡牌(*规则);
  // Must follow the call above: it looks floors up with at(), so their entries have to exist
  // already.
  生成据点内僵尸卡牌(*规则);
  索引 = 索引分配::新索引();
}

据点::据点(int 尸潮等级, const std::shared_ptr<尸潮生成规则>& 规则) {
  等级 = 尸潮等级;
  路程 = 规则->绕路;
  名称 = std::to_string(尸潮等级) + "级兽潮";
  类型 = 据点类型::尸潮;
  生成尸潮队伍(*规则);
  索引 = 索引分配::新索引();
}

据点::据点(const std::shared_ptr<尸潮生成规则>& 规则, int 领主) {
  领主索引 = 领主;
  存在领主 = true;
  auto& 僵尸表 = 资源::单例().僵尸字典;
  auto 找到 = 僵尸表.find(领主);
  if (找到 == 僵尸表.end())
    throw 数据错误("no zombie with index " + std::to_string(领主) + " to lead a horde");
  尸潮领主 = 找到->second;
  路程 = 规则->绕路;
  名称 = 尸潮领主->名字;
  类型 = 据点类型::领主尸潮;
  生成尸潮队伍(*规则);
  索引 = 索引分配::新索引();
}

void 据点::生成据点内卡牌(const 地图据点刷新规则& 规则) {
  auto& 方 = 方法::单例();
  for (int f = 0; f < 层数; ++f) {
    有序字典<int, std::shared_ptr<据点2>> 层;
    for (auto& [名字, 卡牌规则] : 规则.据点规则字典) {
      // Drawn anew for each floor, so one rule can place a card on several floors.
      if (方.随机数(0.0f, 1.0f) <= 卡牌规则->出现概率) {
        auto 卡 = std::make_shared<据点2>(卡牌规则);
        层.insert(卡->索引, 卡);
      }
    }
    // The whole part is certain and the fraction is a chance: 2.3 gives two survivors per floor,
    // and a third when the draw is at most about 0.3.
    const int 整数 = static_cast<int>(std::floor(规则.npc数量));
    const float 零头 = std::fmod(规则.npc数量, 1.0f);
    for (int i = 0; i < 整数; ++i) {
      auto 卡 = std::make_shared<据点2>(方.切割属性(规则.npc等级));
      层.insert(卡->索引, 卡);
    }
    if (零头 >= 方.随机数(0.0f, 1.0f)) {
      auto 卡 = std::make_shared<据点2>(方.切割属性(规则.npc等级));
      层.insert(卡->索引, 卡);
    }
    // Inserted even when no card was drawn, so every floor number from 0 to 层数 - 1 has an entry.
    据点内卡牌.insert(f, std::move(层));
  }
}

void 据点::生成据点内僵尸卡牌(const 地图据点刷新规则& 规则) {
  std::vector<std::shared_ptr<地图据点内卡牌刷新规则>> 丧尸规则;
  for (auto& [名字, 卡牌规则] : 规则.据点规则字典) {
    if (卡牌规则->类型 == 卡牌类型::丧尸) 丧尸规则.push_back(卡牌规则);
  }
  // Leaves before the check below, so a location without danger may lack floors or zombie rules.
  if (危险度 <= 0) return;
  if (层数 <= 0 || 丧尸规则.empty()) {
    throw 数据错误("location \"" + 规则.名字 + "\" has danger " + std::to_string(危险度) + " but " +
                   (层数 <= 0 ? "no floor" : "no zombie card rule"));
  }
  auto& 方 = 方法::单例();
  for (int i = 0; i < 危险度; ++i) {
    const int f = 方.随机数(0, 层数 - 1);
    const auto& 选中 =
        丧尸规则[static_cast<size_t>(方.随机数(0, static_cast<int>(丧尸规则.size()) - 1))];
    auto 卡 = std::make_shared<据点2>(选中);
    据点内卡牌.at(f).insert(卡->索引, 卡);
  }
}

void 据点::生成尸潮队伍(const 尸潮生成规则& 规则) {
  auto& 方 = 方法::单例();
  auto& 按等级 = 资源::单例().等级_索引_僵尸;
  for (auto& [等级L, 数量范围] : 规则.僵尸等级_僵尸数量_字典) {
    const int c = 方.切割属性(数量范围);
    // A level with no zombies to place is skipped before the lookup, so its absence from the table
    // does no harm.
    if (c <= 0) continue;
    auto 组 = 按等级.find(等级L);
    if (组 == 按等级.end() || 组->second.empty()) {
      throw 数据错误("horde \"" + 规则.名字 + "\" needs zombies of level " + std::to_string(等级L) +
                     " and the zombie table has none");
    }
    std::vector<std::shared_ptr<僵尸>> 候选;
    for (auto& [索引号, 记录] : 组->second) 候选.push_back(记录);
    for (int i = 0; i < c; ++i) {
      const int 位置 = 方.随机数(0, static_cast<int>(候选.size()) - 1);
      // The same record can be drawn more than once; each draw gets its own copy.
      僵尸列表.push_back(深拷贝(候选[static_cast<size_t>(位置)]));
    }
  }
}

// Counts the cards present now, including zombie cards placed by 生成据点内卡牌, so it can differ from
// the field 危险度.
int 据点::计算危险度() const {
  int 数 = 0;
  for (auto& [层号, 层] : 据点内卡牌) {
    for (auto& [卡号, 卡] : 层) {
      if (卡->类型 == 卡牌类型::丧尸) ++数;
    }
  }
  return 数;
}

float 据点::探索度() const {
  if (层数 <= 0) return 0;
  return static_cast<float>(已探索层数) / static_cast<float>(层数);
}

std::string 据点::介绍(const 玩家& 角色) const {
  switch (类型) {
    case 据点类型::领主尸潮:
      // The lord is kept in 尸潮领主, outside 僵尸列表: five zombies and a lord show as 6.
      return "数量：" + std::to_string(僵尸列表.size() + 1);
    case 据点类型::尸潮:
      return "数量：" + std::to_string(僵尸列表.size());
    case 据点类型::载具:
      if (!d) return "";
      return "速度：" + 数字文本::小数(d->速度按燃料(载具规则::燃料数量(角色))) + "\n" + "耐久：" +
             std::to_string(d->耐久) + "/" + std::to_string(d->耐久上限) + "\n" + "空间：" +
             std::to_string(d->计算后载重上限(角色.后勤)) + "\n" + "战力：" +
             std::to_string(d->撞击) + "\n" + "消耗：" + std::to_string(d->油耗) + "/月\n" +
             "分解：" + std::to_string(d->拆卸()) + "器魂";
    default:
      return "探索度：" + 数字文本::百分比(探索度()) + "\n" + "层数：" + std::to_string(层数) +
             "\n" + "危险度：" + std::to_string(计算危险度());
  }
}
