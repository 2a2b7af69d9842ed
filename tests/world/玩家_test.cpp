/*
 * Follows a character through passing time, changing life and meters, levels, friends, exploration
 * and load. Many tests write the stored fields directly to reach an edge, then call one method and
 * compare what is stored with what the getters return. 消耗时间 is the centre: one call moves the
 * clock and the meters, runs the countdowns of friends and production, sends events and asks for a
 * save, so several tests approach it from different sides. The fixture supplies the tables and
 * records the events, messages, saves and defeat panels.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <tuple>

#include "core/ui/面板.h"
#include "engine/core/object.h"
#include "tests/world/世界夹具.h"
#include "world/saves/存档.h"
#include "world/saves/深拷贝.h"
#include "world/据点类型.h"
#include "world/数据错误.h"

namespace {

using PlayerTest = 世界夹具;

// The same object goes into the friend list and, for a party member, into the party list as well.
// Membership is held in two places, the flag on the survivor and the entry in 参战npc, and both have
// to be set together.
std::shared_ptr<npc> 好友(玩家& 角色, int 好感, bool 参战, int 离队倒计时 = 0) {
  auto 人 = std::make_shared<npc>(2);
  人->好感(好感);
  角色.npc列表.insert(人->索引, 人);
  if (参战) {
    人->在队伍里 = true;
    人->离队倒计时 = 离队倒计时;
    角色.参战npc.insert(人->索引, 人);
  }
  return 人;
}

TEST_F(PlayerTest, NewCharacterStartingValues) {
  auto 角色 = 新角色();
  EXPECT_EQ(角色->生命(), 100);
  EXPECT_EQ(角色->饥饿上限, 100);
  EXPECT_EQ(角色->等级->索引, 0);
  EXPECT_EQ(角色->分配点, 5);
  EXPECT_EQ(角色->武器, 301);
  EXPECT_EQ(角色->防具, 501);
  EXPECT_EQ(角色->解锁地图数量, 2);
  EXPECT_EQ(角色->扣npc好感度倒计时, 24);
  EXPECT_EQ(角色->npc背包刷新倒计时, 240);
  // The backpack has an entry for every item of the table, even at amount 0, which is why code can
  // use at() with any item index without asking first.
  ASSERT_EQ(角色->背包.size(), 资源::单例().道具字典.size());
  for (auto& [索引, 物品] : 角色->背包) {
    EXPECT_EQ(物品->数量, 0);
    EXPECT_NE(物品, 资源::单例().道具字典.at(索引)) << "the backpack holds private copies";
  }
  // Exploring writes its progress into the map, so the character needs a copy of its own.
  EXPECT_NE(角色->所在地图, 资源::单例().地图字典.at(0));
  // The home is the first location and is not counted as explored.
  ASSERT_FALSE(角色->据点列表.empty());
  const auto& 家 = 角色->据点列表.begin()->second;
  EXPECT_EQ(家->类型, 0);
  EXPECT_EQ(家->名称, "洞府");
  EXPECT_EQ(static_cast<int>(角色->据点列表.size()) - 1, 角色->所在地图->当前探索度);
  EXPECT_EQ(角色->时间文本(), "0年0月");
}

TEST_F(PlayerTest, MeterDeficitGoesToLifeBeforeTheMeterRedraws) {
  auto 角色 = 新角色();
  // Ten units cost 20 food. From 15 that leaves a deficit of 5, which life pays: 100 becomes 95
  // and the meter stops at 0.
  角色->_饥饿 = 15;
  角色->消耗时间(10, 1, 1);
  EXPECT_EQ(角色->饥饿(), 0);
  EXPECT_EQ(角色->_饥饿, 0);
  EXPECT_EQ(角色->生命(), 95);
  EXPECT_EQ(角色->水分(), 80);
  EXPECT_EQ(角色->疲劳(), 90);
  EXPECT_EQ(角色->时间(), 10);
  // The order matters: life is announced before the food meter whose deficit lowered it, and
  // energy comes last, after 检测时间消耗.
  const std::vector<std::string> 预期{"更新时间UI", "更新生命UI",   "更新饥饿UI",
                                      "更新水分UI", "检测时间消耗", "更新疲劳UI"};
  EXPECT_EQ(事件记录, 预期);
  EXPECT_EQ(保存次数, 1);
}

TEST_F(PlayerTest, EnergyDeficitAndRestOverTheMaximum) {
  auto 角色 = 新角色();
  角色->_疲劳 = 3;
  // The setter takes the new value, not a change. The -5 itself is the deficit charged to life,
  // and the 3 stored before plays no part.
  角色->疲劳(-5);
  EXPECT_EQ(角色->_疲劳, 0);
  EXPECT_EQ(角色->生命(), 95);

  角色->_疲劳 = 95;
  角色->消耗时间(10, 0, 1);
  // Resting stores the full 95 + 10; the maximum is applied on reading.
  EXPECT_EQ(角色->_疲劳, 105);
  EXPECT_EQ(角色->疲劳(), 100);

  // A bed card rests at its own rate.
  角色->_疲劳 = 10;
  角色->消耗时间(1, 0, 2);
  EXPECT_EQ(角色->疲劳(), 12);

  // Both resting and working start from the meter as read, not from what is stored above it.
  for (auto [存, 工作, 之后] :
       std::vector<std::tuple<int, int, int>>{{150, 0, 101}, {150, 1, 99}}) {
    // 150 is read as 100, so one unit of rest gives 101 and one of work 99. Starting from the
    // stored value would give 151 and 149.
    角色->_疲劳 = 存;
    角色->消耗时间(1, 工作, 1);
    EXPECT_EQ(角色->_疲劳, 之后) << "stored " << 存 << ", work flag " << 工作;
  }
}

TEST_F(PlayerTest, LifeIsStoredUnclampedAndReadClamped) {
  auto 角色 = 新角色();
  角色->生命(130);
  EXPECT_EQ(角色->_生命, 130);
  EXPECT_EQ(角色->生命(), 100);
  角色->生命(-20);
  EXPECT_EQ(角色->_生命, -20);
  EXPECT_EQ(角色->生命(), 0);
}

TEST_F(PlayerTest, TwoDropsToZeroOpenOneDefeat) {
  auto 角色 = 新角色();
  角色->生命(0);
  // 失败 is already set by the first drop, and while it stays set a further drop changes life
  // without opening another panel.
  角色->生命(-3);
  EXPECT_EQ(失败面板数, 1);
  EXPECT_TRUE(资源::单例().失败);
  // Once the defeat panel has cleared the flag, the next fall opens a new one.
  资源::单例().失败 = false;
  // Food cannot go below 0, so the 200 missing are charged to life, which ends the game again by
  // way of the meter.
  角色->饥饿(-200);
  EXPECT_EQ(失败面板数, 2);
}

TEST_F(PlayerTest, SpendingTimeWritesTheSaveFileWithTheSameIdentities) {
  auto 角色 = 新角色();
  存档::安装();
  角色->消耗时间(3, 1, 1);
  engine::Engine::current().Tick();  // the save is taken at the end of the frame
  // The file is written apart from the frame, so reading it before this wait could find it missing
  // or incomplete.
  存档::单例().等待写完();
  ASSERT_TRUE(std::filesystem::exists(数据目录() / "cd.txt"));
  auto 读回 = 存档::单例().读取存档文件("cd.txt");
  ASSERT_TRUE(读回);
  auto 读回角色 = 读回->玩家();
  ASSERT_TRUE(读回角色);
  EXPECT_EQ(读回角色->时间(), 3);
  // Places are referred to by index elsewhere, as in 玩家所在据点索引 and 生长据点, so loading must not hand
  // out new ones.
  std::vector<int> 原号, 新号;
  for (auto& [索引, 地点] : 角色->据点列表) 原号.push_back(地点->索引);
  for (auto& [索引, 地点] : 读回角色->据点列表) 新号.push_back(地点->索引);
  EXPECT_EQ(新号, 原号);
}

TEST_F(PlayerTest, DefeatWithoutAnInstalledOpenerOnlyChangesState) {
  auto 角色 = 新角色();
  // Both hooks are left empty. Falling to zero must still set 失败, and spending time must still
  // work, so world code has to test a hook before calling it.
  世界钩子::打开失败面板 = nullptr;
  世界钩子::保存存档 = nullptr;
  角色->生命(0);
  角色->消耗时间(1, 1, 1);
  EXPECT_TRUE(资源::单例().失败);
  EXPECT_EQ(失败面板数, 0);
}

TEST_F(PlayerTest, OneExperienceAssignmentGainsSeveralLevels) {
  auto 角色 = 新角色();
  // Rows need 10, 20 and 30: 60 reaches the row of level 100 with nothing left over.
  角色->强化点(60);
  // 60 - 10 - 20 - 30 leaves 0. The three rows are applied one after another, each with its own
  // message and point.
  EXPECT_EQ(角色->等级->索引, 3);
  EXPECT_EQ(角色->等级->等级, 100);
  EXPECT_EQ(角色->强化点(), 0);
  EXPECT_EQ(弹条记录, std::vector<std::string>(3, "恭喜你升级啦"));
  EXPECT_EQ(角色->分配点, 5 + 1 + 1 + 1);
  EXPECT_EQ(角色->生命上限, 120);
  EXPECT_EQ(角色->生命(), 120);
  EXPECT_EQ(角色->饥饿上限, 120);
  EXPECT_EQ(角色->等级, 资源::单例().主角等级字典.at(3)) << "the level is the table's own row";

  弹条记录.clear();
  角色->强化点(1000);
  // At level 100 there is nothing more to gain, and the points are kept instead of being dropped.
  EXPECT_EQ(角色->等级->索引, 3);
  EXPECT_EQ(角色->强化点(), 1000);
  EXPECT_TRUE(弹条记录.empty());
}

TEST_F(PlayerTest, ALevelRowClampsEachMeterBeforeAddingItsIncrease) {
  auto 角色 = 新角色();
  // Row 1 raises every maximum from 100 to 110 and every meter by 10.
  for (auto [存, 之后] : std::vector<std::pair<int, int>>{{130, 120}, {50, 60}, {-5, 10}}) {
    // The maximum rises before the clamp. A stored 130 is cut to the new maximum of 110 and then
    // gains 10, ending at 120, above that maximum. A stored -5 is first lifted to 0 and ends at
    // 10. The maxima are put back to 100 here because the pass before raised them.
    角色->生命上限 = 角色->疲劳上限 = 角色->饥饿上限 = 角色->水分上限 = 100;
    角色->_生命 = 角色->_疲劳 = 角色->_饥饿 = 角色->_水分 = 存;
    const int 点数 = 角色->分配点;
    EXPECT_EQ(角色->更新主角等级(1), 资源::单例().主角等级字典.at(1));
    EXPECT_EQ(角色->分配点, 点数 + 1);
    for (int* 值 : {&角色->_生命, &角色->_疲劳, &角色->_饥饿, &角色->_水分}) {
      EXPECT_EQ(*值, 之后) << "stored " << 存;
    }
    EXPECT_EQ(角色->水分上限, 110);
  }
}

TEST_F(PlayerTest, SpendingAPointTakesCreationPointsFirst) {
  auto 角色 = 新角色();
  角色->通用点 = 1;
  角色->分配点 = 1;
  // The argument is not stored: a call takes one point, whatever number is passed. With two points
  // available, passing 0 still leaves one.
  角色->可用强化点(0);
  EXPECT_EQ(角色->通用点, 0);
  EXPECT_EQ(角色->分配点, 1);
  角色->可用强化点(0);
  // With no point left the call changes nothing, so neither count drops below zero.
  角色->可用强化点(0);
  EXPECT_EQ(角色->可用强化点(), 0);
  EXPECT_EQ(角色->分配点, 0);
}

TEST_F(PlayerTest, TimeText) {
  auto 角色 = 新角色();
  for (auto [时间, 文本] : std::vector<std::pair<int, std::string>>{
           {0, "0年0月"}, {11, "0年11月"}, {12, "1年0月"}, {25, "2年1月"}}) {
    // Twelve units make a year: 25 is 2 × 12 + 1, so 2年1月.
    角色->时间(时间);
    EXPECT_EQ(角色->时间文本(), 文本);
  }
}

TEST_F(PlayerTest, FavourDecaysOncePerCallAndFriendsAtZeroLeave) {
  auto 角色 = 新角色();
  auto 甲 = 好友(*角色, 5, false);
  auto 乙 = 好友(*角色, 1, false);
  auto 丙 = 好友(*角色, 130, false);
  角色->消耗时间(30, 1, 1);
  EXPECT_EQ(甲->好感(), 4);
  EXPECT_EQ(丙->好感(), 99) << "the decay works on the clamped value";
  EXPECT_FALSE(角色->npc列表.contains(乙->索引));
  EXPECT_EQ(角色->扣npc好感度倒计时, 24) << "the overshoot is dropped";
  // The 30 units passed the interval of 24 by 6. Had those 6 been carried over, the next decay
  // would be due after 18 units and these 23 would trigger it.
  角色->消耗时间(23, 0, 1);
  EXPECT_EQ(甲->好感(), 4);
}

TEST_F(PlayerTest, FavourDecayIntervalFollowsReputation) {
  auto 角色 = 新角色();
  // The negative rows fit 24 times the whole-number quotient 1000 / (1000 + reputation): -600
  // gives 1000 / 400 = 2 and so 48, -900 gives 10 and so 240, -2000 gives -1 and so -24. At -1000
  // that divisor would be zero, and the interval is the plain 24, as it is for reputations of 0
  // and above.
  for (auto [声望, 间隔] : std::vector<std::pair<int, int>>{
           {0, 24}, {5000, 24}, {-600, 48}, {-900, 240}, {-1000, 24}, {-2000, -24}}) {
    角色->声望 = 声望;
    角色->计算npc好感度倒计时();
    EXPECT_EQ(角色->扣npc好感度倒计时, 间隔) << "reputation " << 声望;
  }
}

TEST_F(PlayerTest, SurvivorBackpacksRefillEvery240Units) {
  auto 角色 = 新角色();
  auto 甲 = 好友(*角色, 100, false);
  // Emptied so that whatever is found later must come from the refill. The 239 units show that it
  // does not come one unit early.
  for (auto& [索引, 物品] : 甲->背包) 物品->数量 = 0;
  角色->消耗时间(239, 0, 0);
  EXPECT_EQ(甲->背包.at(1)->数量 + 甲->背包.at(2)->数量 + 甲->背包.at(301)->数量, 0);
  角色->消耗时间(1, 0, 0);
  int 总数 = 0;
  for (auto& [索引, 物品] : 甲->背包) 总数 += 物品->数量;
  EXPECT_GE(总数, 30);
  EXPECT_LE(总数, 50);
  EXPECT_EQ(角色->npc背包刷新倒计时, 240);
}

TEST_F(PlayerTest, PartyMembersLeaveWhenTheirCountdownEnds) {
  auto 角色 = 新角色();
  auto 走 = 好友(*角色, 100, true, 5);
  auto 留 = 好友(*角色, 100, true, 10);
  // Reaching exactly 0 is enough to leave: 走 goes from 5 to 0, while 留 goes from 10 to 5 and
  // stays.
  角色->消耗时间(5, 1, 1);
  EXPECT_FALSE(走->在队伍里);
  EXPECT_FALSE(角色->参战npc.contains(走->索引));
  EXPECT_TRUE(角色->npc列表.contains(走->索引)) << "leaving the party keeps the friend";
  EXPECT_TRUE(留->在队伍里);
  EXPECT_EQ(留->离队倒计时, 5);
}

TEST_F(PlayerTest, AFriendDroppedByTheDecayLeavesThePartyToo) {
  auto 角色 = 新角色();
  // The party countdown of 100 is far from over after 24 units, so it is the favour falling from 1
  // to 0 that removes the survivor from both lists.
  auto 人 = 好友(*角色, 1, true, 100);
  角色->消耗时间(24, 1, 1);
  EXPECT_FALSE(角色->npc列表.contains(人->索引));
  EXPECT_FALSE(角色->参战npc.contains(人->索引));
  EXPECT_FALSE(人->在队伍里);
}

TEST_F(PlayerTest, ProductionCountdownsRunAndStaleEntriesGo) {
  auto 角色 = 新角色();
  auto 家 = 角色->据点列表.begin()->second;
  std::shared_ptr<据点2> 药圃;
  for (auto& [索引, 卡] : 家->据点内卡牌.at(0)) {
    if (卡->类型 == 4) 药圃 = 卡;
  }
  ASSERT_TRUE(药圃);
  // State 1 is growing and 2 is ready to collect. The countdown of 3 stands at 1 after two units,
  // and the third unit turns the state to 2.
  药圃->据点状态 = 1;
  药圃->生长倒计时 = 3;
  // The key is the card's index; the pair names the floor and the place where the card is to be
  // found.
  角色->生长据点.insert(药圃->索引, {0, 家->索引});
  角色->生长据点.insert(-1, {0, -1});  // a location the player has left

  角色->消耗时间(2, 1, 1);
  EXPECT_EQ(药圃->据点状态, 1);
  角色->消耗时间(1, 1, 1);
  EXPECT_EQ(药圃->据点状态, 2);
  EXPECT_TRUE(角色->生长据点.contains(药圃->索引)) << "kept until collected";
  EXPECT_FALSE(角色->生长据点.contains(-1));
  EXPECT_EQ(时间消耗记录, (std::vector<int>{2, 1})) << "the units spent, after the countdowns";
}

TEST_F(PlayerTest, ExplorationAtFullCapacityAddsNothing) {
  auto 角色 = 新角色();
  角色->所在地图->当前探索度 = 角色->所在地图->探索度;
  const auto 之前 = 角色->据点列表.size();
  for (int i = 0; i < 300; ++i) 角色->更新地图据点数据();
  EXPECT_EQ(角色->据点列表.size(), 之前);
  EXPECT_EQ(角色->所在地图->当前探索度, 角色->所在地图->探索度);
}

TEST_F(PlayerTest, ExploringFillsTheMapToItsCapacity) {
  auto 角色 = 新角色();
  std::set<int> 领主;
  for (int i = 0; i < 500; ++i) 角色->更新地图据点数据();
  EXPECT_EQ(角色->所在地图->当前探索度, 5);
  EXPECT_EQ(角色->据点列表.size(), 6u);
  EXPECT_EQ(资源::单例().地图字典.at(0)->当前探索度, 0) << "the table's map is never changed";
  for (auto& [索引, 地点] : 角色->据点列表) {
    EXPECT_EQ(索引, 地点->索引);
    if (地点->类型 == 2) {
      // A vehicle waiting on the map is the table's own record, so nothing may be changed through
      // the place.
      EXPECT_EQ(地点->d, 资源::单例().道具字典.at(地点->d->索引));
    }
    if (地点->类型 == 4) 领主.insert(地点->领主索引);
  }
  if (!领主.empty()) {
    EXPECT_TRUE(角色->所在地图->领主索引列表.empty());
    EXPECT_EQ(角色->所在地图->已出现领主, std::vector<std::int32_t>{9});
  }
}

// The last places of a map are kept for its lords still to appear: a map never fills up before
// its lords came (its next map could never be unlocked then).
TEST_F(PlayerTest, TheLastPlacesOfAMapAreKeptForItsLords) {
  auto 角色 = 新角色();
  auto& 地图 = *角色->所在地图;
  地图.领主索引列表 = {9};
  地图.已出现领主.clear();
  // One place is free and one lord is still to come, so the 300 rolls must turn down every other
  // kind of find until the lord takes it.
  地图.当前探索度 = 地图.探索度 - 1;
  const auto 之前 = 角色->据点列表.size();
  for (int i = 0; i < 300; ++i) 角色->更新地图据点数据();
  ASSERT_EQ(角色->据点列表.size(), 之前 + 1);
  const auto& 最后 = std::prev(角色->据点列表.end())->second;
  EXPECT_EQ(最后->类型, 据点类型::领主尸潮);
  EXPECT_EQ(最后->领主索引, 9);
  EXPECT_EQ(地图.当前探索度, 地图.探索度);
}

TEST_F(PlayerTest, BuildingRollWalksTheRunningSumOfSpawnProbabilities) {
  struct 情形 {
    float 甲, 乙;
    bool 每次都有;
  };
  // At 0.5 and 0.5 the running sum is 0.5, then 1.0: a roll of 0.7 passes the first rule and takes
  // the second, so no roll is left without a building. At 0 and 0 the sum never rises and no roll
  // finds one.
  for (auto [甲, 乙, 每次都有] : {情形{0.5f, 0.5f, true}, 情形{0.0f, 0.0f, false}}) {
    auto 角色 = 新角色();
    auto& 地图 = *角色->所在地图;
    // Far more room than the 200 rolls can use, so a full map cannot be the reason for a missing
    // building.
    地图.探索度 = 1000;
    地图.当前探索度 = 0;
    auto 规则甲 = 地图.据点字典.at("废弃药园");
    auto 规则乙 = std::make_shared<地图据点刷新规则>(*规则甲);
    规则乙->名字 = "荒庙";
    规则甲->刷出概率 = 甲;
    规则乙->刷出概率 = 乙;
    地图.据点字典.insert(规则乙->名字, 规则乙);
    // Removes the home too, so the number of places equals the explored count without taking one
    // off.
    角色->据点列表.clear();
    for (int i = 0; i < 200; ++i) 角色->判断据点牌();
    std::set<std::string> 名称;
    for (auto& [索引, 地点] : 角色->据点列表) {
      EXPECT_EQ(地点->类型, 据点类型::建筑);
      名称.insert(地点->名称);
    }
    EXPECT_EQ(地图.当前探索度, static_cast<int>(角色->据点列表.size()));
    if (每次都有) {
      EXPECT_EQ(角色->据点列表.size(), 200u) << "a roll above the first rule falls to the second";
      EXPECT_EQ(名称, (std::set<std::string>{"废弃药园", "荒庙"}));
    } else {
      EXPECT_TRUE(角色->据点列表.empty()) << "a roll above the total adds nothing";
    }
  }
}

TEST_F(PlayerTest, AVehicleRollWithNoCandidateAddsAndCountsNothing) {
  auto 角色 = 新角色();
  角色->所在地图 = 深拷贝(资源::单例().地图字典.at(1));
  const auto 之前 = 角色->据点列表.size();
  for (int i = 0; i < 50; ++i) 角色->判断载具牌();
  EXPECT_EQ(角色->据点列表.size(), 之前);
  // Counting a roll that found nothing would use up the map's room without adding a place.
  EXPECT_EQ(角色->所在地图->当前探索度, 0);
}

TEST_F(PlayerTest, LoadLimitNeedsAVehicleAndGrowsWithLogistics) {
  auto 角色 = 新角色();
  EXPECT_EQ(角色->背包载重上限(), 0);
  // The backpack is empty here, and a load equal to the limit is allowed, as the 75 of 75 below
  // shows. Comparing 0 with 0 would therefore not be enough: a missing vehicle is a case of its
  // own.
  EXPECT_TRUE(角色->负重超了()) << "without a vehicle nothing can be carried";

  角色->载具 = 深拷贝(资源::单例().道具字典.at(801));
  EXPECT_EQ(角色->背包载重上限(), 50);
  角色->后勤 = 100;
  // 后勤 of 100 adds half of the vehicle's 50.
  EXPECT_EQ(角色->背包载重上限(), 75);
  角色->进入背包(301, 25);  // weight 3 each
  EXPECT_EQ(角色->当前载重(), 75);
  EXPECT_FALSE(角色->负重超了());
  角色->进入背包(0, 1);
  EXPECT_TRUE(角色->负重超了());
}

TEST_F(PlayerTest, HordePresence) {
  auto 角色 = 新角色();
  for (auto it = 角色->据点列表.begin(); it != 角色->据点列表.end();) {
    // A new character's map may already hold a horde from its first rolls. Erasing invalidates the
    // iterator, so the loop goes on from the one that erase returns.
    it = 据点类型::是尸潮(it->second->类型) ? 角色->据点列表.erase(it) : std::next(it);
  }
  EXPECT_FALSE(角色->存在尸潮据点());
  auto 尸潮 = std::make_shared<据点>(1, 资源::单例().尸潮字典.at(0));
  角色->据点列表.insert(尸潮->索引, 尸潮);
  EXPECT_TRUE(角色->存在尸潮据点());

  角色->玩家所在据点索引 = 尸潮->索引;
  EXPECT_EQ(角色->当前所在据点(), 尸潮);
  // An index with no place in the list is reported by an exception, not by a null pointer.
  角色->玩家所在据点索引 = -7;
  EXPECT_THROW(角色->当前所在据点(), 数据错误);
}

TEST_F(PlayerTest, PanelsReachTheCurrentCharacter) {
  auto* 对象 = engine::GameObject::Create("面板");
  auto* 板 = 对象->AddComponent<面板>();
  // The panel exists before the character and still finds it afterwards, so it looks the character
  // up when asked instead of keeping what it saw at creation.
  EXPECT_EQ(板->wj(), nullptr);
  auto 角色 = 新角色();
  EXPECT_EQ(板->wj(), 角色);
}

}  // namespace
