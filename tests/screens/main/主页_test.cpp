#include <gtest/gtest.h>

#include "engine/automation/path.h"
#include "engine/ui/button.h"
#include "tests/screens/界面夹具.h"
#include "world/saves/深拷贝.h"

namespace {

class 主页Test : public 界面夹具 {
 protected:
  void SetUp() override {
    界面夹具::SetUp();
    到首页();
    开始新游戏();
  }
  void 换车(int 索引) {
    角色()->载具 = 深拷贝(资源::单例().道具字典.at(索引));
    事件::单例().触发事件(事件名::更新载具UI);
  }
};

TEST_F(主页Test, ShowsTheBarsTimeReputationAndVehicle) {
  EXPECT_EQ(game().Text("主城页面/生存时间"), "修炼时间\n0年0月");
  EXPECT_EQ(game().Text("主城页面/生命文本"),
            "生命：" + std::to_string(角色()->生命()) + "/" + std::to_string(角色()->生命上限));
  EXPECT_EQ(game().Text("主城页面/声望"), "正邪：0");
  角色()->_饥饿 = 角色()->饥饿上限 / 2;
  事件::单例().触发事件(事件名::更新饥饿UI);
  EXPECT_EQ(game().Text("主城页面/饥饿文本"), "灵力：" + std::to_string(角色()->饥饿上限 / 2) +
                                                  "/" + std::to_string(角色()->饥饿上限));
  角色()->声望 = -7;
  事件::单例().触发事件(事件名::更新声望UI);
  EXPECT_EQ(game().Text("主城页面/声望"), "正邪：-7");
  EXPECT_TRUE(game().Exists("主城页面/场景/主页据点"));
  EXPECT_EQ(资源::单例().场景父级.get(), engine::automation::Find("主城页面/场景"));
  EXPECT_EQ(资源::单例().背包父级.get(), engine::automation::Find("主城页面/背包"));
}

TEST_F(主页Test, VehicleSpeedIsShownInTheGeneralFormat) {
  换车(801);  // speed 1.5
  const std::string 一 = game().Text("主城页面/载具文本");
  EXPECT_EQ(一.substr(0, 一.find('\n')), "灵驹　速度：1.5　战力：25");
  换车(803);  // speed 2
  const std::string 二 = game().Text("主城页面/载具文本");
  EXPECT_EQ(二.substr(0, 二.find('\n')), "纸鹤　速度：2　战力：10");
  EXPECT_NE(二.find("\n耐久：100/100\n空间："), std::string::npos);
  EXPECT_EQ(二.substr(二.rfind('\n') + 1), "消耗：0/月");
}

// Missing durability over (handcraft bonus × 20), capped at the parts in stock; each part
// restores 20 durability.
TEST_F(主页Test, RepairPartCounts) {
  struct 例 {
    int 手工, 缺, 库存, 需要;
  };
  for (const 例 c : {例{0, 100, 50, 5}, 例{100, 100, 50, 3}, 例{0, 100, 2, 2}, 例{0, 0, 50, 0}}) {
    SCOPED_TRACE(std::to_string(c.手工) + " " + std::to_string(c.缺) + " " +
                 std::to_string(c.库存));
    换车(801);
    角色()->手工 = c.手工;
    角色()->载具->耐久 = 角色()->载具->耐久上限 - c.缺;
    角色()->背包.at(701)->数量 = c.库存;
    事件::单例().触发事件(事件名::更新载具UI);
    EXPECT_EQ(game().Text("主城页面/修理零件"),
              std::to_string(c.需要) + "器魂\n（有" + std::to_string(c.库存) + "）");
    // Nothing to repair: the button is dimmed, and a press on it repairs nothing.
    EXPECT_EQ(game().Interactable("主城页面/修理按钮"), c.需要 > 0);
    if (c.需要 > 0) game().Click("主城页面/修理按钮");
    EXPECT_EQ(角色()->背包.at(701)->数量, c.库存 - c.需要);
    EXPECT_EQ(角色()->载具->耐久, 角色()->载具->耐久上限 - c.缺 + 20 * c.需要);
  }
}

// A dimmed button looks dimmed as a whole: its labels take the disabled tint with it, and a
// press on it says why instead of repairing.
TEST_F(主页Test, TheDimmedRepairButtonDimsItsLabelsAndSaysWhy) {
  换车(801);
  角色()->背包.at(701)->数量 = 5;
  角色()->载具->耐久 = 角色()->载具->耐久上限 - 40;
  事件::单例().触发事件(事件名::更新载具UI);
  ASSERT_TRUE(game().Interactable("主城页面/修理按钮"));
  const engine::Color 亮 = 画色("主城页面/修理按钮/修理标签");
  const engine::Color 亮价 = 画色("主城页面/修理按钮/修理零件");
  角色()->载具->耐久 = 角色()->载具->耐久上限;
  事件::单例().触发事件(事件名::更新载具UI);
  ASSERT_FALSE(game().Interactable("主城页面/修理按钮"));
  const auto* 钮 =
      engine::automation::Require("主城页面/修理按钮").GetComponent<engine::ui::Button>();
  const engine::Color 暗 = 钮->disabledColor();
  for (const auto& [标签, 原色] : {std::pair{"修理标签", 亮}, std::pair{"修理零件", 亮价}}) {
    SCOPED_TRACE(标签);
    const engine::Color 色 = 画色(std::string("主城页面/修理按钮/") + 标签);
    EXPECT_FLOAT_EQ(色.r, 原色.r * 暗.r);
    EXPECT_FLOAT_EQ(色.a, 原色.a * 暗.a);
  }
  game().Press("主城页面/修理按钮");
  game().Frames(1);
  EXPECT_TRUE(有弹条("灵器完好，无需修理"));
  EXPECT_EQ(角色()->背包.at(701)->数量, 5);
}

TEST_F(主页Test, WithoutAVehicleTheRepairButtonIsHidden) {
  角色()->载具 = nullptr;
  事件::单例().触发事件(事件名::更新载具UI);
  EXPECT_FALSE(game().Active("主城页面/修理按钮"));
  EXPECT_EQ(game().Text("主城页面/载具文本"), "");
}

TEST_F(主页Test, ALoadedTravellingPlayerGetsTheTravelPageNotTheList) {
  角色()->远行中 = true;
  回首页();
  game().Click("首页/继续游戏");
  game().Frames(2);
  game().Click("存档列表/存档[0]/继续按钮");
  game().Frames(3);
  ASSERT_TRUE(game().Exists("主城页面"));
  EXPECT_FALSE(game().Exists("主城页面/场景/主页据点"));
  EXPECT_FALSE(game().Exists("存档列表"));
}

TEST_F(主页Test, ChangeOfVehicleLeavesTheOldOneOnTheMap) {
  const auto 旧车 = 角色()->载具;
  const size_t 数 = 角色()->据点列表.size();
  auto 空 = std::make_shared<据点>();
  空->空据点 = true;
  事件::单例().触发事件(事件名::更换载具, 资源::单例().道具字典.at(820), 空);
  game().Frames(5);
  EXPECT_EQ(角色()->载具->索引, 820);
  EXPECT_NE(角色()->载具, 资源::单例().道具字典.at(820));  // a copy, not the table's record
  ASSERT_EQ(角色()->据点列表.size(), 数 + 1);
  EXPECT_EQ(std::prev(角色()->据点列表.end())->second->d, 旧车);
  EXPECT_EQ(game().Count("据点列表"), static_cast<int>(数 + 1));
}

TEST_F(主页Test, ItemIconFliesIntoTheBackpack) {
  auto 物 = 深拷贝(资源::单例().道具字典.at(4));
  物->数量 = 3;
  事件::单例().触发事件(事件名::生成道具图标, 物, engine::automation::Find("主城页面/设置"), 1);
  EXPECT_EQ(game().Text("主城页面/背包/图标/数量文本"), "*3");
  game().Seconds(3);
  EXPECT_FALSE(game().Exists("主城页面/背包/图标"));

  // Without a node to start from no icon is made, not even one left lying outside the page.
  事件::单例().触发事件(事件名::生成道具图标, 物, static_cast<engine::GameObject*>(nullptr), 1);
  EXPECT_FALSE(game().Exists("图标"));
}

// The defeat panel belongs to the battle screens: until its template ships, opening a page with
// life at 0 shows no panel and leaves the flag clear for when it can be shown.
TEST_F(主页Test, LifeAtZeroOnOpeningShowsTheDefeatPanelOnce) {
  角色()->_生命 = 0;
  回首页();
  game().Click("首页/继续游戏");
  game().Frames(2);
  game().Click("存档列表/存档[0]/继续按钮");
  game().Frames(3);
  EXPECT_TRUE(game().Exists("主城页面"));
  EXPECT_TRUE(资源::单例().失败);
  EXPECT_EQ(game().Text("主城页面/战斗失败/标题"), "游戏失败");
  EXPECT_EQ(game().Text("主城页面/生命文本"), "生命：0/" + std::to_string(角色()->生命上限));
  角色()->生命(-3);
  game().Frames(3);
  int 面板数 = 0;
  for (engine::GameObject* 子 : engine::automation::Require("主城页面").children())
    面板数 += 子->name() == "战斗失败";
  EXPECT_EQ(面板数, 1);
}

TEST_F(主页Test, TheDriverReadsThePlayer) {
  EXPECT_EQ(game().PlayerField("主页类型"), "0");
  EXPECT_EQ(game().PlayerField("时间"), "0");  // behind the property
  EXPECT_THROW(game().PlayerField("据点列表"), engine::automation::StepFailed);
  const std::string 状态 = game().State();
  EXPECT_EQ(状态.front(), '{');
  EXPECT_NE(状态.find("\"开档时间\":\"" + cd().存档索引 + "\""), std::string::npos);
  EXPECT_NE(状态.find("\"载具\":{\"类别\":\"载具\""), std::string::npos);
  cd().存档索引.clear();
  EXPECT_EQ(game().State(), "null");
}

}  // namespace
