/*
 * Checks the rules for a character's vehicle: speed, driving skill, swapping, repair, wear, fuel,
 * dismantling and load. The tests put a copied vehicle on the character or a parked one in 据点列表,
 * then call the 载具规则 functions and compare the vehicle, the backpack's parts and fuel, and the
 * location list. Those three change together, so a swap or repair is checked on both sides: what
 * was gained and what was given up.
 */
#include "world/载具规则.h"

#include <gtest/gtest.h>

#include "tests/world/世界夹具.h"
#include "world/saves/深拷贝.h"

namespace {

using VehicleRuleTest = 世界夹具;

// A private copy of a vehicle of the fixture table: 801 burns 1 fuel a unit at speed 2.5, 802
// burns none at speed 4.
std::shared_ptr<道具> 车(int 索引) {
  // The tests write durability, fuel use and value into the vehicle, which must not reach the
  // table's shared record.
  return 深拷贝(资源::单例().道具字典.at(索引));
}

std::shared_ptr<据点> 停放(玩家& 角色, int 索引) {
  auto 车位 = std::make_shared<据点>(资源::单例().道具字典.at(索引));
  // Filed under the location's own index, since 换上 and 分解 are checked by looking that index up
  // again.
  角色.据点列表.insert(车位->索引, 车位);
  return 车位;
}

TEST_F(VehicleRuleTest, SpeedFollowsTheFuelCarriedAndTheDurability) {
  auto 角色 = 新角色();
  EXPECT_EQ(载具规则::速度(*角色), 1.0f) << "no vehicle: distances stand as they are";
  角色->载具 = 车(801);
  EXPECT_EQ(载具规则::速度(*角色), 1.0f) << "no fuel carried";
  // A single unit is enough for the full 2.5: speed switches between 1 and the vehicle's own and
  // does not scale with the fuel.
  角色->进入背包(道具::燃料索引, 1);
  EXPECT_EQ(载具规则::速度(*角色), 2.5f);
  角色->载具->耐久 = 0;
  EXPECT_EQ(载具规则::速度(*角色), 2.5f) << "a fuel burner runs broken";
  角色->载具 = 车(802);
  EXPECT_EQ(载具规则::速度(*角色), 4.0f);
  角色->载具->耐久 = 0;
  EXPECT_EQ(载具规则::速度(*角色), 1.0f) << "without fuel use a broken vehicle crawls";
}

TEST_F(VehicleRuleTest, DrivingNeedsTheSkill) {
  auto 角色 = 新角色();
  auto 飞舟 = 车(802);
  飞舟->驾驶需求 = 40;
  角色->驾驶 = 39;
  EXPECT_FALSE(载具规则::能驾驶(*角色, *飞舟));
  角色->驾驶 = 40;
  EXPECT_TRUE(载具规则::能驾驶(*角色, *飞舟));
}

// The three ways a vehicle comes into use: a swap with a card of the list, a vehicle from
// elsewhere (a blank marker or none), and taking a vehicle while driving none.
TEST_F(VehicleRuleTest, PuttingAVehicleIntoUseLeavesTheOldOneOnTheMap) {
  auto 角色 = 新角色();
  const auto 旧车 = 车(801);
  角色->载具 = 旧车;
  const auto 车位 = 停放(*角色, 802);
  const size_t 数 = 角色->据点列表.size();

  // One vehicle goes out and one comes in under the same index, so the list keeps its length.
  const auto 换下 = 载具规则::换上(*角色, 车位->d, 车位);
  ASSERT_TRUE(换下);
  EXPECT_EQ(角色->载具->索引, 802);
  EXPECT_NE(角色->载具, 车位->d) << "the driven vehicle is a copy, not the table's record";
  EXPECT_EQ(换下->索引, 车位->索引) << "the old vehicle takes the card's place";
  EXPECT_EQ(换下->d, 旧车);
  EXPECT_EQ(角色->据点列表.at(车位->索引), 换下);
  EXPECT_EQ(角色->据点列表.size(), 数);

  // A blank marker and a null one must behave alike: neither names a card to replace, so each swap
  // adds one location, two in all.
  for (const auto& 别处 : {std::make_shared<据点>(), std::shared_ptr<据点>()}) {
    const auto 又换下 = 载具规则::换上(*角色, 车(801), 别处);
    ASSERT_TRUE(又换下);
    EXPECT_EQ(角色->据点列表.at(又换下->索引), 又换下) << "a new location of its own";
  }
  EXPECT_EQ(角色->据点列表.size(), 数 + 2);

  // With no old vehicle there is nothing to park, so the result is null and the card is removed.
  角色->载具 = nullptr;
  const auto 拿走 = 停放(*角色, 801);
  EXPECT_FALSE(载具规则::换上(*角色, 拿走->d, 拿走));
  EXPECT_EQ(角色->载具->索引, 801);
  EXPECT_FALSE(角色->据点列表.contains(拿走->索引)) << "taken, not left standing too";
}

// Missing durability over (handcraft bonus × 20), rounded down and capped at the parts in stock;
// each part restores 20.
TEST_F(VehicleRuleTest, RepairTakesThePartsTheMissingDurabilityNeeds) {
  using 受阻 = 载具规则::修理受阻;
  struct 例 {
    int 手工, 缺, 库存, 需要;
    受阻 原因;
  };
  // At 手工 100 the same 100 missing takes three parts instead of five, yet each still restores 20,
  // so 60 comes back, not 100. Rounding down means 39 missing takes one part and 19 takes none;
  // that last case counts as 耐久不缺, even with no parts in stock.
  for (const 例 c : {例{0, 100, 50, 5, 受阻::无}, 例{100, 100, 50, 3, 受阻::无},
                     例{0, 100, 2, 2, 受阻::无}, 例{0, 0, 50, 0, 受阻::耐久不缺},
                     例{0, 39, 50, 1, 受阻::无}, 例{0, 19, 50, 0, 受阻::耐久不缺},
                     例{0, 19, 0, 0, 受阻::耐久不缺}, 例{0, 100, 0, 0, 受阻::没有器魂}}) {
    SCOPED_TRACE(std::to_string(c.手工) + " " + std::to_string(c.缺) + " " +
                 std::to_string(c.库存));
    auto 角色 = 新角色();
    角色->载具 = 车(801);
    角色->手工 = c.手工;
    角色->载具->耐久 = 角色->载具->耐久上限 - c.缺;
    角色->背包.at(载具规则::修理零件索引)->数量 = c.库存;
    const int 需要 = 载具规则::修理所需零件(*角色);
    EXPECT_EQ(需要, c.需要);
    EXPECT_EQ(载具规则::修理受阻原因(*角色), c.原因) << "a reason exactly when no part is due";
    EXPECT_EQ(载具规则::修理(*角色, 需要), c.需要);
    EXPECT_EQ(角色->背包.at(载具规则::修理零件索引)->数量, c.库存 - c.需要);
    EXPECT_EQ(角色->载具->耐久, 角色->载具->耐久上限 - c.缺 + 20 * c.需要);
  }
}

TEST_F(VehicleRuleTest, RepairNeverSpendsPartsThatAreNotThere) {
  auto 角色 = 新角色();
  角色->背包.at(载具规则::修理零件索引)->数量 = 2;
  EXPECT_EQ(载具规则::修理所需零件(*角色), 0) << "no vehicle";
  EXPECT_EQ(载具规则::修理受阻原因(*角色), 载具规则::修理受阻::没有载具);
  EXPECT_EQ(载具规则::修理(*角色, 2), 0);
  角色->载具 = 车(801);
  角色->载具->耐久 = 0;
  // Getting 2 here also shows that the call made without a vehicle spent nothing. The 5 asked for
  // is cut to the stock, and 2 × 20 gives 40.
  EXPECT_EQ(载具规则::修理(*角色, 5), 2) << "a count from before the stock fell";
  EXPECT_EQ(角色->背包.at(载具规则::修理零件索引)->数量, 0);
  EXPECT_EQ(角色->载具->耐久, 40);
  EXPECT_EQ(载具规则::修理(*角色, 3), 0);
  EXPECT_EQ(角色->载具->耐久, 40);
}

TEST_F(VehicleRuleTest, WearIsUnclampedAndFuelIsCappedAtTheStock) {
  auto 角色 = 新角色();
  EXPECT_EQ(载具规则::载具扣油(*角色, 3), std::nullopt) << "no vehicle";
  角色->载具 = 车(801);
  角色->载具->油耗 = 2;
  角色->载具->耐久 = 2;
  // Wear is one per unit whatever the fuel use: 2 - 3 = -1.
  载具规则::载具消耗耐久(*角色, 3);
  EXPECT_EQ(角色->载具->耐久, -1);
  角色->背包.at(道具::燃料索引)->数量 = 2;
  EXPECT_EQ(载具规则::载具扣油(*角色, 3), 2) << "6 wanted, 2 there";
  EXPECT_EQ(角色->背包.at(道具::燃料索引)->数量, 0);
  // Zero and nullopt are different answers: zero is a fuel burner with nothing left to burn,
  // nullopt is no vehicle or one that uses no fuel, as 802 below.
  EXPECT_EQ(载具规则::载具扣油(*角色, 3), 0) << "a fuel burner reports burning nothing";
  角色->载具 = 车(802);
  角色->背包.at(道具::燃料索引)->数量 = 5;
  EXPECT_EQ(载具规则::载具扣油(*角色, 3), std::nullopt);
  EXPECT_EQ(角色->背包.at(道具::燃料索引)->数量, 5);
}

TEST_F(VehicleRuleTest, DismantlingGivesOnePartPerHundredOfValue) {
  auto 角色 = 新角色();
  for (const auto& [价值, 零件] : {std::pair{250, 2}, std::pair{99, 0}}) {
    auto 车位 = std::make_shared<据点>(车(801));
    车位->d->价值 = 价值;
    角色->据点列表.insert(车位->索引, 车位);
    const int 之前 = 角色->背包.at(载具规则::修理零件索引)->数量;
    // 250 / 100 rounds down to 2 and 99 to 0; the location goes even when no part is gained.
    EXPECT_EQ(载具规则::分解(*角色, *车位), 零件);
    EXPECT_EQ(角色->背包.at(载具规则::修理零件索引)->数量, 之前 + 零件);
    EXPECT_FALSE(角色->据点列表.contains(车位->索引));
  }
}

// The space a swap would leave: the new vessel's, with the character's logistics, against the
// load carried now.
TEST_F(VehicleRuleTest, TheSpaceAfterASwapAgainstTheLoad) {
  auto 角色 = 新角色();
  角色->载具 = 车(801);
  const auto 新车 = 车(802);
  for (const int 后勤 : {0, 100}) {
    角色->后勤 = 后勤;
    const auto 空间 = 载具规则::换上后空间(*角色, *新车);
    EXPECT_EQ(空间.空间, 新车->计算后载重上限(后勤));
    EXPECT_EQ(空间.载重, 角色->当前载重());
  }
  // A load equal to the space still fits; only more than that is too heavy.
  EXPECT_FALSE((载具规则::换车空间{10, 10}.超重()));
  EXPECT_TRUE((载具规则::换车空间{10, 11}.超重()));
}

}  // namespace
