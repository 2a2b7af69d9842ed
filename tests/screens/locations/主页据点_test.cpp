#include <gtest/gtest.h>

#include <set>

#include "core/ui/UI.h"
#include "engine/automation/path.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "tests/screens/界面夹具.h"
#include "world/saves/深拷贝.h"
#include "world/据点2.h"
#include "world/据点类型.h"
#include "world/据点规则.h"
#include "world/玩家状态值.h"
#include "world/载具规则.h"

namespace {

class 主页据点Test : public 界面夹具 {
 protected:
  void SetUp() override {
    界面夹具::SetUp();
    到首页();
    开始新游戏();
  }
  // The player's vehicle becomes a copy of the item with the given speed and fuel use.
  void 驾驶(int 索引, float 速度, int 油耗) {
    角色()->载具 = 深拷贝(资源::单例().道具字典.at(索引));
    角色()->载具->_速度 = 速度;
    角色()->载具->油耗 = 油耗;
  }
  std::shared_ptr<据点> 加尸潮(int 路程) {
    auto 尸潮 = std::make_shared<据点>(1, 资源::单例().尸潮字典.begin()->second);
    尸潮->路程 = 路程;
    return 加入(尸潮);
  }
  std::shared_ptr<据点> 加载具(int 索引) {
    return 加入(std::make_shared<据点>(资源::单例().道具字典.at(索引)));
  }
  std::shared_ptr<据点> 加入(std::shared_ptr<据点> 地点) {
    角色()->据点列表.insert(地点->索引, 地点);
    事件::单例().触发事件(事件名::更新据点列表);
    game().Frames(static_cast<int>(角色()->据点列表.size()) + 3);
    return 地点;
  }
  // The path of the card showing the location, found by its place in the list.
  std::string 卡牌(const 据点& 地点) {
    const int 数 = game().Count("据点列表");
    for (int i = 0; i < 数; ++i) {
      const std::string 路径 = "据点列表/据点[" + std::to_string(i) + "]";
      if (game().Text(路径 + "/背景/标题") == 地点.名称 && !已用.count(路径)) return 路径;
    }
    ADD_FAILURE() << "no card for " << 地点.名称;
    return "";
  }
  std::set<std::string> 已用;
  std::string 按钮(const std::string& 卡, int i) {
    return 卡 + "/按钮列表/据点按钮[" + std::to_string(i) + "]";
  }
  // Answers the confirmation dialog open now with its confirm button.
  void 确认() {
    game().Frames(1);
    game().Click("确认框/确定");
    game().Frames(1);
  }
  engine::ui::ScrollRect& 滚动() {
    return *engine::automation::Require("主页据点/据点滚动").GetComponent<engine::ui::ScrollRect>();
  }
  // A rectangle of the screen in canvas units (1080 × 2160).
  static engine::ui::Rect 画布中(const engine::ui::Rect& 屏幕) {
    const float 比 = UI::单例().画布->GetComponent<engine::ui::Canvas>()->scale();
    return {屏幕.x / 比, 屏幕.y / 比, 屏幕.width / 比, 屏幕.height / 比};
  }
  engine::ui::Rect 框(const std::string& 路径) {
    return 画布中(engine::ui::RectTransform::Of(engine::automation::Require(路径)).worldBounds());
  }
  // Parked vehicles up to n places in all, every card made.
  void 填到(size_t n) {
    for (int 号 = 0; 角色()->据点列表.size() < n; ++号) {
      auto 车 = std::make_shared<据点>(资源::单例().道具字典.at(803));
      车->名称 = "停放" + std::to_string(号);
      角色()->据点列表.insert(车->索引, 车);
    }
    事件::单例().触发事件(事件名::更新据点列表);
    game().Frames(static_cast<int>(n) + 3);
  }
  // A map where every roll of exploring finds one vehicle, and nothing else.
  void 只找到载具() {
    auto& 地图 = *角色()->所在地图;
    地图.探索度 = 1000;
    地图.载具概率 = 1;
    地图.尸潮概率 = 0;
  }
  std::shared_ptr<据点> 最后一个() { return std::prev(角色()->据点列表.end())->second; }
  bool 可探索() {
    return game().Interactable("主页据点/探索1小时") && game().Interactable("主页据点/探索10小时");
  }
};

TEST_F(主页据点Test, OneCardPerLocationAndTheExplorationText) {
  EXPECT_EQ(game().Count("据点列表"), static_cast<int>(角色()->据点列表.size()));
  const auto& 地图 = *角色()->所在地图;
  EXPECT_EQ(game().Text("主页据点/探索度"), 地图.名字 + "探索度：0%");
  const std::string 家 = 卡牌(*角色()->据点列表.begin()->second);
  EXPECT_EQ(game().Text(家 + "/按钮列表"), "前往探索");
  EXPECT_EQ(game().Text(按钮(家, 1)), "删除据点");
}

TEST_F(主页据点Test, ExploringTenUnitsRollsTheMapTenTimes) {
  auto& 地图 = *角色()->所在地图;
  地图.探索度 = 1000;
  地图.载具概率 = 1;  // every roll finds a vehicle
  地图.尸潮概率 = 0;
  const int 时间 = 角色()->时间();
  int 载具数 = 0;
  for (const auto& [索引, 地点] : 角色()->据点列表) 载具数 += 地点->类型 == 2;
  game().Click("主页据点/探索10小时");
  EXPECT_EQ(角色()->时间(), 时间 + 10);
  int 之后 = 0;
  for (const auto& [索引, 地点] : 角色()->据点列表) 之后 += 地点->类型 == 2;
  EXPECT_EQ(之后, 载具数 + 10);
  game().Frames(static_cast<int>(角色()->据点列表.size()) + 2);
  EXPECT_EQ(game().Count("据点列表"), static_cast<int>(角色()->据点列表.size()));

  game().Click("主页据点/休息10小时");
  EXPECT_EQ(角色()->时间(), 时间 + 20);
}

// A location at distance 10 with a vehicle of speed 3: 10 struck through, 3 to travel, and
// going past it charges 3 units, 3 durability and 3 × fuel use.
TEST_F(主页据点Test, DiscountedDistanceAndItsCost) {
  驾驶(805, 3, 2);
  角色()->背包.at(704)->数量 = 100;
  const auto 尸潮 = 加尸潮(10);
  const std::string 卡 = 卡牌(*尸潮);
  EXPECT_EQ(game().Text(卡 + "/背景/介绍/路程/划掉小时"), "　10月　");
  EXPECT_EQ(game().Text(卡 + "/背景/介绍/路程/当前小时"), "3月");
  const int 时间 = 角色()->时间();
  const int 耐久 = 角色()->载具->耐久;
  game().Click(按钮(卡, 1));  // 绕过
  EXPECT_EQ(角色()->时间(), 时间 + 3);
  EXPECT_EQ(角色()->载具->耐久, 耐久 - 3);
  EXPECT_EQ(角色()->背包.at(704)->数量, 94);
  EXPECT_TRUE(有弹条("灵器养料-6"));
  EXPECT_FALSE(角色()->据点列表.contains(尸潮->索引));
  game().Frames(1);
  EXPECT_EQ(game().Count("据点列表"),
            static_cast<int>(角色()->据点列表.size()));  // its card closed
}

TEST_F(主页据点Test, FuelIsCappedAtTheStockAndNoFuelUseTakesNone) {
  驾驶(805, 1, 2);
  角色()->背包.at(704)->数量 = 2;
  auto 尸潮 = 加尸潮(3);
  game().Click(按钮(卡牌(*尸潮), 1));
  EXPECT_EQ(角色()->背包.at(704)->数量, 0);
  EXPECT_TRUE(有弹条("灵器养料-2"));

  game().Seconds(4);  // the toasts go
  驾驶(801, 1, 0);
  角色()->背包.at(704)->数量 = 5;
  尸潮 = 加尸潮(3);
  game().Click(按钮(卡牌(*尸潮), 1));
  EXPECT_EQ(角色()->背包.at(704)->数量, 5);
  EXPECT_FALSE(有弹条("灵器养料-0"));
}

TEST_F(主页据点Test, ExplorationIsBlockedByAHordeOrACompleteMap) {
  EXPECT_TRUE(可探索());
  EXPECT_FLOAT_EQ(game().Alpha("主页据点/探索1小时"), 1.0f);
  const auto 尸潮 = 加尸潮(1);
  EXPECT_FALSE(可探索());
  EXPECT_FLOAT_EQ(game().Alpha("主页据点/探索10小时"), 0.2f);
  EXPECT_TRUE(game().Interactable("主页据点/休息1小时"));
  game().Click(按钮(卡牌(*尸潮), 1));
  EXPECT_TRUE(可探索());

  auto& 地图 = *角色()->所在地图;
  地图.当前探索度 = 地图.探索度;
  const auto 又一 = 加尸潮(1);
  game().Click(按钮(卡牌(*又一), 1));
  EXPECT_FALSE(可探索());  // the last horde is gone but the map is done
}

TEST_F(主页据点Test, BypassingALordHordeGivesTheLordBack) {
  auto& 地图 = *角色()->所在地图;
  auto 领主 = std::make_shared<据点>(资源::单例().尸潮字典.begin()->second,
                                     资源::单例().僵尸字典.begin()->first);
  领主->路程 = 1;
  地图.已出现领主.push_back(领主->领主索引);
  const size_t 可用 = 地图.领主索引列表.size();
  加入(领主);
  const std::string 卡 = 卡牌(*领主);
  game().Click(按钮(卡, 1));
  EXPECT_EQ(地图.领主索引列表.size(), 可用 + 1);
  EXPECT_EQ(地图.领主索引列表.back(), 领主->领主索引);
  EXPECT_TRUE(地图.已出现领主.empty());
}

// Bypassing, swapping and dismantling reach the file: the game can be quit right after.
TEST_F(主页据点Test, CardActionsAreSaved) {
  const auto 尸潮 = 加尸潮(1);
  game().Click(按钮(卡牌(*尸潮), 1));
  game().Frames(2);
  const auto 车 = 加载具(803);
  game().Click(按钮(卡牌(*车), 0));
  确认();
  game().Frames(2);
  game().Restart();
  game().Frames(3);
  cd().存档索引 = cd().存档字典.begin()->first;
  EXPECT_FALSE(角色()->据点列表.contains(尸潮->索引));
  EXPECT_EQ(角色()->载具->索引, 803);
}

// Exploring spends the time (which saves) before it rolls the map: what it found reaches the file
// in the next frame, so a quit right after keeps it.
TEST_F(主页据点Test, WhatExploringFindsSurvivesAQuitRightAfter) {
  game().Click("主页据点/探索10小时");
  game().Frames(1);
  const auto 探索后 = 角色()->据点列表.size();
  const int 探索度 = 角色()->所在地图->当前探索度;
  ASSERT_GT(探索后, 2u);
  game().Restart();
  game().Frames(3);
  cd().存档索引 = cd().存档字典.begin()->first;
  EXPECT_EQ(角色()->据点列表.size(), 探索后);
  EXPECT_EQ(角色()->所在地图->当前探索度, 探索度);
}

TEST_F(主页据点Test, OverTheLoadLimitBypassAndEnteringAreRefused) {
  const auto 尸潮 = 加尸潮(1);
  const auto 家 = 角色()->据点列表.begin()->second;
  角色()->背包.at(4)->数量 = 100000;
  const int 时间 = 角色()->时间();
  for (const auto& [地点, 按钮号] : {std::pair{尸潮, 1}, std::pair{家, 0}}) {
    SCOPED_TRACE(地点->名称);
    const int 弹条数 = game().Exists("弹条面板") ? game().Count("弹条面板") : 0;
    game().Click(按钮(卡牌(*地点), 按钮号));
    EXPECT_EQ(game().Count("弹条面板"), 弹条数 + 1);
    EXPECT_TRUE(有弹条("负重已满"));
    EXPECT_TRUE(角色()->据点列表.contains(地点->索引));
    EXPECT_EQ(角色()->时间(), 时间);
    EXPECT_EQ(角色()->主页类型, 0);
  }
}

TEST_F(主页据点Test, DismantlingGivesRepairPartsAndFliesTheIcon) {
  const auto 车 = 加载具(806);
  车->d = 深拷贝(车->d);
  车->d->价值 = 250;
  const int 零件 = 角色()->背包.at(701)->数量;
  game().Click(按钮(卡牌(*车), 1));
  确认();
  EXPECT_EQ(角色()->背包.at(701)->数量, 零件 + 2);
  EXPECT_FALSE(角色()->据点列表.contains(车->索引));
  EXPECT_EQ(game().Text("主城页面/背包/图标/数量文本"), "×2");
  game().Seconds(1);
  EXPECT_FALSE(game().Exists("主城页面/背包/图标"));

  // With the vehicle worn and no parts the repair offers none; parts from dismantling show at once.
  角色()->背包.at(701)->数量 = 0;
  角色()->载具->耐久 = 角色()->载具->耐久上限 - 100;
  事件::单例().触发事件(事件名::更新载具UI);
  ASSERT_EQ(game().Text("主城页面/修理零件"), "0器魂\n（有0）");
  EXPECT_FALSE(game().Interactable("主城页面/修理按钮"));
  const auto 再一 = 加载具(806);
  再一->d = 深拷贝(再一->d);
  再一->d->价值 = 250;
  game().Click(按钮(卡牌(*再一), 1));
  确认();
  EXPECT_EQ(game().Text("主城页面/修理零件"), "2器魂\n（有2）");
  EXPECT_TRUE(game().Interactable("主城页面/修理按钮"));
  game().Seconds(1);

  // An icon in flight goes with the list that flies it.
  const auto 又一 = 加载具(806);
  game().Click(按钮(卡牌(*又一), 1));
  确认();
  ASSERT_TRUE(game().Exists("主城页面/背包/图标"));
  事件::单例().触发事件(事件名::关闭主页据点);
  game().Frames(1);
  EXPECT_FALSE(game().Exists("主城页面/背包/图标"));
}

// A card's travel time follows the vehicle driven and its fuel: after a swap, and after a trip
// has burnt the last fuel (the speed falls to 1).
TEST_F(主页据点Test, TravelTimesFollowTheVehicleAndItsFuel) {
  驾驶(805, 1, 0);
  const auto 尸潮 = 加尸潮(12);
  const std::string 卡 = 卡牌(*尸潮);
  ASSERT_EQ(game().Text(卡 + "/背景/介绍/路程/当前小时"), "12月");
  const auto 车 = 加载具(805);
  车->d = 深拷贝(车->d);
  车->d->_速度 = 3;
  车->d->油耗 = 2;
  车->d->驾驶需求 = 0;
  角色()->背包.at(704)->数量 = 2;
  game().Click(按钮(卡牌(*车), 0));  // 替换
  确认();
  game().Frames(2);
  EXPECT_EQ(game().Text(卡 + "/背景/介绍/路程/当前小时"), "4月");

  auto 近 = std::make_shared<据点>(1, 资源::单例().尸潮字典.begin()->second);
  近->名称 = "近处兽潮";
  近->路程 = 3;
  加入(近);
  game().Click(按钮(卡牌(*近), 1));  // 绕过: one unit, two fuel
  game().Frames(1);
  EXPECT_EQ(角色()->背包.at(704)->数量, 0);
  EXPECT_EQ(game().Text(卡 + "/背景/介绍/路程/当前小时"), "12月");
}

// The vehicle card names what dismantling gives, and a vehicle worth too little gives nothing
// and flies no icon.
TEST_F(主页据点Test, DismantlingForNothingFliesNoIcon) {
  const auto 车 = 加载具(806);
  车->d = 深拷贝(车->d);
  车->d->价值 = 50;
  事件::单例().触发事件(事件名::更新载具UI);
  const std::string 卡 = 卡牌(*车);
  const std::string 介绍 = game().Text(卡 + "/背景/介绍/介绍文本");
  EXPECT_EQ(介绍.substr(介绍.rfind('\n') + 1), "分解：0器魂");
  const int 零件 = 角色()->背包.at(701)->数量;
  game().Click(按钮(卡, 1));
  确认();
  EXPECT_EQ(角色()->背包.at(701)->数量, 零件);
  EXPECT_FALSE(角色()->据点列表.contains(车->索引));
  EXPECT_FALSE(game().Exists("主城页面/背包/图标"));
}

TEST_F(主页据点Test, SwappingNeedsTheDrivingSkill) {
  const auto 车 = 加载具(809);  // needs 40
  const std::string 卡 = 卡牌(*车);
  const auto 旧车 = 角色()->载具;
  角色()->驾驶 = 39;
  game().Click(按钮(卡, 0));
  EXPECT_TRUE(有弹条("云霞飞舟需要御灵技能达到40"));
  EXPECT_FALSE(game().Exists("确认框"));  // refused: nothing to confirm
  EXPECT_EQ(角色()->载具, 旧车);

  角色()->驾驶 = 40;
  game().Click(按钮(卡, 0));
  确认();
  game().Frames(3);
  EXPECT_EQ(角色()->载具->索引, 809);
  const auto& 换下 = 角色()->据点列表.at(车->索引);
  EXPECT_EQ(换下->d, 旧车);
  EXPECT_EQ(game().Text(卡 + "/背景/标题"), 旧车->名字);  // the card now shows the old vehicle
  EXPECT_EQ(game().Text("主城页面/载具文本").rfind("云霞飞舟", 0), 0u);
}

TEST_F(主页据点Test, SwappingWithoutAVehicleTakesTheOneOnTheMap) {
  const auto 车 = 加载具(801);
  const std::string 卡 = 卡牌(*车);
  角色()->载具 = nullptr;
  game().Click(按钮(卡, 0));
  game().Frames(1);
  EXPECT_EQ(game().Text("确认框/提示"), "换上" + 车->d->名字 + "后，它的卡牌从列表中消失。");
  确认();
  game().Frames(2);
  ASSERT_TRUE(角色()->载具);
  EXPECT_EQ(角色()->载具->索引, 801);
  EXPECT_FALSE(角色()->据点列表.contains(车->索引));
}

// Deleting asks first in the modal confirmation, which names the place and what goes with it: a
// tap beside the box or on the list beneath does nothing, cancel keeps everything, confirm
// deletes, and the file no longer holds it.
TEST_F(主页据点Test, DeletingABuildingAsksFirstAndTheAnswerReachesTheSave) {
  auto 楼 = std::make_shared<据点>(角色()->所在地图->据点字典.begin()->second, 1);
  楼->名称 = "测试楼";
  for (auto& [层号, 层] : 楼->据点内卡牌) 层.clear();
  auto 堆 = std::make_shared<据点2>(深拷贝(资源::单例().道具字典.at(701)));
  堆->d->数量 = 3;
  楼->据点内卡牌.begin()->second.insert(堆->索引, 堆);
  加入(楼);
  const std::string 卡 = 卡牌(*楼);
  game().Click(按钮(卡, 1));
  game().Frames(1);
  EXPECT_EQ(game().Text("确认框/标题"), "删除据点");
  EXPECT_FALSE(game().Active("确认框/警告"));
  EXPECT_EQ(game().Text("确认框/提示"),
            "删除「测试楼」后，它会从列表中消失，不会再出现。\n放在里面的3件物品一并失去。");
  EXPECT_EQ(game().Text("确认框/确定"), "删除");

  game().Tap(100, 1900);  // the backdrop, beside the box
  EXPECT_THROW(game().Click(按钮(卡, 0)), engine::automation::StepFailed);  // covered
  game().Frames(1);
  EXPECT_TRUE(game().Exists("确认框"));
  EXPECT_EQ(角色()->主页类型, 主页类型值::据点列表);
  game().Click("确认框/取消");
  game().Frames(1);
  EXPECT_FALSE(game().Exists("确认框"));
  EXPECT_TRUE(角色()->据点列表.contains(楼->索引));

  game().Click(按钮(卡, 1));
  确认();
  EXPECT_FALSE(game().Exists("确认框"));
  EXPECT_FALSE(角色()->据点列表.contains(楼->索引));
  EXPECT_EQ(game().Count("据点列表"), static_cast<int>(角色()->据点列表.size()));
  const int 索引 = 楼->索引;
  重启并继续();
  EXPECT_FALSE(角色()->据点列表.contains(索引));
}

// The home warns louder and names its benches, their running work and the survivors met there.
TEST_F(主页据点Test, DeletingTheHomeWarnsAndNamesItsBenches) {
  auto& 家 = *角色()->据点列表.begin()->second;
  ASSERT_EQ(家.类型, 据点类型::家);
  const auto 损失 = 据点规则::删除会失去(家);
  ASSERT_GT(损失.工作台, 0);
  game().Click(按钮(卡牌(家), 1));
  game().Frames(1);
  EXPECT_EQ(game().Text("确认框/标题"), "删除洞府");
  EXPECT_TRUE(game().Active("确认框/警告"));
  EXPECT_EQ(game().Text("确认框/警告"), "这是你唯一的洞府，删除后无法再建！");
  EXPECT_EQ(game().Text("确认框/提示"), "删除「" + 家.名称 + "」后，它会永远消失。\n其中" +
                                            std::to_string(损失.工作台) + "座阵台一并失去。");
  EXPECT_EQ(game().Text("确认框/确定"), "仍要删除");
  game().Click("确认框/取消");
  game().Frames(1);
  EXPECT_TRUE(角色()->据点列表.contains(家.索引));
}

// The longest confirmation fits its box: the home holding benches at work, items put down and a
// survivor, and a swap onto a vessel too small for the load.
TEST_F(主页据点Test, TheLongestConfirmationsFitTheirBox) {
  auto& 家 = *角色()->据点列表.begin()->second;
  auto& 层 = 家.据点内卡牌.begin()->second;
  for (auto& [索引, 卡] : 层) {
    if (卡牌类型::是工作台(卡->类型)) 卡->据点状态 = 卡牌状态::生长中;
  }
  auto 堆 = std::make_shared<据点2>(深拷贝(资源::单例().道具字典.at(701)));
  堆->d->数量 = 12345;
  层.insert(堆->索引, 堆);
  auto 人 = std::make_shared<据点2>(1);
  层.insert(人->索引, 人);
  const auto 检查 = [this] {
    game().Frames(1);
    eng().Tick();
    for (const char* 名 : {"标题", "警告", "提示", "确定文本"}) {
      auto& 元素 = engine::automation::Require(std::string("确认框/") + 名);
      auto* 字 = 元素.GetComponent<engine::ui::Text>();
      const auto 框 = engine::ui::RectTransform::Of(元素).rect();
      EXPECT_LE(字->Layout().width, 框.width + 0.5f) << 名 << " " << 字->text();
      EXPECT_LE(字->Layout().height, 框.height + 0.5f) << 名 << " " << 字->text();
    }
    game().Click("确认框/取消");
    game().Frames(1);
  };
  game().Click(按钮(卡牌(家), 1));
  ASSERT_NE(game().Text("确认框/提示").find("修士"), std::string::npos);
  检查();

  const auto 车 = 加载具(801);
  车->d = 深拷贝(车->d);
  车->d->驾驶需求 = 0;
  车->d->名字 = "九天玄女踏云飞舟";
  角色()->载具->名字 = "太上无极紫霄灵舟";
  auto& 重物 = *角色()->背包.at(701);
  重物.重量 = 1;
  重物.数量 = 99999;
  game().Click(按钮(卡牌(*车), 0));
  ASSERT_NE(game().Text("确认框/提示").find("超重"), std::string::npos);
  检查();
}

// Dismantling names the vessel and the parts it gives; cancel keeps it, confirm gives the parts
// and both reach the file.
TEST_F(主页据点Test, DismantlingAsksFirstNamingTheParts) {
  const auto 车 = 加载具(806);
  const std::string 卡 = 卡牌(*车);
  const int 零件 = 角色()->背包.at(701)->数量;
  game().Click(按钮(卡, 1));
  game().Frames(1);
  EXPECT_EQ(game().Text("确认框/提示"), "分解" + 车->d->名字 + "后，它会永远消失，换得" +
                                            std::to_string(车->d->拆卸()) + "器魂。");
  game().Click("确认框/取消");
  game().Frames(1);
  EXPECT_TRUE(角色()->据点列表.contains(车->索引));
  EXPECT_EQ(角色()->背包.at(701)->数量, 零件);

  game().Click(按钮(卡, 1));
  确认();
  EXPECT_FALSE(角色()->据点列表.contains(车->索引));
  EXPECT_EQ(角色()->背包.at(701)->数量, 零件 + 车->d->拆卸());
  const int 索引 = 车->索引;
  重启并继续();
  EXPECT_FALSE(角色()->据点列表.contains(索引));
  EXPECT_EQ(角色()->背包.at(701)->数量, 零件 + 车->d->拆卸());
}

// Swapping names the vessel left behind, and warns when the one taken cannot carry the load.
TEST_F(主页据点Test, SwappingAsksFirstNamingTheVesselLeftBehind) {
  const auto 车 = 加载具(801);
  车->d = 深拷贝(车->d);
  车->d->驾驶需求 = 0;
  const auto 旧车 = 角色()->载具;
  const std::string 卡 = 卡牌(*车);
  game().Click(按钮(卡, 0));
  game().Frames(1);
  const std::string 留下 = "换上" + 车->d->名字 + "后，" + 旧车->名字 + "（耐久" +
                           std::to_string(旧车->耐久) + "/" + std::to_string(旧车->耐久上限) +
                           "）留在此地，离开本地图便再也取不回。";
  EXPECT_EQ(game().Text("确认框/提示"), 留下);
  game().Click("确认框/取消");
  game().Frames(1);
  EXPECT_EQ(角色()->载具, 旧车);

  const auto 空间 = 载具规则::换上后空间(*角色(), *车->d);
  auto& 重物 = *角色()->背包.at(701);
  重物.重量 = 1;
  重物.数量 += static_cast<int>(空间.空间);
  game().Click(按钮(卡, 0));
  game().Frames(1);
  const auto 超重 = 载具规则::换上后空间(*角色(), *车->d);
  ASSERT_TRUE(超重.超重());
  EXPECT_EQ(game().Text("确认框/提示"), 留下 + "\n换上后空间只有" + std::to_string(超重.空间) +
                                            "，你已背负" + std::to_string(超重.载重) +
                                            "：超重时无法进入据点或绕过兽潮。");
  确认();
  EXPECT_EQ(角色()->载具->索引, 801);
}

// The inside-location page is not shipped yet: entering changes nothing.
// Going into a building pays the trip, opens the inside page on the entrance floor and closes
// the list.
TEST_F(主页据点Test, EnteringPaysTheTripAndOpensTheInsidePage) {
  驾驶(805, 3, 0);
  auto 楼 = std::make_shared<据点>(资源::单例().家, 1);
  楼->名称 = "远楼";
  楼->路程 = 10;
  楼->当前探索层数 = 1;
  加入(楼);
  const int 时间 = 角色()->时间();
  game().Click(按钮(卡牌(*楼), 0));
  game().Frames(2);
  EXPECT_EQ(角色()->时间(), 时间 + 3);
  EXPECT_EQ(角色()->主页类型, 1);
  EXPECT_EQ(角色()->玩家所在据点索引, 楼->索引);
  EXPECT_EQ(楼->当前探索层数, 0);
  EXPECT_FALSE(game().Exists("主页据点"));
  EXPECT_EQ(game().Text("据点内面板/探索度"), "远楼(第1层/共1层)");
}

// Locations removed while the refresh walks the list are skipped.
TEST_F(主页据点Test, TheRefreshSurvivesTheListChangingBetweenSteps) {
  for (int i = 0; i < 4; ++i) {
    auto 车 = std::make_shared<据点>(资源::单例().道具字典.at(801));
    角色()->据点列表.insert(车->索引, 车);
  }
  事件::单例().触发事件(事件名::更新据点列表);
  game().Frames(1);
  while (角色()->据点列表.size() > 1)
    角色()->据点列表.erase(std::prev(角色()->据点列表.end())->first);
  auto 新 = std::make_shared<据点>(资源::单例().道具字典.at(802));
  角色()->据点列表.insert(新->索引, 新);
  事件::单例().触发事件(事件名::更新据点列表);
  EXPECT_NO_THROW(game().Frames(12));
  卡牌(*新);  // the location added meanwhile got its card
}

// A long list: with 150 places on the map, a place found by exploring shows within two frames
// of the click, after every earlier card and without a second card for any of them.
TEST_F(主页据点Test, WithAHundredAndFiftyPlacesANewFindShowsWithinTwoFramesOfTheClick) {
  for (int 号 = 0; 角色()->据点列表.size() < 150; ++号) {
    auto 车 = std::make_shared<据点>(资源::单例().道具字典.at(803));
    车->名称 = "停放" + std::to_string(号);  // every card tells which place it shows
    角色()->据点列表.insert(车->索引, 车);
  }
  事件::单例().触发事件(事件名::更新据点列表);
  for (int 帧 = 0; 帧 < 300 && game().Count("据点列表") < 150; ++帧) game().Frames(1);
  ASSERT_EQ(game().Count("据点列表"), 150);

  auto& 地图 = *角色()->所在地图;
  地图.探索度 = 1000;
  地图.载具概率 = 1;  // the roll finds a vehicle
  地图.尸潮概率 = 0;
  game().Click("主页据点/探索1小时");
  game().Frames(1);
  ASSERT_EQ(角色()->据点列表.size(), 151u);
  EXPECT_EQ(game().Count("据点列表"), 151);
  std::string 新的;
  for (const auto& [索引, 地点] : 角色()->据点列表) 新的 = 地点->名称;
  EXPECT_EQ(game().Text("据点列表/据点[150]/背景/标题"), 新的) << "last, in the list's order";
  int 序号 = 0;
  for (const auto& [索引, 地点] : 角色()->据点列表) {
    EXPECT_EQ(game().Text("据点列表/据点[" + std::to_string(序号++) + "]/背景/标题"), 地点->名称);
  }
}

// On the 1080 × 2160 canvas the list shows two full rows of three cards; the scroll indicator
// shows only once there are more, and its thumb follows a finger's drag.
TEST_F(主页据点Test, TwoFullRowsInViewAndAScrollIndicatorOnlyWhenTheListOverflows) {
  填到(6);
  const engine::ui::Rect 视野 = 框("主页据点/据点滚动/视口");
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    const engine::ui::Rect 卡 = 框("据点列表/据点[" + std::to_string(i) + "]");
    EXPECT_GE(卡.y, 视野.y - 0.01f);
    EXPECT_LE(卡.yMax(), 视野.yMax() + 0.01f);
    EXPECT_GE(卡.x, 视野.x - 0.01f);
    EXPECT_LE(卡.xMax(), 视野.xMax() + 0.01f);
  }
  EXPECT_FALSE(滚动().verticalIndicator());

