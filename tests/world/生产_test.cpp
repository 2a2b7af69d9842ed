// Production cards: time-based producers started, counted down and collected once; crafting
// benches and their value ranges; upgrades up to level 10; their card texts.
#include "world/生产.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "tests/world/楼层夹具.h"
#include "world/卡牌文本.h"

namespace {

using ProductionTest = 楼层夹具;

TEST_F(ProductionTest, PlantingIsStartedLeftAndCollectedOnce) {
  进入空楼(2);
  auto 田 = 工作台(1, 卡牌类型::种植, 1);  // start 2, growth 24, yield 3
  EXPECT_EQ(生产::按钮文本(*田), "布置");
  const int 时间 = 角色->时间();
  EXPECT_EQ(生产::按下生产(*角色, *楼, 1, *田).结果, 生产::按下结果::开始);
  EXPECT_EQ(角色->时间(), 时间 + 2);
  EXPECT_EQ(田->据点状态, 卡牌状态::生长中);
  EXPECT_EQ(田->生长倒计时, 24) << "the start-up time does not count down the new crop";
  EXPECT_EQ(田->产出奖励, 3);
  EXPECT_EQ(角色->生长据点.at(田->索引), (std::tuple<int, int>{1, 楼->索引}));
  EXPECT_EQ(生产::按钮文本(*田), "24月后领取");

  EXPECT_EQ(生产::按下生产(*角色, *楼, 1, *田).结果, 生产::按下结果::忽略);
  EXPECT_EQ(角色->时间(), 时间 + 2) << "a running card ignores a press";

  楼层::离开据点(*角色);  // away while it grows
  角色->消耗时间(30, 0, 1);
  EXPECT_EQ(田->据点状态, 卡牌状态::可领取);
  EXPECT_EQ(生产::按钮文本(*田), "领取");
  const auto 收 = 生产::按下生产(*角色, *楼, 1, *田);
  EXPECT_EQ(收.结果, 生产::按下结果::领取);
  EXPECT_EQ(收.收获->索引, 602);
  EXPECT_EQ(收.收获->数量, 3);
  EXPECT_EQ(数量(602), 3);
  EXPECT_EQ(田->据点状态, 卡牌状态::空闲);
  EXPECT_FALSE(角色->生长据点.contains(田->索引));
  角色->消耗时间(30, 0, 1);
  EXPECT_EQ(田->据点状态, 卡牌状态::空闲) << "collected once, never ready again by itself";
  EXPECT_EQ(生产::按下生产(*角色, *楼, 1, *田).结果, 生产::按下结果::开始) << "a new crop";
}

// What a running card needs survives the save encoding: its state, countdown and output, and
// the player's record of it.
TEST_F(ProductionTest, ARunningCardSurvivesTheSaveEncoding) {
  进入空楼(1);
  auto 田 = 工作台(0, 卡牌类型::种植, 1);
  生产::按下生产(*角色, *楼, 0, *田);
  角色->消耗时间(5, 0, 1);
  const auto 读回 = 深拷贝(角色);
  const auto& 卡 = *读回->据点列表.at(楼->索引)->据点内卡牌.at(0).at(田->索引);
  EXPECT_EQ(卡.据点状态, 卡牌状态::生长中);
  EXPECT_EQ(卡.生长倒计时, 19);
  EXPECT_EQ(卡.产出奖励, 3);
  EXPECT_EQ(读回->生长据点, 角色->生长据点);
  EXPECT_EQ(读回->主页类型, 1);
  EXPECT_EQ(读回->玩家所在据点索引, 楼->索引);
}

TEST_F(ProductionTest, EachProducerCountsItsOwnFieldAndGivesItsOwnItem) {
  进入空楼(1);
  struct 例 {
    int 类型;
    int 倒计时;
    int 物品;
    int 产出;
  };
  for (const 例& 例子 : {例{卡牌类型::种植, 24, 602, 3}, 例{卡牌类型::酿酒, 12, 30, 2},
                         例{卡牌类型::雨水收集, 6, 0, 4}}) {
    SCOPED_TRACE(例子.类型);
    auto 台 = 工作台(0, 例子.类型, 例子.类型 == 卡牌类型::种植 ? 1 : 0);
    生产::按下生产(*角色, *楼, 0, *台);
    EXPECT_EQ(台->生长倒计时, 例子.倒计时);
    角色->消耗时间(例子.倒计时, 0, 1);
    const int 之前 = 数量(例子.物品);
    生产::按下生产(*角色, *楼, 0, *台);
    EXPECT_EQ(数量(例子.物品), 之前 + 例子.产出);
  }
  auto 荒田 = 工作台(0, 卡牌类型::种植, 0);  // level 0 of the test table is not usable
  EXPECT_EQ(生产::按下生产(*角色, *楼, 0, *荒田).结果, 生产::按下结果::忽略);
}

// The refresh of the shown floor makes ready cards collectable and drops their records while it
// walks the others: none skipped, none twice, other floors and locations untouched.
TEST_F(ProductionTest, CountdownRefreshRemovesRecordsWithoutDisturbingTheWalk) {
  进入空楼(2);
  std::vector<std::shared_ptr<据点2>> 台;
  for (int i = 0; i < 4; ++i) 台.push_back(工作台(0, 卡牌类型::雨水收集, 0));
  auto 楼上 = 工作台(1, 卡牌类型::雨水收集, 0);
  for (auto& 卡 : 台) 生产::按下生产(*角色, *楼, 0, *卡);
  生产::按下生产(*角色, *楼, 1, *楼上);
  台[0]->生长倒计时 = 0;
  台[1]->生长倒计时 = -3;
  台[2]->生长倒计时 = 5;
  台[3]->生长倒计时 = 0;
  楼上->生长倒计时 = 0;
  const std::set<int> 无按钮{台[3]->索引};
  const auto 重绘 =
      生产::刷新倒计时(*角色, *楼, 0, [&](int 索引) { return !无按钮.contains(索引); });
  EXPECT_EQ(重绘, (std::vector<std::shared_ptr<据点2>>{台[0], 台[1], 台[2]}));
  EXPECT_EQ(台[0]->据点状态, 卡牌状态::可领取);
  EXPECT_EQ(台[1]->据点状态, 卡牌状态::可领取);
  EXPECT_EQ(台[2]->据点状态, 卡牌状态::生长中);
  EXPECT_FALSE(角色->生长据点.contains(台[0]->索引));
  EXPECT_FALSE(角色->生长据点.contains(台[1]->索引));
  EXPECT_TRUE(角色->生长据点.contains(台[2]->索引));
  EXPECT_TRUE(角色->生长据点.contains(台[3]->索引)) << "not shown: left to the player's time";
  EXPECT_TRUE(角色->生长据点.contains(楼上->索引));
  EXPECT_EQ(楼上->据点状态, 卡牌状态::生长中);
}

// Crafted items: the bench's factors times the skill bound the value, both ends included; with no
// candidate the result is item 0; the medicine bench reads the medicine skill.
TEST_F(ProductionTest, CraftingRangesAndItemZeroWhenNothingFits) {
  进入空楼(1);
  auto 武 = 工作台(0, 卡牌类型::武器台, 0);
  auto 药 = 工作台(0, 卡牌类型::药品台, 0);  // factors 0 to 2
  struct 例 {
    std::shared_ptr<据点2> 台;
    int 最小倍率, 最大倍率, 技能;
    const char* 类别;
    std::set<int> 可得;
  };
  const 例 例表[] = {
      {武, 1, 1, 12, "武器", {303}}, {武, 1, 2, 10, "武器", {301, 302, 303}},
      {武, 2, 5, 10, "武器", {0}},   {武, 1, 1, 0, "武器", {0}},
      {药, 0, 2, 0, "医疗", {401}},  {药, 0, 2, 10, "医疗", {401, 403}},
  };
  for (const 例& 例子 : 例表) {
    SCOPED_TRACE(std::to_string(例子.最小倍率) + "-" + std::to_string(例子.最大倍率) + " × " +
                 std::to_string(例子.技能));
    auto 记录 = std::make_shared<工作台等级>(*例子.台->工作台);
    记录->最小倍率 = 例子.最小倍率;
    记录->最大倍率 = 例子.最大倍率;
    例子.台->工作台 = 记录;
    std::set<int> 见过;
    for (int 次 = 0; 次 < 60; ++次) {
      auto 成品 = 生产::选择制作的道具(*例子.台, 例子.类别, 例子.技能);
      EXPECT_NE(成品, 资源::单例().道具字典.at(成品->索引)) << "a copy";
      见过.insert(成品->索引);
    }
    EXPECT_EQ(见过, 例子.可得);
  }
}

TEST_F(ProductionTest, CraftingTakesMaterialAndTimeAndTheMedicineBenchUsesMedicine) {
  进入空楼(1);
  auto 药 = 工作台(0, 卡牌类型::药品台, 0);  // time 3, material 2, factors 0 to 2
  角色->背包.at(706)->数量 = 1;
  const int 时间 = 角色->时间();
  EXPECT_FALSE(生产::制作(*角色, *药));
  EXPECT_EQ(弹条记录, std::vector<std::string>{"材料不足"});
  EXPECT_EQ(角色->时间(), 时间);

  角色->背包.at(706)->数量 = 5;
  角色->手工 = 100;
  角色->医疗 = 0;  // value 0 to 0: only the powder
  for (int 次 = 0; 次 < 2; ++次) {
    auto 成品 = 生产::制作(*角色, *药);
    ASSERT_TRUE(成品);
    EXPECT_EQ(成品->索引, 401);
  }
  EXPECT_EQ(数量(401), 2);
  EXPECT_EQ(数量(706), 1);
  EXPECT_EQ(角色->时间(), 时间 + 6);
}

TEST_F(ProductionTest, UpgradeFromNineToTenThenTheBenchIsFull) {
  进入空楼(1);
  auto 武 = 工作台(0, 卡牌类型::武器台, 9);  // upgrade 120
  角色->背包.at(705)->数量 = 119;
  EXPECT_EQ(生产::工作台升级(*角色, *武), 生产::升级结果::材料不足);
  EXPECT_EQ(弹条记录.back(), "材料不足");
  角色->背包.at(705)->数量 = 200;
  EXPECT_EQ(生产::工作台升级(*角色, *武), 生产::升级结果::成功);
  EXPECT_EQ(武->工作台, 资源::单例().工作台类型_等级_字典.at(6).at(10));
  EXPECT_EQ(武->初始等级, 10);
  EXPECT_EQ(数量(705), 80);
  EXPECT_EQ(生产::工作台升级(*角色, *武), 生产::升级结果::已满级);
  EXPECT_EQ(弹条记录.back(), "工作台已满级");
  EXPECT_EQ(数量(705), 80);

  auto 又一 = 工作台(0, 卡牌类型::武器台, 9);
  角色->研究 = 100;  // three quarters of the cost
  EXPECT_EQ(卡牌文本::升级花费(*又一, *角色), "90筑阵材料");
  角色->背包.at(705)->数量 = 90;
  EXPECT_EQ(生产::工作台升级(*角色, *又一), 生产::升级结果::成功);
  EXPECT_EQ(数量(705), 0);
}

TEST_F(ProductionTest, BenchTexts) {
  进入空楼(1);
  EXPECT_EQ(卡牌文本::介绍(*工作台(0, 卡牌类型::种植, 1), *角色),
            "等级：1\n升级：10筑阵材料\n布置时间：2月\n生长时间：24月\n产出：3普通灵气");
  EXPECT_EQ(卡牌文本::介绍(*工作台(0, 卡牌类型::武器台, 9), *角色),
            "等级：9\n升级：120筑阵材料\n制作时间：2月\n下一等级：1月\n消耗：3武器零件");
  EXPECT_EQ(卡牌文本::介绍(*工作台(0, 卡牌类型::武器台, 10), *角色),
            "等级：10\n升级：已满级\n制作时间：1月\n下一等级：已满级月\n消耗：3武器零件");
  EXPECT_EQ(卡牌文本::介绍(*工作台(0, 卡牌类型::药品台, 0), *角色),
            "等级：0\n升级：5筑阵材料\n制作时间：3月\n下一等级：2月\n消耗：2药品材料");
  EXPECT_EQ(卡牌文本::介绍(*工作台(0, 卡牌类型::酿酒, 0), *角色),
            "等级：0\n升级：5筑阵材料\n发酵时间：12月\n下一等级：10月\n消耗：4普通灵气");
  EXPECT_EQ(卡牌文本::介绍(*工作台(0, 卡牌类型::雨水收集, 0), *角色),
            "等级：0\n升级：5筑阵材料\n布置时间：1月\n采集时间：6月\n产出：4雨露");
}

}  // namespace
