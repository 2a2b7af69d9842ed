// The inside-location page on the real game: entering and leaving, floors and stairs, the card
// list, searching, beds, item piles, production, the kitchen, renaming, and every action reaching
// the save file.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tests/screens/界面夹具.h"
#include "world/saves/存档.h"
#include "world/saves/深拷贝.h"
#include "world/卡牌行动.h"
#include "world/据点类型.h"
#include "world/楼层.h"
#include "world/索引分配.h"

namespace {

class 据点内页面Test : public 界面夹具 {
 protected:
  void SetUp() override {
    界面夹具::SetUp();
    到首页();
    开始新游戏();
  }

  // A building of empty floors at distance 0, on the location list.
  std::shared_ptr<据点> 加楼(int 层数) {
    auto 楼 = std::make_shared<据点>();
    楼->空据点 = false;
    楼->名称 = "试楼";
    楼->类型 = 据点类型::建筑;
    楼->层数 = 层数;
    for (int 层 = 0; 层 < 层数; ++层) 楼->据点内卡牌[层];
    角色()->据点列表.insert(楼->索引, 楼);
    事件::单例().触发事件(事件名::更新据点列表);
    game().Frames(static_cast<int>(角色()->据点列表.size()) + 2);
    return 楼;
  }
  std::shared_ptr<据点2> 放(据点& 楼, int 层, std::shared_ptr<据点2> 卡) {
    楼.据点内卡牌[层].insert(卡->索引, 卡);
    return 卡;
  }
  static std::shared_ptr<据点2> 卡(int 类型, const std::string& 名字) {
    auto 新卡 = std::make_shared<据点2>();
    新卡->类型 = 类型;
    新卡->名字 = 名字;
    新卡->索引 = 索引分配::新索引();
    return 新卡;
  }
  // A cabinet of consumables, whatever it finds.
  static std::shared_ptr<据点2> 柜子(int 个数, int 搜索时间) {
    auto 新卡 = 卡(卡牌类型::柜子, "木柜");
    新卡->个数 = 个数;
    新卡->搜索时间 = 搜索时间;
    新卡->道具_概率 = std::make_shared<有序字典<std::string, float>>();
    新卡->道具_概率->insert("消耗品", 1.0f);
    return 新卡;
  }
  // One zombie of the table, alerted at the chance.
  static std::shared_ptr<据点2> 丧尸(float 惊动概率) {
    auto 新卡 = 卡(卡牌类型::丧尸, "游尸");
    新卡->个数 = 1;
    新卡->惊动概率 = 惊动概率;
    新卡->僵尸列表.push_back(深拷贝(资源::单例().僵尸字典.begin()->second));
    return 新卡;
  }
  static std::shared_ptr<据点2> 工作台(int 类型, int 等级) {
    auto 新卡 = 卡(类型, "台" + std::to_string(类型));
    新卡->初始等级 = 等级;
    新卡->工作台 = 资源::单例().工作台类型_等级_字典.at(类型).at(等级);
    return 新卡;
  }

