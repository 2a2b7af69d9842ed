#include "world/据点规则.h"

#include <gtest/gtest.h>

#include "tests/world/世界夹具.h"
#include "world/saves/深拷贝.h"
#include "world/玩家状态值.h"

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
  auto& 地图 = *角色->所在地图;
  地图.探索度 = 1000;
  地图.当前探索度 = 0;
  地图.载具概率 = 1;  // every roll finds a vehicle
  地图.尸潮概率 = 0;
  for (auto& [名字, 规则] : 地图.据点字典) 规则->刷出概率 = 0;
  保存次数 = 0;
  据点规则::探索(*角色, 10);
  EXPECT_EQ(角色->时间(), 10);
  EXPECT_EQ(地图.当前探索度, 10);
  EXPECT_EQ(时间消耗记录, std::vector<int>{10});
  EXPECT_EQ(保存次数, 1);
}

}  // namespace
