// Travel between maps on the fixture tables: map 0 青云山 and map 1 荒原 (路程 20); vehicles
// 801 飞剑 (speed 2.5, fuel use 1) and 802 灵舟 (speed 4, no fuel use).
#include "world/远行.h"

#include <gtest/gtest.h>

#include "tests/world/世界夹具.h"
#include "world/saves/存档编码.h"
#include "world/saves/深拷贝.h"

namespace {

class 远行测试 : public 世界夹具 {
 protected:
  std::shared_ptr<玩家> 驾车(int 载具, int 燃料) {
    auto 角色 = 新角色();
    角色->载具 = 深拷贝(资源::单例().道具字典.at(载具));
    角色->背包.at(道具::燃料索引)->数量 = 燃料;
    return 角色;
  }
  static std::shared_ptr<地图> 地图记录(int 索引) { return 资源::单例().地图字典.at(索引); }
  static int 燃料(const 玩家& 角色) { return 角色.背包.at(道具::燃料索引)->数量; }
};

TEST_F(远行测试, TravelTimeIsTheDistanceOverTheSpeedRoundedDown) {
  struct 例 {
    int 载具, 燃料, 耐久, 小时;
  };
  地图 三十 = *地图记录(1);
  三十.路程 = 30;
  for (const 例 c : {例{801, 10, 100, 12},  // 30 / 2.5
                     例{802, 0, 60, 7},     // 30 / 4 = 7.5
                     例{801, 0, 100, 30},   // no fuel: speed 1
                     例{802, 0, 0, 30},     // broken, no fuel use: speed 1
                     例{0, 0, 0, 30}}) {    // on foot
    SCOPED_TRACE(std::to_string(c.载具) + " fuel " + std::to_string(c.燃料));
    auto 角色 = c.载具 ? 驾车(c.载具, c.燃料) : 新角色();
    if (角色->载具) 角色->载具->耐久 = c.耐久;
    EXPECT_EQ(远行::远行路程(*角色, 三十), c.小时);
  }
}

TEST_F(远行测试, UnlockStatePictureAndText) {
  auto 角色 = 新角色();
  ASSERT_EQ(角色->解锁地图数量, 2);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(远行::地图已解锁(*角色, i, false), i < 2) << i;
    EXPECT_TRUE(远行::地图已解锁(*角色, i, true)) << i;
  }
  EXPECT_EQ(远行::解锁文本(*角色, 1), "击败boss解锁下一等级城市");  // the last one unlocked
  EXPECT_EQ(远行::解锁文本(*角色, 0), "");
  EXPECT_EQ(远行::解锁文本(*角色, 6), "击败boss解锁下一等级城市");
  EXPECT_EQ(远行::解锁文本(*角色, 7), "");

  EXPECT_TRUE(远行::显示解锁图片(*角色, false));
  EXPECT_FALSE(远行::显示解锁图片(*角色, true));
  角色->解锁地图数量 = 7;
  EXPECT_TRUE(远行::显示解锁图片(*角色, false));
  角色->解锁地图数量 = 8;
  EXPECT_FALSE(远行::显示解锁图片(*角色, false));
}

TEST_F(远行测试, DepartureLeavesTheOldMapForAFreshCopy) {
  auto 角色 = 驾车(801, 50);
  角色->主页类型 = 1;
  ASSERT_FALSE(角色->据点列表.empty());
  远行::出发(*角色, 地图记录(1), 8);
  EXPECT_EQ(角色->主页类型, 0);
  EXPECT_FALSE(角色->初始地图);
  EXPECT_EQ(角色->地图状态, 1);
  EXPECT_TRUE(角色->远行中);
  EXPECT_TRUE(角色->据点列表.empty());  // the home included
  EXPECT_EQ(角色->所在地图->索引, 1);
  EXPECT_EQ(角色->所在地图->剩余路程, 8);
  EXPECT_NE(角色->所在地图, 地图记录(1));
  EXPECT_EQ(地图记录(1)->剩余路程, 0) << "the table's record is not changed";
  EXPECT_EQ(保存次数, 0) << "departing spends no time";
}

// 油耗 3 with 20 fuel: ten hours burn all 20, advancing is then refused, and a trip with 5
// hours left ends at -5.
TEST_F(远行测试, TenHoursBurnWhatIsLeftAndEndBelowZero) {
  auto 角色 = 驾车(801, 20);
  角色->载具->油耗 = 3;
  远行::出发(*角色, 地图记录(1), 5);
  const int 时间 = 角色->时间();
  const int 耐久 = 角色->载具->耐久;
  角色->_疲劳 = 50;
  ASSERT_TRUE(远行::可以前进(*角色));
  const auto 结果 = 远行::前进(*角色, 10);
  EXPECT_EQ(结果.耗油, 20);
  EXPECT_TRUE(结果.到达);
  EXPECT_EQ(燃料(*角色), 0);
  EXPECT_FALSE(远行::可以前进(*角色));
  EXPECT_EQ(角色->所在地图->剩余路程, -5);
  EXPECT_EQ(角色->时间(), 时间 + 10);
  EXPECT_EQ(角色->载具->耐久, 耐久 - 10);
  EXPECT_EQ(角色->疲劳(), 40) << "driving is work";
  EXPECT_EQ(保存次数, 1);
}

