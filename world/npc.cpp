/*
 * Generates a survivor from the data tables. The constructor picks a rule for the level, takes the
 * value range from it, and then draws the favourite, weapon, armour and backpack goods from item
 * records inside that range. Items are copied from the table, so later changes to the survivor's
 * own do not reach the shared records. When a draw finds no candidate, 数据错误 is thrown and no
 * survivor is made.
 */
#include "world/npc.h"

#include <algorithm>
#include <vector>

#include "core/方法.h"
#include "world/saves/深拷贝.h"
#include "world/数据错误.h"
#include "world/索引分配.h"
#include "world/范围.h"

namespace {
// A copy of one of the item-table records of the category within the value range that pass the
// extra test, picked uniformly.
template <class 条件>
std::shared_ptr<道具> 挑选(const std::string& 类别, int 最小, int 最大, 条件 额外,
                           const char* 说明) {
  // Both ends of the range count. The candidates are collected first so that one draw gives each
  // the same chance.
  std::vector<std::shared_ptr<道具>> 候选;
  for (auto& [索引, 记录] : 资源::单例().道具字典) {
    if (记录->类别 == 类别 && 记录->价值 >= 最小 && 记录->价值 <= 最大 && 额外(*记录)) {
      候选.push_back(记录);
    }
  }
  if (候选.empty()) {
    throw 数据错误(std::string("no ") + 说明 + " within the survivor value range " +
                   std::to_string(最小) + "-" + std::to_string(最大));
  }
  const int 位置 = 方法::单例().随机数(0, static_cast<int>(候选.size()) - 1);
  return 深拷贝(候选[static_cast<size_t>(位置)]);
}
}  // namespace

npc::npc(int 生成等级) {
  索引 = 索引分配::新索引();
  const auto 规则 = 选择npc生成规则(生成等级);
  等级 = 生成等级;
  名称 = 规则->名称;
  // One result goes to both fields, so a new survivor starts at full health.
  血量 = 血量上限 = 方法::单例().切割属性(规则->血量);
  _好感 = 0;
  移速 = 规则->移速;
  价值范围 = 规则->价值范围;
  // This must come before the draws below, which read 最小价值 and 最大价值 from the object.
  std::tie(最小价值, 最大价值) = 拆分范围(价值范围);
  喜好 = 选择道具();
  武器 = 选择武器();
  防具 = 选择防具();
  // The backpack gets an entry for every record of the table; 初始化背包 then sets the amounts.
  for (auto& [索引, 记录] : 资源::单例().道具字典) 背包[索引] = 深拷贝(记录);
  初始化背包();
  在队伍里 = false;
  离队倒计时 = 0;
}

int npc::好感() const {
  // Only the reading is limited: a stored 130 reads as 100 but stays 130 in the field and in the
  // save.
  return std::clamp(_好感, 0, 100);
}

void npc::好感(int 值) {
  _好感 = 值;
}

std::shared_ptr<npc生成规则> npc::选择npc生成规则(int 生成等级) const {
  std::vector<std::shared_ptr<npc生成规则>> 候选;
  for (auto& [索引, 规则] : 资源::单例().npc生成规则字典) {
    // Rules may overlap: with ranges 1-5 and 4-8, level 4 can draw either one.
    if (规则->最小等级() <= 生成等级 && 生成等级 <= 规则->最大等级()) 候选.push_back(规则);
  }
  if (候选.empty()) throw 数据错误("no survivor rule for level " + std::to_string(生成等级));
  return 候选[static_cast<size_t>(方法::单例().随机数(0, static_cast<int>(候选.size()) - 1))];
}

std::shared_ptr<道具> npc::选择道具() const {
  return 挑选(
      "消耗品", 最小价值, 最大价值, [](const 道具&) { return true; }, "consumable");
}

std::shared_ptr<道具> npc::选择武器() const {
  return 挑选(
      "武器", 最小价值, 最大价值, [](const 道具& d) { return d.伤害 > 0; }, "weapon");
}

std::shared_ptr<道具> npc::选择防具() const {
  return 挑选(
      "防具", 最小价值, 最大价值, [](const 道具& d) { return d.防御 > 0; }, "armour");
}

void npc::初始化背包() {
  // Amounts are set to 0 rather than entries erased, so goods that are not drawn stay listed with
  // none in stock.
  for (auto& [索引, 物品] : 背包) 物品->数量 = 0;
  const int n = 方法::单例().随机数(30, 50);
  std::vector<int> 候选;
  for (auto& [索引, 记录] : 资源::单例().道具字典) {
    // Vehicles are never handed out as goods; the other categories qualify by value alone.
    if (记录->类别 != "载具" && 记录->价值 >= 最小价值 && 记录->价值 <= 最大价值) {
      候选.push_back(索引);
    }
  }
  if (候选.empty()) {
    throw 数据错误("no goods within the survivor value range " + 价值范围);
  }
  const int 末位 = static_cast<int>(候选.size()) - 1;
  for (int i = 0; i < n; ++i) {
    // The same item can be drawn repeatedly. Each draw adds one unit, so n counts units, not
    // different goods.
    const int 物品索引 = 候选[static_cast<size_t>(方法::单例().随机数(0, 末位))];
    auto& 物品 = 背包[物品索引];
    // An index missing from the backpack yields an empty pointer here and needs its own copy
    // first.
    if (!物品) 物品 = 深拷贝(资源::单例().道具字典.at(物品索引));
    物品->数量 += 1;
  }
}