  填到(12);
  ASSERT_TRUE(滚动().verticalIndicator());
  const auto 顶 = *滚动().verticalIndicator();
  EXPECT_FLOAT_EQ(顶.thumb.yMax(), 顶.track.yMax());
  // Clear of the cards: it stands in the gutter right of the third column.
  EXPECT_GE(画布中(顶.track).x, 框("据点列表/据点[2]").xMax());
  // A finger drags the list up by one row: the thumb moves down its track.
  const engine::ui::Vec2 中 = 视野.center();
  game().Drag(中.x, 中.y - 200, 中.x, 中.y + 256);
  game().Frames(1);
  const auto 下 = *滚动().verticalIndicator();
  EXPECT_LT(下.thumb.yMax(), 顶.thumb.yMax() - 1);
  EXPECT_EQ(下.thumb.height, 顶.thumb.height);
}

// A place found by exploring is marked until its card has been in view for two seconds; one found
// beyond the view keeps its mark through a quit, until a finger brings it into view.
TEST_F(主页据点Test, ANewPlaceIsMarkedUntilItsCardHasBeenInView) {
  只找到载具();
  for (const auto& [索引, 地点] : 角色()->据点列表) {
    EXPECT_FALSE(game().Active(卡牌(*地点) + "/新标记")) << 地点->名称;
  }
  game().Click("主页据点/探索1小时");
  game().Frames(2);
  const auto 近的 = 最后一个();
  const std::string 近卡 = 卡牌(*近的);
  ASSERT_TRUE(近的->新发现);
  EXPECT_TRUE(game().Active(近卡 + "/新标记"));
  EXPECT_EQ(game().Text(近卡 + "/新标记/文本"), "新");
  game().Seconds(1.5);
  EXPECT_TRUE(game().Active(近卡 + "/新标记"));
  game().Seconds(0.6);
  EXPECT_FALSE(game().Active(近卡 + "/新标记"));
  EXPECT_FALSE(近的->新发现);

  // Out of view at the end of a long list.
  填到(15);
  game().Click("主页据点/探索1小时");
  game().Frames(2);
  const auto 远的 = 最后一个();
  const std::string 远卡 = "据点列表/据点[" + std::to_string(角色()->据点列表.size() - 1) + "]";
  ASSERT_EQ(game().Text(远卡 + "/背景/标题"), 远的->名称);
  game().Seconds(3);
  EXPECT_TRUE(game().Active(远卡 + "/新标记"));
  EXPECT_TRUE(远的->新发现);
  重启并继续();
  game().Frames(20);
  EXPECT_TRUE(game().Active(远卡 + "/新标记"));
  EXPECT_FALSE(game().Active(近卡 + "/新标记"));
  const engine::ui::Vec2 中 = 框("主页据点/据点滚动/视口").center();
  for (int 次 = 0; 次 < 3; ++次) game().Drag(中.x, 中.y - 400, 中.x, 中.y + 400);
  game().Seconds(2.1);
  EXPECT_FALSE(game().Active(远卡 + "/新标记"));
  重启并继续();
  game().Frames(20);
  EXPECT_FALSE(game().Active(远卡 + "/新标记"));
  EXPECT_FALSE(角色()->据点列表.at(远的->索引)->新发现);
}

