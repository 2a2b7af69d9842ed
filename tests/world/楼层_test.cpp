// Inside a location: the floors and their stairs, searching, beds, survivors, item piles and the
// clean-ups of a floor after a battle.
#include <gtest/gtest.h>

#include <vector>

#include "tests/world/楼层夹具.h"
#include "world/卡牌文本.h"
#include "world/卡牌行动.h"
#include "world/搜索.h"

namespace {

using FloorTest = 楼层夹具;

TEST_F(FloorTest, EnteringStartsOnFloorZeroAndLeavingForgetsTheFloor) {
  进入空楼(4);
  EXPECT_EQ(角色->主页类型, 1);
  EXPECT_EQ(角色->玩家所在据点索引, 楼->索引);
  EXPECT_EQ(楼->已探索层数, 1) << "the first floor counts as seen";
  EXPECT_EQ(楼层::标题(*楼), "试楼(第1层/共4层)");

  // 已探索层数 is a count while 当前探索层数 is an index from 0. Two steps down from floor 0 reach index 2,
  // which makes three floors seen and a title that says floor 3.
  EXPECT_TRUE(楼层::去往下层(*楼));
  EXPECT_TRUE(楼层::去往下层(*楼));
  EXPECT_EQ(楼->已探索层数, 3);
  EXPECT_EQ(楼层::标题(*楼), "试楼(第3层/共4层)");
  EXPECT_TRUE(楼层::去往上层(*楼));
  EXPECT_TRUE(楼层::去往下层(*楼));
  EXPECT_EQ(楼->已探索层数, 3) << "a floor seen before counts once";
  EXPECT_TRUE(楼层::去往下层(*楼));
  EXPECT_FALSE(楼层::去往下层(*楼)) << "no floor below the last";
  EXPECT_EQ(楼->当前探索层数, 3);
  EXPECT_EQ(楼->已探索层数, 4);

  楼层::离开据点(*角色);
  EXPECT_EQ(角色->主页类型, 0);
  EXPECT_EQ(楼->当前探索层数, 0);
  // Leaving has already put the floor back to 0, so it is set to 2 by hand; otherwise the check
  // after entering would pass even if entering reset nothing.
  楼->当前探索层数 = 2;
  楼层::进入据点(*角色, *楼);
  EXPECT_EQ(楼->当前探索层数, 0) << "entering always starts at the entrance";

  楼->当前探索层数 = 9;  // a stored floor the building does not have
  EXPECT_EQ(楼层::打开(*楼), 0);
}

TEST_F(FloorTest, ZombiesOnTheFloorBlockBothStairs) {
  进入空楼(3);
  丧尸(0, 0.1f);
  丧尸(1, 0.1f);
  auto 入口 = 楼层::楼梯状态(*楼);
  EXPECT_TRUE(入口.返回据点);
  EXPECT_FALSE(入口.去往下层);
  // The entrance has no floor above it, so this is false with or without zombies. What the zombie
  // changes here is the way down, while the way out stays open.
  EXPECT_FALSE(入口.去往上层);
  EXPECT_FALSE(楼层::去往下层(*楼));
  // Clears the current floor alone: the zombie put on floor 1 is still there after the step down
  // and blocks both of that floor's stairs.
  楼层::移除丧尸卡牌(*角色);
  EXPECT_TRUE(楼层::去往下层(*楼));
  auto 中层 = 楼层::楼梯状态(*楼);
  EXPECT_FALSE(中层.返回据点) << "leaving only from the entrance floor";
  EXPECT_FALSE(中层.去往下层);
  EXPECT_FALSE(中层.去往上层);
  层(1).clear();
  中层 = 楼层::楼梯状态(*楼);
  EXPECT_TRUE(中层.去往下层);
  EXPECT_TRUE(中层.去往上层);
}

// Why each stair button is dimmed, exactly when the stairs refuse it.
TEST_F(FloorTest, EachRefusedStairSaysWhy) {
  using enum 楼层::楼梯受阻;
  using 往 = 楼层::去向;
  进入空楼(3);
  struct 例 {
    int 层;
    bool 丧尸;
    楼层::楼梯受阻 返回, 下, 上;
  };
  // Floor 0 is the top and floor 2 the bottom. A stair that leads nowhere is explained by that
  // before any zombie is mentioned: on floor 0 with a zombie, going up still answers 最顶层, while
  // going down answers 有丧尸. Returning depends on the floor alone, so a zombie at the entrance
  // leaves it at 无.
  for (const 例 c : {例{0, false, 无, 无, 最顶层}, 例{0, true, 无, 有丧尸, 最顶层},
                     例{1, false, 不在入口, 无, 无}, 例{1, true, 不在入口, 有丧尸, 有丧尸},
                     例{2, false, 不在入口, 最底层, 无}}) {
    SCOPED_TRACE(std::to_string(c.层) + (c.丧尸 ? " with zombies" : ""));
    // The building is shared by all rows, so the zombie of an earlier row has to go before the
    // next one is set up.
    for (int 层号 = 0; 层号 < 3; ++层号) 层(层号).clear();
    if (c.丧尸) 丧尸(c.层, 0.1f);
    楼->当前探索层数 = c.层;
    const auto 梯 = 楼层::楼梯状态(*楼);
    EXPECT_EQ(楼层::楼梯受阻原因(*楼, 往::返回据点), c.返回);
    EXPECT_EQ(楼层::楼梯受阻原因(*楼, 往::去往下层), c.下);
    EXPECT_EQ(楼层::楼梯受阻原因(*楼, 往::去往上层), c.上);
    // The button states and the reasons come from two separate calls and must agree: a stair is
    // open exactly when its reason is 无.
    EXPECT_EQ(梯.返回据点, c.返回 == 无);
    EXPECT_EQ(梯.去往下层, c.下 == 无);
    EXPECT_EQ(梯.去往上层, c.上 == 无);
  }
}

TEST_F(FloorTest, ACabinetWithOneItemLeftIsSearchedOnceAndGoes) {
  进入空楼(1);
  // One item at 2 units a search. Ten searches are asked for, but the first empties the cabinet,
  // so just 2 units pass and the stop is 搜空 rather than 完成.
  auto 柜 = 柜子(0, 1, 2);
  const int 时间 = 角色->时间();
  const auto 结果 = 搜索::搜索物资(*角色, 层(0), 柜, 10);
  EXPECT_EQ(结果.停止, 搜索::停止原因::搜空);
  ASSERT_EQ(结果.收获.size(), 1u);
  EXPECT_EQ(角色->时间(), 时间 + 2);
  EXPECT_FALSE(层(0).contains(柜->索引));
  EXPECT_EQ(数量(结果.收获[0]->索引), 结果.收获[0]->数量);
}

TEST_F(FloorTest, TenSearchesCostTenTimesTheSearchTime) {
  进入空楼(1);
  // Twenty items outlast the ten searches, so the stop is 完成. Ten searches at 2 units take 20
  // units of time, which as work lower energy from 100 to 80, and 10 items stay in the cabinet.
  auto 柜 = 柜子(0, 20, 2);
  const int 时间 = 角色->时间();
  const auto 结果 = 搜索::搜索物资(*角色, 层(0), 柜, 10);
  EXPECT_EQ(结果.停止, 搜索::停止原因::完成);
  EXPECT_EQ(结果.收获.size(), 10u);
  EXPECT_EQ(角色->时间(), 时间 + 20);
  EXPECT_EQ(角色->疲劳(), 80);
  EXPECT_EQ(柜->个数, 10);
  int 找到 = 0;
  for (const auto& 物品 : 结果.收获) {
    EXPECT_TRUE(物品->索引 == 1 || 物品->索引 == 2);
    找到 += 物品->数量;
  }
  EXPECT_EQ(数量(1) + 数量(2), 找到);
}

// An alert ends the search before its step spends anything; the steps before keep their finds and
// the cabinet keeps what is left.
TEST_F(FloorTest, AnAlertStopsTheSearchAndKeepsEarlierFinds) {
  进入空楼(1);
  丧尸(0, 0.3f);
  int 中途惊动 = 0;
  int 立即惊动 = 0;
  // With a 0.3 chance at each step, a run is alerted at once about 30% of the time and gets
  // through all ten steps about 3% of the time (0.7 to the tenth power). Sixty runs therefore make
  // it practically certain that both kinds of alert counted below occur.
  for (int 次 = 0; 次 < 60; ++次) {
    auto 柜 = 柜子(0, 100, 2);
    const int 时间 = 角色->时间();
    const int 之前 = 数量(1) + 数量(2);
    const auto 结果 = 搜索::搜索物资(*角色, 层(0), 柜, 10);
    const int 步数 = static_cast<int>(结果.收获.size());
    // The cabinet holds 100 and the load is emptied after each run, so an alert is the one thing
    // that can cut a run short of ten finds.
    EXPECT_EQ(结果.停止 == 搜索::停止原因::惊动丧尸, 步数 < 10);
    EXPECT_EQ(角色->时间(), 时间 + 2 * 步数);
    EXPECT_EQ(柜->个数, 100 - 步数);
    EXPECT_EQ(数量(1) + 数量(2), 之前 + 步数) << "exploration 0 finds one at a time";
    EXPECT_TRUE(层(0).contains(柜->索引));
    中途惊动 += 步数 > 0 && 步数 < 10;
    立即惊动 += 步数 == 0;
    层(0).erase(柜->索引);
    // A run can take 20 units. Without this refill, sixty runs would empty the meters and the
    // deficit would then come out of life.
    角色->_饥饿 = 角色->_水分 = 角色->_疲劳 = 100;
    角色->背包.at(1)->数量 = 角色->背包.at(2)->数量 = 0;  // stay below the load limit
  }
  EXPECT_GT(中途惊动, 0);
  EXPECT_GT(立即惊动, 0);

  // A sure alert: nothing is spent at all.
  丧尸(0, 1.0f);
  auto 柜 = 柜子(0, 5, 2);
  const int 时间 = 角色->时间();
  EXPECT_EQ(搜索::搜索物资(*角色, 层(0), 柜, 1).停止, 搜索::停止原因::惊动丧尸);
  EXPECT_EQ(角色->时间(), 时间);
  EXPECT_EQ(柜->个数, 5);
}

TEST_F(FloorTest, OverTheLoadLimitNothingIsSearched) {
  进入空楼(1);
  auto 柜 = 柜子(0, 5, 1);
  // Puts the load far over the limit. The check comes before the first step, so no time passes,
  // and the message appears once although ten searches were asked for.
  角色->背包.at(704)->数量 = 1000;
  const int 时间 = 角色->时间();
  const auto 结果 = 搜索::搜索物资(*角色, 层(0), 柜, 10);
  EXPECT_EQ(结果.停止, 搜索::停止原因::负重已满);
  EXPECT_TRUE(结果.收获.empty());
  EXPECT_EQ(角色->时间(), 时间);
  EXPECT_EQ(弹条记录, std::vector<std::string>{"负重已满"});
}

TEST_F(FloorTest, BedRestRaisesEnergyByItsRate) {
  进入空楼(1);
  auto 床 = 放(0, 卡(卡牌类型::床));
  // Ten units at rate 3 add 30 and bring 50 to 80. That stays below the maximum of 100, so the
  // clamp on reading cannot hide a wrong rate.
  床->休息倍率 = 3;
  角色->_疲劳 = 50;
  const int 时间 = 角色->时间();
  卡牌行动::休息(*角色, *床, 10);
  EXPECT_EQ(角色->时间(), 时间 + 10);
  EXPECT_EQ(角色->疲劳(), 80);
  EXPECT_TRUE(层(0).contains(床->索引)) << "a bed is not used up";
}

TEST_F(FloorTest, TradeNeedsReputationZeroAndAFriendLeavesTheFloor) {
  进入空楼(1);
  auto 人 = 放(0, std::make_shared<据点2>(2));
  // -1 is the first value below the limit, so together with the 0 tried next it fixes the
  // boundary. The message count staying at 1 afterwards shows that an allowed trade says nothing.
  角色->声望 = -1;
  EXPECT_FALSE(卡牌行动::可以交易(*角色, *人));
  EXPECT_EQ(弹条记录, std::vector<std::string>{"你的声望过低," + 人->npc->名称 + "拒绝和你交易"});
  角色->声望 = 0;
  EXPECT_TRUE(卡牌行动::可以交易(*角色, *人));
  EXPECT_EQ(弹条记录.size(), 1u);

  卡牌行动::结交npc(*角色, 层(0), 人);
  // The friend list is keyed by the survivor's own index, not by the card's, and takes over the
  // same object the card held.
  EXPECT_EQ(角色->npc列表.at(人->npc->索引), 人->npc);
  EXPECT_FALSE(层(0).contains(人->索引));
  EXPECT_EQ(弹条记录.back(), 人->npc->名称 + "已出现在你的好友列表中");
}

TEST_F(FloorTest, ItemsPutDownMergeAndArePickedUpOneOrAll) {
  进入空楼(2);
  // Keeps the announced cards rather than a count, so the check can tell that the second drop
  // announces the existing pile again and not a new card.
  struct 记录 {
    std::vector<std::shared_ptr<据点2>> 牌;
    void 显示(std::shared_ptr<据点2> 新牌) { 牌.push_back(新牌); }
  } 显示;
  事件::单例().添加监听事件(事件名::更新道具牌, 监听(&显示, &记录::显示));
  const auto& 灵果 = *资源::单例().道具字典.at(2);
  auto 堆 = 卡牌行动::放下物品(*角色, 灵果, 2);
  ASSERT_TRUE(堆);
  EXPECT_EQ(堆->类型, 卡牌类型::丢弃物品);
  EXPECT_EQ(堆->名字, "灵果");
  EXPECT_EQ(卡牌行动::放下物品(*角色, 灵果, 3), 堆) << "the same item goes onto the same pile";
  EXPECT_EQ(堆->d->数量, 5);
  EXPECT_EQ(层(0).size(), 1u);
  EXPECT_EQ(显示.牌, (std::vector<std::shared_ptr<据点2>>{堆, 堆}));
  EXPECT_EQ(资源::单例().道具字典.at(2)->数量, 0) << "the table's record is not the pile";
  EXPECT_EQ(卡牌文本::介绍(*堆, *角色), "数量：5");

  const auto 一个 = 卡牌行动::拾取一个(*角色, 层(0), 堆);
  EXPECT_EQ(一个->数量, 1);
  // The backpack held none of this item while five were put down, so 放下物品 does not deduct from it;
  // otherwise the number here would not be 1.
  EXPECT_EQ(数量(2), 1);
  EXPECT_EQ(堆->d->数量, 4);
  const auto 全部 = 卡牌行动::全部拾取(*角色, 层(0), 堆);
  EXPECT_EQ(全部->数量, 4);
  EXPECT_EQ(数量(2), 5);
  EXPECT_TRUE(层(0).empty());

  auto 单个 = 卡牌行动::放下物品(*角色, 灵果, 1);
  卡牌行动::拾取一个(*角色, 层(0), 单个);
  EXPECT_TRUE(层(0).empty()) << "the last item takes the pile with it";

  楼层::去往下层(*楼);
  EXPECT_TRUE(卡牌行动::放下物品(*角色, 灵果, 1));
  EXPECT_EQ(层(1).size(), 1u) << "items go onto the floor the player stands on";
  EXPECT_FALSE(卡牌行动::放下物品(*角色, 灵果, 0));
  楼层::离开据点(*角色);
  EXPECT_FALSE(卡牌行动::放下物品(*角色, 灵果, 1)) << "outside there is no floor";
}

TEST_F(FloorTest, CleanUpsAfterABattleRemoveTheirCardsOnly) {
  进入空楼(1);
  auto 活人 = 放(0, std::make_shared<据点2>(1));
  auto 死人 = 放(0, std::make_shared<据点2>(1));
  死人->npc->血量 = 0;
  auto 妖 = 丧尸(0, 0);
  auto 柜 = 柜子(0, 3, 1);
  // 血量 at 0 is what makes a survivor count as dead here. The call returns the indices of the
  // removed cards, not those of the survivors on them.
  EXPECT_EQ(楼层::清理npc(*角色), std::vector<int>{死人->索引});
  EXPECT_EQ(楼层::移除丧尸卡牌(*角色), std::vector<int>{妖->索引});
  楼层::离开据点(*角色);
  EXPECT_TRUE(楼层::移除当前层全部npc(*角色).empty()) << "only while inside";
  // The floor keeps its cards while the player is outside, so 活人 is still there to be removed.
  楼层::进入据点(*角色, *楼);
  EXPECT_EQ(楼层::移除当前层全部npc(*角色), std::vector<int>{活人->索引});
  EXPECT_EQ(层(0).size(), 1u);
  EXPECT_TRUE(层(0).contains(柜->索引));
}

TEST_F(FloorTest, CardTextsByKind) {
  进入空楼(1);
  auto 柜 = 柜子(0, 3, 2);
  EXPECT_EQ(卡牌文本::介绍(*柜, *角色), "搜索：2月\n数量：3");
  auto 妖 = 丧尸(0, 0.125f);
  妖->个数 = 2;
  // 0.125 is exact in binary, which makes 12.5% a true tie: the 13 fixes that halves are rounded
  // up, where rounding to even would give 12.
  EXPECT_EQ(卡牌文本::介绍(*妖, *角色), "等阶：\n数量：2\n惊动概率：13%");
  auto 床 = 卡(卡牌类型::床);
  床->休息倍率 = 3;
  EXPECT_EQ(卡牌文本::介绍(*床, *角色), "休息倍率：3");
  auto 人 = std::make_shared<据点2>(1);
  人->npc->好感(30);
  const auto& 他 = *人->npc;
  // A survivor may lack a weapon, armour or a liking; the label then stays with nothing after it.
  EXPECT_EQ(卡牌文本::介绍(*人, *角色), "等级：" + std::to_string(他.等级) + "\n武器：" +
                                            (他.武器 ? 他.武器->名字 : "") + "\n防具：" +
                                            (他.防具 ? 他.防具->名字 : "") + "\n好感：30\n喜好：" +
                                            (他.喜好 ? 他.喜好->名字 : ""));
  EXPECT_EQ(卡牌文本::介绍(*卡(12), *角色), "");
}

}  // namespace
