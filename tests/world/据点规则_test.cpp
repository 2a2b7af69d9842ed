#include "world/据点规则.h"

#include <gtest/gtest.h>

#include "tests/world/世界夹具.h"
#include "world/saves/深拷贝.h"
#include "world/据点2.h"
#include "world/据点类型.h"
#include "world/玩家状态值.h"
#include "world/索引分配.h"

namespace {

class LocationRuleTest : public 世界夹具 {
 protected:
  // A new character with only its home on the map, driving a copy of the fixture's 801 at the
  // given speed and fuel use, with 20 fuel.
  std::shared_ptr<玩家> 驾驶(float 速度, int 油耗) {
    auto 角色 = 新角色();
    while (角色->据点列表.size() > 1) 角色->据点列表.erase(std::prev(角色->据点列表.end())->first);
    角色->载具 = 深拷贝(资源::单例().道具字典.at(801));
    角色->载具->速度(速度);
    角色->载具->油耗 = 油耗;
    角色->背包.at(道具::燃料索引)->数量 = 20;
    return 角色;
  }
  static std::shared_ptr<据点> 加尸潮(玩家& 角色, int 路程) {
    auto 尸潮 = std::make_shared<据点>(1, 资源::单例().尸潮字典.at(0));
    尸潮->路程 = 路程;
    角色.据点列表.insert(尸潮->索引, 尸潮);
    return 尸潮;
  }
  static void 超载(玩家& 角色) { 角色.背包.at(1)->数量 = 100000; }
  // The character's map, unexplored, where every roll of exploring finds a vehicle and nothing
  // else.
  static 地图& 只找到载具(玩家& 角色) {
    auto& 图 = *角色.所在地图;
    图.探索度 = 1000;
    图.当前探索度 = 0;
    图.载具概率 = 1;
    图.尸潮概率 = 0;
    for (auto& [名字, 规则] : 图.据点字典) 规则->刷出概率 = 0;
    return 图;
  }
};

// Distance 10 at speed 3: 3 units of work, 3 durability and 3 × fuel use.
TEST_F(LocationRuleTest, ATripCostsTheDiscountedDistanceInTimeWearAndFuel) {
  auto 角色 = 驾驶(3, 2);
  const auto 尸潮 = 加尸潮(*角色, 10);
  EXPECT_EQ(据点规则::折后路程(*角色, *尸潮), 3);
  const int 精力 = 角色->疲劳();
  const auto 费 = 据点规则::支付路程(*角色, *尸潮);
  EXPECT_EQ(费.路程, 3);
  EXPECT_EQ(费.燃料, 6);
  EXPECT_EQ(角色->时间(), 3);
  EXPECT_EQ(角色->疲劳(), 精力 - 3) << "spent as work";
  EXPECT_EQ(角色->载具->耐久, 97);
  EXPECT_EQ(角色->背包.at(道具::燃料索引)->数量, 14);

  角色->载具 = nullptr;
  EXPECT_EQ(据点规则::折后路程(*角色, *尸潮), 10) << "no vehicle, no discount";
}

TEST_F(LocationRuleTest, BypassingAHordeTakesItOffTheListAndGivesALordBack) {
  auto 角色 = 驾驶(1, 0);
  auto& 地图 = *角色->所在地图;
  const auto 尸潮 = 加尸潮(*角色, 2);
  auto 领主 = std::make_shared<据点>(资源::单例().尸潮字典.at(0), 9);
  领主->路程 = 1;
  角色->据点列表.insert(领主->索引, 领主);
  地图.领主索引列表.clear();
  地图.已出现领主 = {9};

  const auto 费 = 据点规则::绕过(*角色, *尸潮);
  ASSERT_TRUE(费);
  EXPECT_EQ(费->燃料, std::nullopt) << "a vehicle without fuel use burns none";
  EXPECT_FALSE(角色->据点列表.contains(尸潮->索引));
  EXPECT_EQ(角色->时间(), 2);
  EXPECT_TRUE(地图.领主索引列表.empty()) << "a plain horde gives nothing back";

  地图.当前探索度 = 地图.探索度;
  ASSERT_TRUE(据点规则::绕过(*角色, *领主));
  EXPECT_EQ(地图.领主索引列表, std::vector<std::int32_t>{9});
  EXPECT_TRUE(地图.已出现领主.empty());
  EXPECT_EQ(地图.当前探索度, 地图.探索度 - 1) << "the lord's place goes back with it";
  EXPECT_EQ(角色->时间(), 3);
}

TEST_F(LocationRuleTest, OverTheLoadLimitBypassingAndEnteringChangeNothing) {
  auto 角色 = 驾驶(1, 1);
  const auto 尸潮 = 加尸潮(*角色, 2);
  const auto 家 = 角色->据点列表.begin()->second;
  超载(*角色);
  EXPECT_FALSE(据点规则::绕过(*角色, *尸潮));
  EXPECT_FALSE(据点规则::进入(*角色, *家));
  EXPECT_TRUE(角色->据点列表.contains(尸潮->索引));
  EXPECT_EQ(角色->时间(), 0);
  EXPECT_EQ(角色->主页类型, 主页类型值::据点列表);
  EXPECT_EQ(角色->背包.at(道具::燃料索引)->数量, 20);
}

TEST_F(LocationRuleTest, EnteringStandsOnTheGroundFloorAndPays) {
  auto 角色 = 驾驶(2, 1);
  auto 楼 = std::make_shared<据点>(角色->所在地图->据点字典.begin()->second, 1);
  楼->路程 = 5;
  楼->当前探索层数 = 2;
  角色->据点列表.insert(楼->索引, 楼);
  const auto 费 = 据点规则::进入(*角色, *楼);
  ASSERT_TRUE(费);
  EXPECT_EQ(费->路程, 2);
  EXPECT_EQ(角色->主页类型, 主页类型值::据点内);
  EXPECT_EQ(角色->玩家所在据点索引, 楼->索引);
  EXPECT_EQ(角色->当前所在据点(), 楼);
  EXPECT_EQ(楼->当前探索层数, 0);
  EXPECT_EQ(角色->时间(), 2);
}

TEST_F(LocationRuleTest, ExploringIsBlockedByAHordeOrAFullMap) {
  auto 角色 = 驾驶(1, 0);
  auto& 地图 = *角色->所在地图;
  地图.当前探索度 = 0;
  EXPECT_TRUE(据点规则::可以探索(*角色));
  const auto 尸潮 = 加尸潮(*角色, 1);
  EXPECT_FALSE(据点规则::可以探索(*角色));
  据点规则::删除(*角色, 尸潮->索引);
  EXPECT_FALSE(角色->据点列表.contains(尸潮->索引));
  EXPECT_TRUE(据点规则::可以探索(*角色));
  地图.当前探索度 = 地图.探索度;
  EXPECT_FALSE(据点规则::可以探索(*角色));
}

TEST_F(LocationRuleTest, ExploringSpendsTheTimeOnceAndRollsOncePerUnit) {
  auto 角色 = 驾驶(1, 0);
  auto& 地图 = 只找到载具(*角色);
  保存次数 = 0;
  据点规则::探索(*角色, 10);
  EXPECT_EQ(角色->时间(), 10);
  EXPECT_EQ(地图.当前探索度, 10);
  EXPECT_EQ(时间消耗记录, std::vector<int>{10});
  EXPECT_EQ(保存次数, 1);
}

// What a deletion takes with it, for its confirmation: the benches (and those at work), the
// items put down, the survivors; the home says that it is the home.
TEST_F(LocationRuleTest, DeletingNamesWhatGoesWithThePlace) {
  auto 角色 = 驾驶(1, 0);
  auto& 家 = *角色->据点列表.begin()->second;
  const auto 家损失 = 据点规则::删除会失去(家);
  EXPECT_TRUE(家损失.是家);

  据点 楼;
  楼.类型 = 据点类型::建筑;
  const auto 放 = [&楼](int 层, int 类型) {
    auto 卡 = std::make_shared<据点2>();
    卡->类型 = 类型;
    卡->索引 = 索引分配::新索引();
    楼.据点内卡牌[层].insert(卡->索引, 卡);
    return 卡;
  };
  EXPECT_EQ(据点规则::删除会失去(楼).工作台, 0);
  放(0, 卡牌类型::种植)->据点状态 = 卡牌状态::生长中;
  放(1, 卡牌类型::武器台);
  放(1, 卡牌类型::雨水收集)->据点状态 = 卡牌状态::可领取;
  放(0, 卡牌类型::柜子);
  auto 堆 = 放(1, 卡牌类型::丢弃物品);
  堆->d = 深拷贝(资源::单例().道具字典.at(1));
  堆->d->数量 = 7;
  放(0, 卡牌类型::npc)->npc = std::make_shared<npc>();
  放(0, 卡牌类型::npc);  // a card whose survivor is gone
  const auto 损失 = 据点规则::删除会失去(楼);
  EXPECT_FALSE(损失.是家);
  EXPECT_EQ(损失.工作台, 3);
  EXPECT_EQ(损失.产出, 2);
  EXPECT_EQ(损失.物品, 7);
  EXPECT_EQ(损失.幸存者, 1);
}

// Places found by exploring are new until seen or visited; the home and places already there are
// not.
TEST_F(LocationRuleTest, ExploringMarksWhatItFindsNewUntilSeenOrVisited) {
  auto 角色 = 驾驶(1, 0);
  auto& 地图 = 只找到载具(*角色);
  const int 家 = 角色->据点列表.begin()->first;
  据点规则::探索(*角色, 3);
  ASSERT_EQ(角色->据点列表.size(), 4u);
  std::vector<int> 新的;
  for (const auto& [索引, 地点] : 角色->据点列表) {
    if (地点->新发现) 新的.push_back(索引);
  }
  ASSERT_EQ(新的.size(), 3u);
  EXPECT_FALSE(角色->据点列表.at(家)->新发现);
  // Exploring again leaves the earlier finds as they are.
  据点规则::探索(*角色, 1);
  for (const int 索引 : 新的) EXPECT_TRUE(角色->据点列表.at(索引)->新发现);

  EXPECT_TRUE(据点规则::看过(*角色, 新的[0]));
  EXPECT_FALSE(角色->据点列表.at(新的[0])->新发现);
  EXPECT_FALSE(据点规则::看过(*角色, 新的[0]));  // seen once is enough
  EXPECT_FALSE(据点规则::看过(*角色, 家));
  EXPECT_FALSE(据点规则::看过(*角色, -5));  // no such place

  // A visit is a sight too, but not a visit refused for the load.
  auto 楼 = std::make_shared<据点>(地图.据点字典.begin()->second, 1);
  楼->新发现 = true;
  角色->据点列表.insert(楼->索引, 楼);
  超载(*角色);
  EXPECT_FALSE(据点规则::进入(*角色, *楼));
  EXPECT_TRUE(楼->新发现);
  角色->背包.at(1)->数量 = 0;
  EXPECT_TRUE(据点规则::进入(*角色, *楼));
  EXPECT_FALSE(楼->新发现);
  EXPECT_TRUE(角色->据点列表.at(新的[1])->新发现);
}

}  // namespace
