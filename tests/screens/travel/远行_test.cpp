// The map panel and the travel page on the real game: choosing a map, departing, the hours on the
// road with fuel and wear, the two adverts, arriving on the new map's location list, and a
// journey resumed after a restart.
#include <gtest/gtest.h>

#include "engine/automation/path.h"
#include "engine/ui/rect_transform.h"
#include "tests/screens/界面夹具.h"
#include "world/saves/偏好.h"
#include "world/saves/深拷贝.h"

namespace {

namespace automation = engine::automation;

class 远行Test : public 界面夹具 {
 protected:
  void SetUp() override {
    界面夹具::SetUp();
    到首页();
    开始新游戏();
  }
  // The player's vehicle becomes a copy of the starting one with this speed and fuel use.
  void 驾驶(float 速度, int 油耗, int 燃料) {
    角色()->载具 = 深拷贝(角色()->载具);
    角色()->载具->_速度 = 速度;
    角色()->载具->油耗 = 油耗;
    角色()->背包.at(704)->数量 = 燃料;
  }
  void 打开地图() {
    game().Click("主城页面/地图");
    game().Frames(2);
  }
  bool 详情显示() {
    return engine::ui::RectTransform::Of(*automation::Find("地图详情")).anchoredPosition().x == 0;
  }
  // Chooses map i on the open map panel and departs.
  void 前往(int i) {
    game().Click(std::to_string(i));
    game().Click("出发");
    game().Frames(3);
  }
  void 继续存档() {
    game().Click("首页/继续游戏");
    game().Frames(2);
    game().Click("存档列表/存档[0]/继续按钮");
    game().Frames(5);
  }
  int 燃料() { return 角色()->背包.at(704)->数量; }
};

TEST_F(远行Test, MapsShowTheirUnlockStateAndTheDetailsTheTravelTime) {
  资源::单例().地图字典.at(1)->路程 = 30;
  驾驶(2.5f, 0, 0);
  打开地图();
  EXPECT_TRUE(game().Active("地图解锁"));
  for (int i = 0; i < 8; ++i) {
    const std::string 名 = std::to_string(i);
    EXPECT_EQ(game().Text("Text" + 名), 资源::单例().地图字典.at(i)->名字);
    EXPECT_FLOAT_EQ(game().Alpha(名), i < 2 ? 1.0f : 0.2f) << i;
  }
  EXPECT_FALSE(详情显示());
  EXPECT_FALSE(game().Interactable("2"));
  game().Press("2");  // locked: no details, a toast says how it unlocks
  game().Frames(1);
  EXPECT_FALSE(详情显示());
  EXPECT_TRUE(有弹条("此城尚未解锁：在已解锁的最后一城击败boss"));

  game().Click("1");
  EXPECT_TRUE(详情显示());
  EXPECT_EQ(game().Text("地图名称"), 资源::单例().地图字典.at(1)->名字);
  EXPECT_EQ(game().Text("地图详情/划掉小时"), "　30月　");
  EXPECT_EQ(game().Text("地图详情/当前小时"), "　12月　");
  EXPECT_EQ(game().Text("解锁文本"), "击败boss解锁下一等级城市");
  game().Click("取消");
  EXPECT_FALSE(详情显示());

  驾驶(4, 0, 0);
  game().Click("0");
  EXPECT_EQ(game().Text("解锁文本"), "");
  game().Click("取消");
  game().Click("1");
  EXPECT_EQ(game().Text("地图详情/当前小时"), "　7月　");
  game().Click("关闭按钮");
  game().Frames(1);
  EXPECT_FALSE(game().Exists("地图详情"));
}

TEST_F(远行Test, WithEveryMapUnlockedEveryMapCanBeChosen) {
  偏好::存储().SetInt(偏好::全地图解锁, 1);
  打开地图();
  EXPECT_FALSE(game().Active("地图解锁"));
  for (int i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(game().Alpha(std::to_string(i)), 1.0f) << i;
  game().Click("7");
  EXPECT_EQ(game().Text("地图名称"), 资源::单例().地图字典.at(7)->名字);
  EXPECT_EQ(game().Text("解锁文本"), "");
}

// 油耗 3 with 20 fuel: ten hours burn all of it and stop the advance buttons until the airdrop;
// the journey then ends below zero on the new map's location list, and a restart keeps it.
TEST_F(远行Test, FuelAirdropAndArrival) {
  资源::单例().地图字典.at(1)->路程 = 30;
  驾驶(2.5f, 3, 20);
  const int 耐久 = 角色()->载具->耐久;
  打开地图();
  前往(1);
  EXPECT_FALSE(game().Exists("地图详情"));
  EXPECT_FALSE(game().Exists("主城页面/场景/主页据点"));
  EXPECT_EQ(game().Text("远行页面/远行路程"), "剩余路程：12月");
  EXPECT_TRUE(角色()->远行中);
  EXPECT_TRUE(角色()->据点列表.empty());
  const auto 位置 = [] {
    return engine::ui::RectTransform::Of(*automation::Find("远行页面/当前位置")).worldCenter().x;
  };
  const float 起点 = 位置();
  EXPECT_EQ(engine::ui::RectTransform::Of(*automation::Find("远行页面/已行")).anchorMax().x, 0);

  game().Click("远行页面/前进10小时");
  EXPECT_GT(位置(), 起点) << "the line shows the way travelled";
  EXPECT_GT(engine::ui::RectTransform::Of(*automation::Find("远行页面/已行")).anchorMax().x, 0);
  EXPECT_TRUE(有弹条("灵器养料-20"));
  EXPECT_EQ(燃料(), 0);
  EXPECT_EQ(game().Text("远行页面/远行路程"), "剩余路程：2月");
  EXPECT_FALSE(game().Interactable("远行页面/前进1小时"));
  EXPECT_FLOAT_EQ(game().Alpha("远行页面/前进10小时"), 0.2f);
  EXPECT_EQ(角色()->载具->耐久, 耐久 - 10);
  game().Press("远行页面/前进1小时");  // no fuel: it says so and goes nowhere
  game().Frames(1);
  EXPECT_TRUE(有弹条("灵器养料用完了，「油桶空投」可补充"));
  EXPECT_EQ(game().Text("远行页面/远行路程"), "剩余路程：2月");

  game().Advert(automation::AdvertAnswer::Close);
  game().Click("远行页面/油桶空投");
  game().Frames(3);
  EXPECT_EQ(燃料(), 0);
  game().Advert(automation::AdvertAnswer::Reward);
  game().Click("远行页面/油桶空投");
  game().Frames(3);
  EXPECT_EQ(燃料(), 500);
  EXPECT_TRUE(有弹条("油+500"));
  EXPECT_TRUE(game().Interactable("远行页面/前进1小时"));

  game().Click("远行页面/休息10小时");
  EXPECT_EQ(game().Text("远行页面/远行路程"), "剩余路程：2月");
  game().Click("远行页面/前进10小时");
  game().Frames(5);
  EXPECT_FALSE(game().Exists("远行页面"));
  ASSERT_TRUE(game().Exists("主城页面/场景/主页据点"));
  EXPECT_EQ(game().Text("主页据点/探索度"), 资源::单例().地图字典.at(1)->名字 + "探索度：0%");
  EXPECT_EQ(角色()->所在地图->剩余路程, -8);
  EXPECT_FALSE(角色()->远行中);
  EXPECT_EQ(角色()->地图状态, 0);

  game().Restart();
  到首页();
  继续存档();
  EXPECT_TRUE(game().Exists("主城页面/场景/主页据点"));
  EXPECT_EQ(角色()->所在地图->索引, 1);
  EXPECT_EQ(燃料(), 470);
  EXPECT_EQ(角色()->载具->耐久, 耐久 - 20);
}

TEST_F(远行Test, FlyingThereEndsTheJourneyAtOnce) {
  打开地图();
  前往(1);
  const int 时间 = 角色()->时间();
  const int 剩余 = 角色()->所在地图->剩余路程;
  game().Advert(automation::AdvertAnswer::Reward);
  game().Click("远行页面/飞过去");
  game().Frames(5);
  EXPECT_FALSE(game().Exists("远行页面"));
  EXPECT_TRUE(game().Exists("主城页面/场景/主页据点"));
  EXPECT_FALSE(角色()->远行中);
  EXPECT_EQ(角色()->时间(), 时间);
  EXPECT_EQ(角色()->所在地图->剩余路程, 剩余);
}

// The map stays open to a player on the road: departing again starts the new journey in place
// of the old one.
TEST_F(远行Test, DepartingOnTheRoadReplacesTheJourney) {
  打开地图();
  前往(1);
  打开地图();
  前往(0);
  EXPECT_EQ(game().Count("主城页面/场景"), 1);
  EXPECT_EQ(角色()->所在地图->索引, 0);
  EXPECT_EQ(game().Text("远行页面/远行路程"),
            "剩余路程：" + std::to_string(角色()->所在地图->剩余路程) + "月");
}

TEST_F(远行Test, ASavedJourneyResumesAfterARestart) {
  打开地图();
  前往(1);
  game().Click("远行页面/前进1小时");
  const std::string 路程 = game().Text("远行页面/远行路程");
  game().Restart();
  到首页();
  继续存档();
  ASSERT_TRUE(game().Exists("主城页面/场景/远行页面"));
  EXPECT_FALSE(game().Exists("主城页面/场景/主页据点"));
  EXPECT_EQ(game().Text("远行页面/远行路程"), 路程);
  EXPECT_TRUE(game().Interactable("远行页面/前进1小时"));
}

}  // namespace
