// The kitchen: unlocking by level, the bonuses, the cumulative tier draw from the top, and
// refining until the material runs out.
#include "world/厨房.h"

#include <gtest/gtest.h>

#include "tests/world/楼层夹具.h"
#include "world/卡牌文本.h"

namespace {

using KitchenTest = 楼层夹具;

TEST_F(KitchenTest, TheTierDrawWalksFromTheTop) {
  const auto 无 = 厨房::增益{};
  const auto 基础 = 厨房::成品概率(0, 无, 无);
  // Recipe 0 gives the upper tiers 0, 1 %, 9 % and 50 %, so the running sums are 0, 0.01, 0.10 and
  // 0.60. 0.005 falls under 0.01, 0.05 under 0.10 and 0.5 under 0.60, while 0.7 passes them and is
  // left with 3.
  EXPECT_EQ(厨房::抽取成品(基础, 0.005f), 17);
  EXPECT_EQ(厨房::抽取成品(基础, 0.05f), 16);
  EXPECT_EQ(厨房::抽取成品(基础, 0.5f), 15);
  EXPECT_EQ(厨房::抽取成品(基础, 0.7f), 3);

  // Cooking 100 on recipe 3: the three upper tiers already sum past 1.
  const auto 厨艺 = 厨房::厨艺增益(100);
  EXPECT_FLOAT_EQ(厨艺[2], 0.1f);
  EXPECT_FLOAT_EQ(厨艺[3], 0.02f);
  EXPECT_FLOAT_EQ(厨艺[4], 0.005f);
  const auto 高 = 厨房::成品概率(3, 厨艺, 无);
  EXPECT_FLOAT_EQ(高[4], 0.205f);
  EXPECT_FLOAT_EQ(高[4] + 高[3], 0.525f);
  EXPECT_FLOAT_EQ(高[4] + 高[3] + 高[2], 1.025f);
  EXPECT_FLOAT_EQ(高[1], 0.1f) << "the lower tiers keep their base figures";
  // The sum reaches 1.025 at the third tier, so even a draw of 1.0 stops there and neither 15 nor
  // 3 can come out.
  for (float x : {0.0f, 0.3f, 0.6f, 0.99f, 1.0f}) EXPECT_GE(厨房::抽取成品(高, x), 16) << x;
}

TEST_F(KitchenTest, LevelZeroUnlocksTheFirstRecipeOnly) {
  进入空楼(1);
  auto 灶 = 工作台(0, 卡牌类型::厨房, 0);
  EXPECT_EQ(卡牌文本::介绍(*灶, *角色),
            "等级：0\n升级：5筑阵材料\n1级解锁中品灵石\n2级解锁上品灵石\n3级解锁极品灵石\n");
  EXPECT_TRUE(厨房::已解锁(0, *灶->工作台));
  for (int v : {1, 2, 3}) EXPECT_FALSE(厨房::已解锁(v, *灶->工作台)) << v;

  角色->背包.at(601)->数量 = 9;
  auto 按钮 = 厨房::套餐按钮状态(*角色, 0, *灶->工作台);
  EXPECT_EQ(按钮.文本, "合成");
  EXPECT_FALSE(按钮.合成可用) << "refining needs 10";
  EXPECT_EQ(按钮.合成受阻, 厨房::套餐受阻::材料不足);
  EXPECT_EQ(按钮.材料, 角色->背包.at(601)->名字);
  EXPECT_EQ(按钮.需要, 10);
  // The tenfold button stays usable with 9, although a single refining is refused. A run of ten
  // ends by itself when the material is short.
  EXPECT_TRUE(按钮.十次可用);
  角色->背包.at(601)->数量 = 10;
  EXPECT_TRUE(厨房::套餐按钮状态(*角色, 0, *灶->工作台).合成可用);

  // For a recipe still locked the same button offers the upgrade, so 合成可用 now depends on holding 5
  // of item 705 and not on the recipe's own material.
  角色->背包.at(705)->数量 = 4;
  按钮 = 厨房::套餐按钮状态(*角色, 2, *灶->工作台);
  EXPECT_EQ(按钮.文本, "升级");
  EXPECT_FALSE(按钮.合成可用);
  EXPECT_FALSE(按钮.十次可用);
  EXPECT_EQ(按钮.合成受阻, 厨房::套餐受阻::筑阵材料不足);
  EXPECT_EQ(按钮.十次受阻, 厨房::套餐受阻::未解锁);
  EXPECT_EQ(按钮.需要, 5);
  角色->背包.at(705)->数量 = 5;
  按钮 = 厨房::套餐按钮状态(*角色, 2, *灶->工作台);
  EXPECT_TRUE(按钮.合成可用);
  EXPECT_EQ(按钮.合成受阻, 厨房::套餐受阻::无);

  auto 高级 = 工作台(0, 卡牌类型::厨房, 3);
  // At level 3 nothing is left to unlock, so the description drops those lines and keeps the
  // upgrade cost.
  EXPECT_EQ(卡牌文本::介绍(*高级, *角色), "等级：3\n升级：20筑阵材料\n");
  for (int v : {0, 1, 2, 3}) EXPECT_TRUE(厨房::已解锁(v, *高级->工作台)) << v;
}

TEST_F(KitchenTest, TenRefiningsWithThirtyFiveMaterialMakeThree) {
  进入空楼(1);
  角色->背包.at(601)->数量 = 35;
  const int 时间 = 角色->时间();
  const auto 无 = 厨房::增益{};
  int 成品数 = 0;
  for (int 次 = 0; 次 < 10; ++次) {
    const auto 结果 = 厨房::烹饪一次(*角色, 0, 无, 无);
    // The fourth call finds 5 where 10 are needed and returns empty. Stopping there leaves a
    // single toast on record.
    if (!结果) break;
    EXPECT_TRUE(*结果 == 3 || *结果 == 15 || *结果 == 16 || *结果 == 17) << *结果;
    ++成品数;
  }
  EXPECT_EQ(成品数, 3);
  EXPECT_EQ(数量(601), 5);
  EXPECT_EQ(数量(3) + 数量(15) + 数量(16) + 数量(17) + 数量(18), 3);
  // Recipe 0 takes one unit for each finished piece, and the refused fourth attempt takes no time.
  EXPECT_EQ(角色->时间(), 时间 + 3);
  EXPECT_EQ(弹条记录, std::vector<std::string>{"驳杂灵气不足"});

  角色->背包.at(604)->数量 = 100;
  for (int 次 = 0; 次 < 10; ++次) EXPECT_TRUE(厨房::烹饪一次(*角色, 3, 无, 无));
  EXPECT_EQ(角色->时间(), 时间 + 3 + 50) << "recipe 3 takes 5 units each";
}

TEST_F(KitchenTest, PanelTexts) {
  进入空楼(1);
  工作台等级 满级灶;
  满级灶.普通套餐 = 0.2f;
  满级灶.精品套餐 = 0.1f;
  满级灶.豪华套餐 = 0.05f;
  EXPECT_EQ(厨房::厨艺增益文本(200, 厨房::厨艺增益(200)),
            "聚灵增益：当前200\n中品灵石：<color=#43ff2a>+20%</color>\n上品灵石：<color=#43ff2a>+4%"
            "</color>\n极品灵石：<color=#43ff2a>+1%</color>\n");
  // The level in the text comes from the argument 10 and the percentages from the hand-filled
  // record, whose own level is not set here.
  EXPECT_EQ(
      厨房::厨房增益文本(10, 厨房::厨房增益(满级灶)),
      "聚灵阵增益：当前10级\n中品灵石：<color=#43ff2a>+20%</color>\n上品灵石：<color=#43ff2a>+10%"
      "</color>\n极品灵石：<color=#43ff2a>+5%</color>\n");
  const auto 无 = 厨房::增益{};
  EXPECT_EQ(厨房::套餐文本(0, 厨房::成品概率(0, 无, 无)),
            "消耗：10驳杂灵气\n制作时间：1月\n次品灵石：40%\n下品灵石：50%\n中品灵石：9%\n"
            "上品灵石：1%\n极品灵石：0%\n");
}

}  // namespace