// The still page sleeps; with the card of a new place in view it asks for the frame at which the
// card will have been seen long enough, and none after it.
TEST_F(主页据点Test, TheStillPageAsksForAFrameOnlyWhenANewCardWillHaveBeenSeen) {
  只找到载具();
  game().Seconds(5);
  EXPECT_GT(eng().NextFrameDueUs(), eng().timeUs());
  game().Click("主页据点/探索1小时");
  game().Seconds(1.9);  // the toast of the find has gone by then
  const auto 新的 = 最后一个();
  ASSERT_TRUE(新的->新发现);
  const int64_t 到期 = eng().NextFrameDueUs();
  EXPECT_GT(到期, eng().timeUs());
  EXPECT_LE(到期, eng().timeUs() + 150000);
  game().Seconds(0.2);
  EXPECT_FALSE(新的->新发现);
  EXPECT_GT(eng().NextFrameDueUs(), eng().timeUs());
}

// Toasts over the location list cover neither its exploration title nor any button or card title
// in view, nor the main page's buttons, nor one another.
TEST_F(主页据点Test, ToastsCoverNoTitleAndNoButton) {
  填到(9);
  std::vector<std::string> 要看见的 = {
      "主页据点/探索度",     "主页据点/探索1小时", "主页据点/探索10小时", "主页据点/休息1小时",
      "主页据点/休息10小时", "主城页面/设置",      "主城页面/角色",       "主城页面/背包",
      "主城页面/地图",       "主城页面/修理按钮"};
  for (int i = 0; i < 6; ++i) {
    const std::string 卡 = "据点列表/据点[" + std::to_string(i) + "]";
    要看见的.push_back(卡 + "/背景/标题");
    要看见的.push_back(按钮(卡, 0));
    要看见的.push_back(按钮(卡, 1));
  }
  for (const char* 文本 : {"探索中发现了2级兽潮！", "灵器养料-1", "尸潮拦路：先击退或绕过尸潮"})
    事件::单例().触发事件(事件名::弹条, std::string(文本));
  game().Frames(1);
  ASSERT_EQ(game().Count("弹条面板"), 3);
  const auto 相交 = [](const engine::ui::Rect& a, const engine::ui::Rect& b) {
    const engine::ui::Rect 交 = a.Intersect(b);
    return 交.width > 0 && 交.height > 0;
  };
  for (int i = 0; i < 3; ++i) {
    const engine::ui::Rect 条 = 框("弹条面板/弹条[" + std::to_string(i) + "]");
    EXPECT_GE(条.y, 0);
    EXPECT_LE(条.yMax(), 2160);
    for (const std::string& 路径 : 要看见的) EXPECT_FALSE(相交(条, 框(路径))) << i << " " << 路径;
    for (int j = 0; j < i; ++j) {
      EXPECT_FALSE(相交(条, 框("弹条面板/弹条[" + std::to_string(j) + "]"))) << i << " " << j;
    }
  }
}

}  // namespace