  // Taps "前往探索" on the location's card of the list.
  void 进入(const 据点& 地点) {
    const int 数 = game().Count("据点列表");
    for (int i = 0; i < 数; ++i) {
      const std::string 路径 = "据点列表/据点[" + std::to_string(i) + "]";
      if (game().Text(路径 + "/背景/标题") != 地点.名称) continue;
      game().Click(路径 + "/按钮列表/据点按钮[0]");
      game().Frames(
          static_cast<int>(地点.据点内卡牌.empty() ? 0 : 地点.据点内卡牌.begin()->second.size()) +
          3);
      return;
    }
    ADD_FAILURE() << "no card for " << 地点.名称;
  }
  void 进入家() { 进入(*角色()->据点列表.begin()->second); }
  std::string 卡牌(int i) { return "据点列表/据点2[" + std::to_string(i) + "]"; }
  std::string 按钮(int i, int k) {
    return 卡牌(i) + "/背景/按钮列表/据点按钮[" + std::to_string(k) + "]";
  }
  // The place of the card with the title on the floor shown.
  int 卡号(const std::string& 标题) {
    const int 数 = game().Count("据点列表");
    for (int i = 0; i < 数; ++i) {
      if (game().Text(卡牌(i) + "/背景/标题") == 标题) return i;
    }
    ADD_FAILURE() << "no card " << 标题;
    return 0;
  }
  int 数量(int 物品) { return 角色()->背包.at(物品)->数量; }
  void 重开继续() {
    game().Restart();
    game().Frames(3);
    game().Click("首页/继续游戏");
    game().Frames(2);
    game().Click("存档列表/存档[0]/继续按钮");
    game().Frames(12);
  }
};

TEST_F(据点内页面Test, TheHomeOpensOnItsEntranceFloorAndLeavingGoesBack) {
  const auto 家 = 角色()->据点列表.begin()->second;
  家->当前探索层数 = 0;
  进入家();
  EXPECT_EQ(角色()->主页类型, 1);
  EXPECT_EQ(角色()->玩家所在据点索引, 家->索引);
  EXPECT_FALSE(game().Exists("主页据点"));
  EXPECT_EQ(game().Text("据点内面板/探索度"), "洞府(第1层/共1层)");
  EXPECT_EQ(game().Count("据点列表"), static_cast<int>(家->据点内卡牌.at(0).size()));
  EXPECT_TRUE(game().Interactable("据点内面板/返回据点"));
  EXPECT_FALSE(game().Interactable("据点内面板/去往下层"));
  EXPECT_FLOAT_EQ(game().Alpha("据点内面板/去往下层"), 0.2f);
  EXPECT_EQ(game().Text(按钮(卡号("储粮柜"), 1)), "搜索十次");

  game().Click("据点内面板/返回据点");
  game().Frames(static_cast<int>(角色()->据点列表.size()) + 2);
  EXPECT_EQ(角色()->主页类型, 0);
  EXPECT_FALSE(game().Exists("据点内面板"));
  EXPECT_TRUE(game().Exists("主页据点"));
  EXPECT_EQ(game().Count("据点列表"), static_cast<int>(角色()->据点列表.size()));
}

// Floors: the title counts them from 1, zombies block both stairs, leaving needs the entrance
// floor, and a slot continued later opens on the floor it was left on.
TEST_F(据点内页面Test, FloorsStairsAndReopeningOnTheSameFloor) {
  auto 楼 = 加楼(4);
  放(*楼, 0, 柜子(3, 1));
  放(*楼, 1, 柜子(3, 1));
  放(*楼, 2, 丧尸(0));
  放(*楼, 2, 柜子(5, 1));
  进入(*楼);
  EXPECT_EQ(game().Text("据点内面板/探索度"), "试楼(第1层/共4层)");
  EXPECT_FALSE(game().Interactable("据点内面板/去往上层"));
  game().Press("据点内面板/去往上层");
  game().Frames(1);
  EXPECT_TRUE(有弹条("已在第1层"));
  game().Click("据点内面板/去往下层");
  game().Frames(3);
  game().Click("据点内面板/去往下层");
  game().Frames(4);
  EXPECT_EQ(game().Text("据点内面板/探索度"), "试楼(第3层/共4层)");
  EXPECT_EQ(楼->已探索层数, 3);
  EXPECT_EQ(game().Count("据点列表"), 2);
  EXPECT_FALSE(game().Interactable("据点内面板/去往下层"));
  EXPECT_FALSE(game().Interactable("据点内面板/去往上层"));
  EXPECT_FALSE(game().Interactable("据点内面板/返回据点"));
  EXPECT_FLOAT_EQ(game().Alpha("据点内面板/去往上层"), 0.2f);
  // A press on a dimmed stair says why and goes nowhere.
  for (const auto& [名称, 原因] : {std::pair{"去往下层", "此层有妖兽拦路，先击败它们"},
                                   std::pair{"去往上层", "此层有妖兽拦路，先击败它们"},
                                   std::pair{"返回据点", "只能从第1层离开，先回到第1层"}}) {
    SCOPED_TRACE(名称);
    game().Press(std::string("据点内面板/") + 名称);
    game().Frames(1);
    EXPECT_TRUE(有弹条(原因));
  }
  EXPECT_EQ(game().Text("据点内面板/探索度"), "试楼(第3层/共4层)");

  const int 楼号 = 楼->索引;
  重开继续();
  EXPECT_EQ(角色()->主页类型, 1);
  EXPECT_EQ(角色()->玩家所在据点索引, 楼号);
  EXPECT_EQ(game().Text("据点内面板/探索度"), "试楼(第3层/共4层)");
  EXPECT_EQ(game().Count("据点列表"), 2);

  // The battle's clean-up frees the stairs.
  事件::单例().触发事件(事件名::移除丧尸卡牌);
  game().Frames(1);
  EXPECT_EQ(game().Count("据点列表"), 1);
  EXPECT_TRUE(game().Interactable("据点内面板/去往上层"));
  game().Click("据点内面板/去往上层");
  game().Frames(3);
  EXPECT_EQ(game().Text("据点内面板/探索度"), "试楼(第2层/共4层)");
  EXPECT_EQ(角色()->据点列表.at(楼号)->当前探索层数, 1);
}

// A slot saved inside a location that is no longer on the list opens at the list.
TEST_F(据点内页面Test, ASlotInsideALocationThatIsGoneOpensAtTheList) {
  auto 楼 = 加楼(1);
  进入(*楼);
  角色()->据点列表.erase(楼->索引);
  存档::单例().保存存档();
  game().Frames(2);
  重开继续();
  EXPECT_EQ(角色()->主页类型, 0);
  EXPECT_FALSE(game().Exists("据点内面板"));
  EXPECT_EQ(game().Count("据点列表"), static_cast<int>(角色()->据点列表.size()));
}

// A floor change while the earlier floor's cards are still being made leaves only the new floor's
// cards; a card removed meanwhile does not come back.
TEST_F(据点内页面Test, ARebuildDuringTheCardRoutineShowsOnlyTheNewFloor) {
  auto 楼 = 加楼(2);
  for (int i = 0; i < 6; ++i) 放(*楼, 0, 柜子(3, 1))->名字 = "楼下" + std::to_string(i);
  放(*楼, 1, 柜子(3, 1))->名字 = "楼上0";
  auto 去掉 = 放(*楼, 1, 柜子(3, 1));
  去掉->名字 = "楼上1";
  放(*楼, 1, 柜子(3, 1))->名字 = "楼上2";
  game().Click("据点列表/据点[" + std::to_string(角色()->据点列表.size() - 1) +
               "]/按钮列表/据点按钮[0]");
  game().Frames(2);  // two of the six cards made
  game().Click("据点内面板/去往下层");
  楼->据点内卡牌.at(1).erase(去掉->索引);
  game().Frames(10);
  EXPECT_EQ(game().Count("据点列表"), 2);
  EXPECT_EQ(game().Text(卡牌(0) + "/背景/标题"), "楼上0");
  EXPECT_EQ(game().Text(卡牌(1) + "/背景/标题"), "楼上2");
}

TEST_F(据点内页面Test, SearchingFliesTheFindsAndEmptiesTheCabinet) {
  auto 楼 = 加楼(1);
  auto 柜 = 放(*楼, 0, 柜子(12, 2));
  auto 一件 = 放(*楼, 0, 柜子(1, 1));
  一件->名字 = "小匣";
  进入(*楼);
  const int 时间 = 角色()->时间();
  game().Click(按钮(卡号("木柜"), 1));
  EXPECT_EQ(角色()->时间(), 时间 + 20);
  EXPECT_EQ(柜->个数, 2);
  EXPECT_EQ(game().Text(卡牌(卡号("木柜")) + "/背景/介绍/介绍文本"), "搜索：2月\n数量：2");
  EXPECT_TRUE(game().Exists("主城页面/背包/图标"));
  game().Seconds(2.5);
  EXPECT_FALSE(game().Exists("主城页面/背包/图标")) << "the icons went back to the pool";

  game().Click(按钮(卡号("小匣"), 1));
  game().Frames(1);
  EXPECT_EQ(角色()->时间(), 时间 + 21);
  EXPECT_EQ(game().Count("据点列表"), 1);
  EXPECT_FALSE(楼->据点内卡牌.at(0).contains(一件->索引));
}

TEST_F(据点内页面Test, AnAlertedSearchSpendsNothing) {
  auto 楼 = 加楼(1);
  放(*楼, 0, 丧尸(1));
  auto 柜 = 放(*楼, 0, 柜子(5, 1));
  进入(*楼);
  const int 时间 = 角色()->时间();
  game().Click(按钮(卡号("木柜"), 0));
  EXPECT_EQ(角色()->时间(), 时间);
  EXPECT_EQ(柜->个数, 5);
  game().Click(按钮(卡号("游尸"), 0));  // the battle comes later: nothing opens yet
  game().Frames(3);
  EXPECT_TRUE(game().Exists("据点内面板"));
}

TEST_F(据点内页面Test, BedsSurvivorsAndItemPiles) {
  auto 楼 = 加楼(1);
  auto 床 = 放(*楼, 0, 卡(卡牌类型::床, "木床"));
  床->休息倍率 = 3;
  auto 人 = 放(*楼, 0, std::make_shared<据点2>(1));
  进入(*楼);
  角色()->_疲劳 = 50;
  const int 时间 = 角色()->时间();
  game().Click(按钮(卡号("木床"), 1));
  EXPECT_EQ(角色()->时间(), 时间 + 10);
  EXPECT_EQ(角色()->疲劳(), 80);

  角色()->声望 = -1;
  game().Click(按钮(卡号(人->名字), 0));
  EXPECT_TRUE(有弹条("你的声望过低," + 人->npc->名称 + "拒绝和你交易"));
  game().Frames(2);
  EXPECT_FALSE(game().Exists("交易"));
  角色()->声望 = 0;
  game().Click(按钮(卡号(人->名字), 0));
  game().Frames(2);
  ASSERT_TRUE(game().Active("交易"));
  EXPECT_NE(game().Text("交易/npc属性").find(人->npc->名称), std::string::npos);
  game().Click("交易/返回");
  game().Frames(2);

  const auto& 灵果 = *资源::单例().道具字典.at(2);
  auto 堆 = 卡牌行动::放下物品(*角色(), 灵果, 3);
  卡牌行动::放下物品(*角色(), 灵果, 2);
  game().Frames(1);
  EXPECT_EQ(game().Count("据点列表"), 3);
  const int 堆号 = 卡号(灵果.名字);
  EXPECT_EQ(game().Text(卡牌(堆号) + "/背景/介绍/介绍文本"), "数量：5");
  const int 之前 = 数量(2);
  game().Click(按钮(堆号, 0));
  EXPECT_EQ(数量(2), 之前 + 1);
  EXPECT_EQ(game().Text("主城页面/背包/图标/数量文本"), "×1");
  game().Click(按钮(堆号, 1));
  game().Frames(1);
  EXPECT_EQ(数量(2), 之前 + 5);
  EXPECT_EQ(game().Count("据点列表"), 2);
}

// Planting on the home's plot: started, counted down while resting, collected once.
TEST_F(据点内页面Test, PlantingStartsCountsDownAndIsCollected) {
  进入家();
  const int 田 = 卡号("灵田");
  const std::string 布置 = 按钮(田, 0);
  EXPECT_EQ(game().Text(布置), "布置");
  game().Click(布置);
  EXPECT_EQ(game().Text(布置), "36月后领取");
  EXPECT_FLOAT_EQ(game().Alpha(布置), 0.0f);
  const int 床 = 卡号("石床");
  game().Click(按钮(床, 1));
  EXPECT_EQ(game().Text(布置), "26月后领取");
  for (int i = 0; i < 3; ++i) game().Click(按钮(床, 1));
  EXPECT_EQ(game().Text(布置), "领取");
  const int 之前 = 数量(602);
  game().Click(布置);
  EXPECT_EQ(数量(602), 之前 + 10);
  EXPECT_EQ(game().Text(布置), "布置");
  EXPECT_TRUE(角色()->生长据点.empty());
}

// A bench at a level that cannot be used yet is dimmed and says it must be built first.
TEST_F(据点内页面Test, ABenchNotBuiltYetSaysSo) {
  auto 楼 = 加楼(1);
  auto 田 = 放(*楼, 0, 工作台(卡牌类型::种植, 0));
  auto 未建 = std::make_shared<工作台等级>(*田->工作台);
  未建->可以使用 = 0;
  田->工作台 = 未建;
  进入(*楼);
  const std::string 布置 = 按钮(卡号(田->名字), 0);
  EXPECT_FALSE(game().Interactable(布置));
  game().Press(布置);
  game().Frames(1);
  EXPECT_TRUE(有弹条(田->名字 + "尚未建成，先点「升级」"));
  EXPECT_EQ(田->据点状态, 卡牌状态::空闲);
}

TEST_F(据点内页面Test, CraftingAndUpgradingABench) {
  auto 楼 = 加楼(1);
  auto 台 = 放(*楼, 0, 工作台(卡牌类型::武器台, 9));
  进入(*楼);
  const int 号 = 卡号(台->名字);
  角色()->背包.at(702)->数量 = 0;
  game().Click(按钮(号, 0));
  EXPECT_TRUE(有弹条("材料不足"));
  角色()->背包.at(702)->数量 = 10;
  const int 时间 = 角色()->时间();
  game().Click(按钮(号, 0));
  EXPECT_EQ(角色()->时间(), 时间 + 台->工作台->制作时间);
  EXPECT_EQ(数量(702), 10 - 台->工作台->消耗);

  角色()->背包.at(705)->数量 = 1000;
  game().Click(按钮(号, 1));
  EXPECT_EQ(台->工作台->等级, 10);
  EXPECT_EQ(game().Text(卡牌(号) + "/背景/介绍/介绍文本").rfind("等级：10\n升级：已满级", 0), 0u);
  game().Frames(1);
  game().Click(按钮(号, 1));
  EXPECT_TRUE(有弹条("工作台已满级"));
}

// The kitchen of the home: level 0 unlocks the first recipe; ten refinings with 35 material make
// three and say the material ran out.
TEST_F(据点内页面Test, KitchenPanelRefinesUntilTheMaterialRunsOut) {
  进入家();
  角色()->背包.at(601)->数量 = 35;
  game().Click(按钮(卡号("聚灵阵"), 0));
  game().Frames(3);
  const std::string 展示 = "据点内面板/厨房/厨艺成品概率展示";
  EXPECT_EQ(game().Count(展示), 4);
  EXPECT_EQ(game().Text(展示 + "/厨艺成品选项0/背景/材料价值提醒"), "反正劣质不值钱");
  EXPECT_EQ(game().Text(展示 + "/厨艺成品选项0/背景/烹饪按钮/按钮文本"), "合成");
  EXPECT_EQ(game().Text(展示 + "/厨艺成品选项3/背景/烹饪按钮/按钮文本"), "升级");
  EXPECT_FALSE(game().Interactable(展示 + "/厨艺成品选项3/背景/烹饪十次"));
  // A locked recipe's buttons say what unlocks it and what the upgrade takes.
  角色()->背包.at(705)->数量 = 0;
  game().Click("据点内面板/厨房/关闭厨房");
  game().Click(按钮(卡号("聚灵阵"), 0));
  game().Frames(3);
  game().Press(展示 + "/厨艺成品选项3/背景/烹饪十次");
  game().Frames(1);
  EXPECT_TRUE(有弹条("先升级聚灵阵解锁此灵石"));
  ASSERT_FALSE(game().Interactable(展示 + "/厨艺成品选项3/背景/烹饪按钮"));
  game().Press(展示 + "/厨艺成品选项3/背景/烹饪按钮");
  game().Frames(1);
  EXPECT_TRUE(有弹条("升级需要5筑阵材料"));
  EXPECT_EQ(game().Text("据点内面板/厨房/增益2").rfind("聚灵阵增益：当前0级\n", 0), 0u);

  const int 时间 = 角色()->时间();
  game().Click(展示 + "/厨艺成品选项0/背景/烹饪十次");
  game().Seconds(1);
  EXPECT_EQ(数量(601), 5);
  EXPECT_EQ(角色()->时间(), 时间 + 3);
  EXPECT_EQ(数量(3) + 数量(15) + 数量(16) + 数量(17) + 数量(18), 3);
  EXPECT_TRUE(有弹条("驳杂灵气不足"));

  game().Click("据点内面板/厨房/关闭厨房");
  EXPECT_GE(engine::ui::RectTransform::Of(engine::automation::Require("据点内面板/厨房"))
                .anchoredPosition()
                .x,
            3000.0f);
}

TEST_F(据点内页面Test, RenamingTheLocation) {
  进入家();
  game().Click("据点内面板/改名");
  game().Frames(1);
  EXPECT_EQ(game().Text("据点改名/输入框"), "洞府");
  game().Type("据点改名/输入框", "");
  game().Click("据点改名/确定");
  game().Frames(1);
  EXPECT_EQ(角色()->据点列表.begin()->second->名称, "洞府") << "an empty name keeps the old one";
  game().Click("据点内面板/改名");
  game().Frames(1);
  game().Type("据点改名/输入框", "清风居");
  game().Click("据点改名/确定");
  game().Frames(1);
  EXPECT_FALSE(game().Exists("据点改名"));
  EXPECT_EQ(game().Text("据点内面板/探索度"), "清风居(第1层/共1层)");
  重开继续();
  EXPECT_EQ(game().Text("据点内面板/探索度"), "清风居(第1层/共1层)");
}

// Search, rest, a production start and a refining, then quit at once: the file holds them all.
TEST_F(据点内页面Test, EveryActionReachesTheSaveFile) {
  进入家();
  角色()->背包.at(601)->数量 = 20;
  game().Click(按钮(卡号("储粮柜"), 1));
  game().Click(按钮(卡号("石床"), 0));
  game().Click(按钮(卡号("灵田"), 0));
  game().Click(按钮(卡号("聚灵阵"), 0));
  game().Frames(3);
  game().Click("据点内面板/厨房/厨艺成品概率展示/厨艺成品选项0/背景/烹饪按钮");
  game().Frames(1);
  const int 时间 = 角色()->时间();
  const int 柜数 = 角色()->据点列表.begin()->second->据点内卡牌.at(0).begin()->second->个数;
  const int 石 = 数量(3) + 数量(15) + 数量(16) + 数量(17);
  const auto 生长 = 角色()->生长据点;
  重开继续();
  EXPECT_EQ(角色()->时间(), 时间);
  EXPECT_EQ(角色()->据点列表.begin()->second->据点内卡牌.at(0).begin()->second->个数, 柜数);
  EXPECT_EQ(数量(601), 10);
  EXPECT_EQ(数量(3) + 数量(15) + 数量(16) + 数量(17), 石);
  EXPECT_EQ(角色()->生长据点, 生长);
  std::shared_ptr<据点2> 田;
  for (auto& [索引, 卡] : 角色()->据点列表.begin()->second->据点内卡牌.at(0)) {
    if (卡->类型 == 卡牌类型::种植) 田 = 卡;
  }
  ASSERT_TRUE(田);
  EXPECT_EQ(田->据点状态, 1);
  EXPECT_EQ(game().Text(按钮(卡号("灵田"), 0)), std::to_string(田->生长倒计时) + "月后领取");
}

// Every text of a floor holding every card kind, and of the kitchen panel, fits its box.
TEST_F(据点内页面Test, TextsFitOnAFloorOfEveryKindAndTheKitchen) {
  auto 楼 = 加楼(1);
  放(*楼, 0, 柜子(12, 2));
  auto 妖 = 放(*楼, 0, 丧尸(0.25f));
  妖->名字 = "室内妖兽";
  放(*楼, 0, 卡(卡牌类型::床, "石床"))->休息倍率 = 3;
  放(*楼, 0, std::make_shared<据点2>(3));
  for (int 类型 = 卡牌类型::种植; 类型 <= 卡牌类型::雨水收集; ++类型) 放(*楼, 0, 工作台(类型, 9));
  auto 物 = 深拷贝(资源::单例().道具字典.at(2));
  物->数量 = 99;
  放(*楼, 0, std::make_shared<据点2>(物));
  for (auto& [索引, 卡] : 楼->据点内卡牌.at(0)) {
    if (卡->类型 == 卡牌类型::种植) {
      卡->据点状态 = 1;
      卡->生长倒计时 = 48;
    }
  }
  进入(*楼);
  game().Frames(14);
  const auto 检查 = [&](const std::string& 屏) {
    SCOPED_TRACE(屏);
    eng().Tick();
    engine::GameObject& 页 = engine::automation::Require("据点内面板");
    for (auto* 字 : 页.GetComponentsInChildren<engine::ui::Text>()) {
      if (字->text().empty()) continue;
      const auto 框 = engine::ui::RectTransform::Of(字->gameObject()).rect();
      const auto& 排 = 字->Layout();
      EXPECT_LE(排.width, 框.width + 0.5f)
          << 字->gameObject().PathName() << " \"" << 字->text() << "\"";
      EXPECT_LE(排.height, 框.height + 0.5f)
          << 字->gameObject().PathName() << " \"" << 字->text() << "\"";
    }
  };
  检查("floor");
  game().Click(按钮(卡号("台5"), 0));
  game().Frames(3);
  检查("kitchen");
}

}  // namespace