TEST_F(远行测试, OneHourAtATimeUntilArrival) {
  auto 角色 = 驾车(801, 1);
  远行::出发(*角色, 地图记录(1), 2);
  auto 结果 = 远行::前进(*角色, 1);
  EXPECT_EQ(结果.耗油, 1);
  EXPECT_FALSE(结果.到达);
  EXPECT_EQ(角色->所在地图->剩余路程, 1);
  EXPECT_FALSE(远行::可以前进(*角色));
  // Empty tank: the step that could still be taken burns nothing.
  结果 = 远行::前进(*角色, 1);
  EXPECT_EQ(结果.耗油, 0);
  EXPECT_TRUE(结果.到达);
  远行::到达(*角色);
  EXPECT_EQ(角色->地图状态, 0);
  EXPECT_FALSE(角色->远行中);
  EXPECT_EQ(角色->所在地图->剩余路程, 0);
}

// 荒原 is 8 hours away by 飞剑 with fuel, 20 without. The line starts empty, fills as the hours
// left fall, stays empty for a trip longer than the vehicle would take now, and is full at 0 or
// below.
TEST_F(远行测试, ProgressAlongTheJourney) {
  auto 角色 = 驾车(801, 50);
  远行::出发(*角色, 地图记录(1), 8);
  EXPECT_FLOAT_EQ(远行::路途进度(*角色), 0);
  远行::前进(*角色, 3);
  EXPECT_FLOAT_EQ(远行::路途进度(*角色), 3.f / 8);
  角色->背包.at(道具::燃料索引)->数量 = 0;  // slower now: the 5 left are a quarter of 20
  EXPECT_FLOAT_EQ(远行::路途进度(*角色), 0.75f);
  角色->所在地图->剩余路程 = 30;
  EXPECT_FLOAT_EQ(远行::路途进度(*角色), 0);
  角色->所在地图->剩余路程 = -5;
  EXPECT_FLOAT_EQ(远行::路途进度(*角色), 1);
}

TEST_F(远行测试, TheAirdropRefuelsAnEmptyTank) {
  auto 角色 = 驾车(801, 0);
  EXPECT_FALSE(远行::可以前进(*角色));
  远行::空投燃料(*角色);
  EXPECT_EQ(燃料(*角色), 500);
  EXPECT_TRUE(远行::可以前进(*角色));

  // A vehicle without fuel use drives on an empty tank and burns nothing.
  auto 灵舟 = 驾车(802, 0);
  远行::出发(*灵舟, 地图记录(1), 20);
  EXPECT_TRUE(远行::可以前进(*灵舟));
  EXPECT_FALSE(远行::前进(*灵舟, 10).耗油.has_value());
  EXPECT_EQ(燃料(*灵舟), 0);
}

TEST_F(远行测试, DurabilityGoesBelowZeroAndRestDoesNotMove) {
  auto 角色 = 驾车(801, 100);
  角色->载具->耐久 = 3;
  远行::出发(*角色, 地图记录(1), 20);
  远行::前进(*角色, 10);
  EXPECT_EQ(角色->载具->耐久, -7);
  EXPECT_EQ(角色->所在地图->剩余路程, 10);

  角色->_疲劳 = 50;
  远行::休息(*角色, 10);
  EXPECT_EQ(角色->所在地图->剩余路程, 10);
  EXPECT_EQ(角色->疲劳(), 60);
  EXPECT_EQ(角色->载具->耐久, -7);
  EXPECT_EQ(燃料(*角色), 90);
}

// A journey is saved with the slot: after a save and load it goes on from where it was.
TEST_F(远行测试, ASavedJourneyResumes) {
  auto 角色 = 驾车(801, 30);
  远行::出发(*角色, 地图记录(1), 15);
  远行::前进(*角色, 10);
  const auto 读回 = 存档编码::解码(存档编码::编码(*资源::单例().cd));
  auto 续 = 读回->玩家();
  ASSERT_TRUE(续);
  EXPECT_TRUE(续->远行中);
  EXPECT_EQ(续->地图状态, 1);
  EXPECT_EQ(续->所在地图->索引, 1);
  EXPECT_EQ(续->所在地图->剩余路程, 5);
  EXPECT_EQ(燃料(*续), 20);
  EXPECT_TRUE(远行::前进(*续, 10).到达);
  远行::到达(*续);
  EXPECT_FALSE(续->远行中);
}

}  // namespace
