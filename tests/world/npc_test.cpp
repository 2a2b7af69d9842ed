/*
 * Checks how an npc is generated, how identities are handed out and how deep copies relate to
 * their originals. Expected values rest on the item and map tables in the 资源 singleton. Generated
 * values may differ from one npc to the next, so those tests repeat and check ranges.
 */
#include <gtest/gtest.h>

#include "tests/world/世界夹具.h"
#include "world/saves/深拷贝.h"
#include "world/索引分配.h"

namespace {

using SurvivorTest = 世界夹具;

// Adds up stack sizes, not entries: the backpack holds a stack for every item in the table, many
// possibly empty.
int 货物总数(const npc& 人) {
  int 总 = 0;
  for (auto& [索引, 物品] : 人.背包) 总 += 物品->数量;
  return 总;
}

TEST_F(SurvivorTest, NewSurvivor) {
  for (int 次 = 0; 次 < 30; ++次) {
    npc 人(3);
    EXPECT_EQ(人.等级, 3);
    EXPECT_EQ(人.名称, "散修");
    EXPECT_EQ(人.好感(), 0);
    EXPECT_FALSE(人.在队伍里);
    EXPECT_EQ(人.离队倒计时, 0);
    EXPECT_EQ(人.最小价值, 10);
    EXPECT_EQ(人.最大价值, 15);
    EXPECT_GE(人.血量, 50);
    EXPECT_LE(人.血量, 60);
    EXPECT_EQ(人.血量, 人.血量上限);
    EXPECT_EQ(人.移速, 3);
    EXPECT_EQ(人.背包.size(), 资源::单例().道具字典.size());
    EXPECT_GE(货物总数(人), 30);
    EXPECT_LE(货物总数(人), 50);
    EXPECT_EQ(人.背包.at(801)->数量 + 人.背包.at(802)->数量, 0) << "vehicles are never goods";

    EXPECT_EQ(人.喜好->类别, "消耗品");
    EXPECT_EQ(人.武器->类别, "武器");
    EXPECT_GT(人.武器->伤害, 0);
    EXPECT_EQ(人.防具->索引, 501) << "the only armour with defence in range";
    for (const auto& 物品 : {人.喜好, 人.武器, 人.防具}) {
      EXPECT_GE(物品->价值, 10);
      EXPECT_LE(物品->价值, 15);
      // Compares pointers, so changing an npc's gear cannot alter the shared table.
      EXPECT_NE(物品, 资源::单例().道具字典.at(物品->索引)) << "gear is a private copy";
    }
  }
}

TEST_F(SurvivorTest, RuleChoiceByLevel) {
  for (int 次 = 0; 次 < 20; ++次) {
    EXPECT_EQ(npc(7).名称, "剑客");
    EXPECT_EQ(npc(2).名称, "散修");
  }
  bool 见过[2] = {false, false};
  // The comparison is the index: slot 1 for 剑客, slot 0 for another name. If both rules are equally
  // likely, 60 draws almost surely meet both.
  for (int 次 = 0; 次 < 60; ++次) 见过[npc(5).名称 == "剑客"] = true;
  EXPECT_TRUE(见过[0] && 见过[1]) << "level 5 fits both rules";
}

TEST_F(SurvivorTest, FavourIsReadClamped) {
  npc 人(1);
  for (auto [存, 读] : std::vector<std::pair<int, int>>{{130, 100}, {-5, 0}, {42, 42}}) {
    人.好感(存);
    // The raw value is kept, so 130 stays stored while the getter reports 100.
    EXPECT_EQ(人._好感, 存);
    EXPECT_EQ(人.好感(), 读);
  }
}

TEST_F(SurvivorTest, RefillingClearsTheBackpackFirst) {
  npc 人(1);
  // Far above the limit of 50, so a refill that merely added goods would fail.
  人.背包.at(1)->数量 = 1000;
  人.初始化背包();
  EXPECT_LE(货物总数(人), 50);
}

TEST_F(SurvivorTest, IdentitiesNeverRepeatAndSurviveALoad) {
  std::set<int> 见过;
  for (int 次 = 0; 次 < 20; ++次) {
    EXPECT_TRUE(见过.insert(npc(1).索引).second);
    // Both types share one set, so an npc and a 据点 may not have the same identity either.
    EXPECT_TRUE(见过.insert(据点().索引).second);
  }
  // A load raises the counter past the identities of the file; it is never lowered.
  const int 文件最大 = 索引分配::新索引() + 100;
  索引分配::至少(文件最大 + 1);
  EXPECT_EQ(npc(1).索引, 文件最大 + 1);
  索引分配::至少(1);
  EXPECT_GT(npc(1).索引, 文件最大 + 1);
}

TEST_F(SurvivorTest, DeepCopyOfAMapIsIndependent) {
  const auto& 原图 = 资源::单例().地图字典.at(0);
  auto 副本 = 深拷贝(原图);
  ASSERT_NE(副本, 原图);
  auto 副规则 = 副本->据点字典.at("废弃药园");
  auto 原规则 = 原图->据点字典.at("废弃药园");
  EXPECT_NE(副规则, 原规则);
  EXPECT_NE(副规则->据点规则字典.at("药柜")->道具概率, 原规则->据点规则字典.at("药柜")->道具概率);
  // Edits a map several levels down; a copy that shared any level above it would change the
  // original's 1.0 too.
  副规则->据点规则字典.at("药柜")->道具概率->at("武器") = 0;
  副本->领主索引列表.clear();
  EXPECT_FLOAT_EQ(原规则->据点规则字典.at("药柜")->道具概率->at("武器"), 1.0f);
  EXPECT_EQ(原图->领主索引列表.size(), 1u);
  EXPECT_EQ(深拷贝(std::shared_ptr<地图>()), nullptr);
}

TEST_F(SurvivorTest, DeepCopyKeepsSharingInsideTheCopy) {
  auto 角色 = 新角色();
  auto 人 = std::make_shared<npc>(1);
  角色->npc列表.insert(人->索引, 人);
  角色->参战npc.insert(人->索引, 人);
  auto 副本 = 深拷贝(角色);
  EXPECT_NE(副本->npc列表.at(人->索引), 人);
  // One npc listed in both maps must become one copy, or a change made through one list would not
  // show in the other.
  EXPECT_EQ(副本->npc列表.at(人->索引), 副本->参战npc.at(人->索引));
  EXPECT_NE(副本->背包.at(1), 角色->背包.at(1));
}

}  // namespace
