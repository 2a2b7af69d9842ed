#include "world/世界不变量.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/world/世界夹具.h"
#include "world/saves/深拷贝.h"

namespace {

class 世界不变量Test : public 世界夹具 {
 protected:
  // A character with a survivor in the party, a vehicle and the home's cards, in a save data.
  std::shared_ptr<玩家> 角色() {
    auto 角色 = 新角色();
    角色->载具 = 深拷贝(资源::单例().道具字典.at(801));
    auto 人 = std::make_shared<npc>(3);
    角色->npc列表.insert(人->索引, 人);
    角色->参战npc.insert(人->索引, 人);
    return 角色;
  }
  static std::shared_ptr<据点> 家(玩家& 角色) { return 角色.据点列表.begin()->second; }
  static std::shared_ptr<据点2> 床(玩家& 角色) {
    return 家(角色)->据点内卡牌.at(0).begin()->second;
  }
  static const std::string 槽;
};

const std::string 世界不变量Test::槽 = "存档字典[\"2026-01-01 00:00:00\"]";

TEST_F(世界不变量Test, ANewCharacterHoldsEveryInvariantAndEqualsItsCopy) {
  角色();
  const auto& 数据 = *资源::单例().cd;
  EXPECT_EQ(世界不变量::仪表在范围内(数据), std::nullopt);
  EXPECT_EQ(世界不变量::索引唯一(数据), std::nullopt);
  EXPECT_EQ(世界不变量::数量非负(数据), std::nullopt);
  EXPECT_EQ(世界不变量::第一处不同(数据, *深拷贝(资源::单例().cd)), std::nullopt);
}

// Each case breaks one thing; its check names the place and what is wrong, the others hold.
TEST_F(世界不变量Test, EachBrokenInvariantIsNamedWithItsPath) {
  using 检查 = std::optional<std::string> (*)(const 存档数据&);
  const struct {
    const char* 名;
    std::function<void(玩家&)> 破坏;
    检查 查;
    std::string 答;
  } 例[] = {
      {"a maximum below 1", [](玩家& p) { p.水分上限 = 0; }, 世界不变量::仪表在范围内,
       槽 + ": 水分上限: 0, below 1"},
      {"a meter stored below 0", [](玩家& p) { p._饥饿 = -3; }, 世界不变量::仪表在范围内,
       槽 + ": _饥饿: -3, stored below 0"},
      {"a survivor's hit points over the maximum",
       [](玩家& p) { p.npc列表.begin()->second->血量 = p.npc列表.begin()->second->血量上限 + 1; },
       世界不变量::仪表在范围内, ".npc列表["},
      {"a vehicle past its maximum", [](玩家& p) { p.载具->耐久 = 101; }, 世界不变量::仪表在范围内,
       槽 + ".载具: 耐久: 101, above its maximum 100"},
      {"a stack below 0", [](玩家& p) { p.背包.at(704)->数量 = -2; }, 世界不变量::数量非负,
       槽 + ".背包[704]: 数量: -2, below 0"},
      {"points below 0", [](玩家& p) { p.分配点 = -1; }, 世界不变量::数量非负,
       槽 + ": 分配点: -1, below 0"},
      {"battle loot below 0", [](玩家& p) { p.战斗收获.insert(704, -1); }, 世界不变量::数量非负,
       槽 + ": 战斗收获[704]: -1, below 0"},
      {"a card's count below 0", [](玩家& p) { 床(p)->个数 = -1; }, 世界不变量::数量非负,
       "]: 个数: -1, below 0"},
      {"the card named by its floor and identity", [](玩家& p) { 床(p)->个数 = -1; },
       世界不变量::数量非负, ".据点内卡牌[0]["},
      {"more explored than the map holds",
       [](玩家& p) { p.所在地图->当前探索度 = p.所在地图->探索度 + 1; }, 世界不变量::数量非负,
       槽 + ".所在地图: 当前探索度: "},
      {"a floor past the last", [](玩家& p) { 家(p)->当前探索层数 = 家(p)->层数; },
       世界不变量::数量非负, ": 当前探索层数: 1, outside 0..0"},
  };
  for (const auto& c : 例) {
    SCOPED_TRACE(c.名);
    TearDown();
    SetUp();
    auto 人 = 角色();
    c.破坏(*人);
    const auto& 数据 = *资源::单例().cd;
    const auto 答 = c.查(数据);
    ASSERT_TRUE(答);
    EXPECT_NE(答->find(c.答), std::string::npos) << *答;
    for (检查 别的 : {世界不变量::仪表在范围内, 世界不变量::数量非负, 世界不变量::索引唯一}) {
      if (别的 != c.查) {
        EXPECT_EQ(别的(数据), std::nullopt);
      }
    }
  }
}

// Countdowns, reputation, stored favour, stored life, a vessel's durability, a journey's
// distance left and the default weapon's and armour's stacks may go below 0 by the rules.
TEST_F(世界不变量Test, WhatTheRulesLetFallBelowZeroIsNoFault) {
  auto 人 = 角色();
  人->背包.at(301)->数量 = -1;
  人->背包.at(501)->数量 = -2;
  人->医疗物品使用倒计时 = -5;
  人->声望 = -1200;
  人->扣npc好感度倒计时 = -24;
  人->_生命 = -40;
  人->npc列表.begin()->second->_好感 = -3;
  床(*人)->生长倒计时 = -2;
  人->载具->耐久 = -30;
  人->所在地图->剩余路程 = -5;
  const auto& 数据 = *资源::单例().cd;
  EXPECT_EQ(世界不变量::仪表在范围内(数据), std::nullopt);
  EXPECT_EQ(世界不变量::数量非负(数据), std::nullopt);
}

TEST_F(世界不变量Test, TwoHoldersOfOneIdentityAreBothNamed) {
  auto 人 = 角色();
  const auto& 数据 = *资源::单例().cd;
  // One survivor in npc列表 and 参战npc is one holder.
  EXPECT_EQ(世界不变量::索引唯一(数据), std::nullopt);
  // A copy of it under another key is a second one.
  auto 复本 = 深拷贝(人->npc列表.begin()->second);
  人->npc列表.insert(复本->索引 + 1000, 复本);
  auto 答 = 世界不变量::索引唯一(数据);
  ASSERT_TRUE(答);
  const std::string 索引 = std::to_string(复本->索引);
  EXPECT_EQ(*答, 槽 + ".npc列表[" + std::to_string(复本->索引 + 1000) + "]: npc 索引 " + 索引 +
                     " is held by another npc too (" + 槽 + ".npc列表[" + 索引 + "])");

  // Cards of two locations, and locations of two slots, count over the whole save.
  人->npc列表.erase(复本->索引 + 1000);
  auto 第二 = 深拷贝(人);
  资源::单例().cd->存档字典.insert("第二", 第二);
  答 = 世界不变量::索引唯一(数据);
  ASSERT_TRUE(答);
  EXPECT_NE(答->find("存档字典[\"第二\"].据点列表["), std::string::npos) << *答;
  EXPECT_NE(答->find("据点 索引 " + std::to_string(家(*人)->索引)), std::string::npos) << *答;
}

TEST_F(世界不变量Test, TheFirstDifferenceIsNamedAndSharingCounts) {
  auto 人 = 角色();
  const auto& 数据 = *资源::单例().cd;
  const struct {
    const char* 名;
    std::function<void(存档数据&)> 改;
    std::string 答;
  } 例[] = {
      {"a number", [](存档数据& d) { d.存档字典.begin()->second->_时间 = 7; },
       槽 + "._时间: 0 in memory, 7 in the file"},
      {"a text deep inside",
       [](存档数据& d) {
         d.存档字典.begin()
             ->second->据点列表.begin()
             ->second->据点内卡牌.at(0)
             .begin()
             ->second->名字 = "木床";
       },
       "].名字: \"石床\" in memory, \"木床\" in the file"},
      {"an entry more", [](存档数据& d) { d.存档字典.begin()->second->战斗收获.insert(704, 1); },
       槽 + ".战斗收获: 0 entries in memory, 1 in the file"},
      {"a party member no longer the friend it was",
       [](存档数据& d) {
         auto& p = *d.存档字典.begin()->second;
         auto 键 = p.参战npc.begin()->first;
         p.参战npc.erase(键);
         p.参战npc.insert(键, 深拷贝(p.npc列表.at(键)));
       },
       槽 + ".参战npc[" + std::to_string(人->参战npc.begin()->first) +
           "]: one shared object in memory, two objects in the file"},
  };
  // Two slots on one level row of the table share it in memory; a file holds a copy in each.
  auto 第二 = 深拷贝(人);
  第二->等级 = 人->等级;
  资源::单例().cd->存档字典.insert("第二", 第二);
  auto 各自 = 深拷贝(资源::单例().cd);
  各自->存档字典.at("第二")->等级 = 深拷贝(人->等级);
  EXPECT_EQ(世界不变量::第一处不同(数据, *各自), std::nullopt);

  for (const auto& c : 例) {
    SCOPED_TRACE(c.名);
    auto 文件中 = 深拷贝(资源::单例().cd);
    c.改(*文件中);
    const auto 答 = 世界不变量::第一处不同(数据, *文件中);
    ASSERT_TRUE(答);
    EXPECT_NE(答->find(c.答), std::string::npos) << *答;
  }
}

}  // namespace
