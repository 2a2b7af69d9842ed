/*
 * Drives the backpack panel through the running game: sorting and tabs, using, equipping,
 * discarding or putting down, and the equipment mode that switches gear. Tests write stock
 * straight into the player's backpack before the panel opens, then press widgets by path, let
 * frames run and compare the tiles and texts with the player's state. Where the result must be
 * saved, the game is restarted and the player is read again.
 */
#include "screens/backpack/背包.h"

#include <gtest/gtest.h>

#include "core/ui/UI.h"
#include "tests/screens/界面夹具.h"
#include "world/战斗入口.h"
#include "world/玩家状态值.h"

namespace {

class 背包Test : public 界面夹具 {
 protected:
  void SetUp() override {
    界面夹具::SetUp();
    开始空手新游戏();
  }
  void 打开背包() {
    game().Click("主城页面/背包");
    game().Frames(2);
  }
  // Sets the stack's count rather than adding to it. The entry must exist already, since at()
  // throws on an unknown index.
  void 带上(int 索引, int 数量) { 角色()->背包.at(索引)->数量 = 数量; }
  // i is the tile's place in the shown order, not the item's index: item 10 can stand on tile 0.
  std::string 格子(int i, const std::string& 子 = "") {
    return "物品列表/背包物品[" + std::to_string(i) + "]" + (子.empty() ? "" : "/" + 子);
  }
};

TEST_F(背包Test, ListsTheTabByValueAndSelectsTheFirst) {
  带上(1, 2);   // 山泉水, value 1
  带上(10, 3);  // 灵泉水, value 8
  带上(5, 1);   // 清晨甘露, value 3
  带上(4, 1);   // 灵米饭, value 3: after 清晨甘露, which comes first in the backpack
  带上(101, 1);
  打开背包();
  ASSERT_EQ(game().Count("物品列表"), 4);
  EXPECT_EQ(game().Text(格子(0, "数量")), "3");
  EXPECT_EQ(game().Text(格子(3, "数量")), "2");
  // The cut is in bytes: tag 9, name 9, closing tag 7 and wide space 3 make 28, so byte 30 falls
  // inside the bracket. Both sides are cut alike, which keeps the comparison valid.
  EXPECT_EQ(game().Text("背包[1]/道具介绍文本").substr(0, 30),
            std::string("<size=40>灵泉水</size>　（总重量：").substr(0, 30));
  EXPECT_EQ(game().Text("背包[1]/丢弃文本"), "丢弃");
  EXPECT_EQ(game().Text("背包[1]/载重"), "空间：" + std::to_string(角色()->当前载重()) + "/" +
                                             std::to_string(角色()->背包载重上限()));
  // Items 4 and 5 tie at value 3; tile 1 must be 4, although 5 was stocked first above.
  game().Click(格子(1));
  EXPECT_NE(game().Text("背包[1]/道具介绍文本").find("灵米饭"), std::string::npos)
      << "the order 4, 5";
  game().Click("背包[1]/1");
  game().Frames(1);
  EXPECT_EQ(game().Count("物品列表"), 1);
  EXPECT_NE(game().Text("背包[1]/道具介绍文本").find("冷却时间"), std::string::npos);
}

TEST_F(背包Test, ATabWithoutItemsClearsTheSelection) {
  带上(10, 3);
  打开背包();
  game().Click("背包[1]/2");
  game().Frames(1);
  EXPECT_EQ(game().Count("物品列表"), 0);
  EXPECT_EQ(game().Text("背包[1]/道具介绍文本"), "");
  // Nothing selected: the buttons are dimmed, and a press says why.
  for (const char* 名称 : {"使用", "批量使用", "丢弃", "批量丢弃"}) {
    SCOPED_TRACE(名称);
    EXPECT_FALSE(game().Interactable(std::string("背包[1]/") + 名称));
    game().Press(std::string("背包[1]/") + 名称);
    game().Frames(1);
    EXPECT_TRUE(有弹条("先选中一件物品"));
  }
  EXPECT_EQ(角色()->背包.at(10)->数量, 3) << "nothing selected, nothing used";
  EXPECT_FALSE(game().Exists("数量面板"));
}

TEST_F(背包Test, EatingOnceAndInBatchesReachesTheSave) {
  带上(10, 5);  // water 35
  // From 0 the totals are plain multiples of 35: one use gives 35, four more bring 175.
  角色()->_水分 = 0;
  打开背包();
  game().Click("背包[1]/使用");
  game().Frames(1);
  EXPECT_EQ(角色()->水分(), 35);
  EXPECT_EQ(game().Text(格子(0, "数量")), "4");
  game().Click("背包[1]/批量使用");
  确定数量(4);
  EXPECT_EQ(角色()->背包.at(10)->数量, 0);
  EXPECT_EQ(game().Count("物品列表"), 0) << "the tile goes with the stack";
  EXPECT_EQ(game().Text("背包[1]/道具介绍文本"), "");
  EXPECT_EQ(game().Text("主城页面/水分文本"),
            "体力：" + std::to_string(角色()->水分()) + "/" + std::to_string(角色()->水分上限));
  重启并继续();
  // A used-up stack stays in the backpack as an entry with count 0, so at() still finds it after
  // loading.
  EXPECT_EQ(角色()->背包.at(10)->数量, 0);
  EXPECT_EQ(角色()->_水分, 35 * 5);
}

TEST_F(背包Test, EquippingMovesTheMark) {
  带上(302, 1);
  带上(301, 1);
  带上(501, 1);
  打开背包();
  game().Click("背包[1]/3");
  game().Frames(1);
  // 302 (10), 301 (4), 501 (3): 301 and 501 are worn.
  EXPECT_EQ(game().Text(格子(0, "已装备文本")), "");
  EXPECT_EQ(game().Text(格子(1, "已装备文本")), "已装备");
  EXPECT_EQ(game().Text(格子(2, "已装备文本")), "已装备");
  // No tile is clicked first: opening the tab has selected tile 0, item 302. It takes the mark
  // from 301, while 501 keeps its own.
  game().Click("背包[1]/使用");
  game().Frames(1);
  EXPECT_EQ(角色()->武器, 302);
  EXPECT_EQ(game().Text(格子(0, "已装备文本")), "已装备");
  EXPECT_EQ(game().Text(格子(1, "已装备文本")), "");
  EXPECT_EQ(game().Text(格子(2, "已装备文本")), "已装备");
  EXPECT_TRUE(有弹条("装备成功"));
  重启并继续();
  EXPECT_EQ(角色()->武器, 302);
}

TEST_F(背包Test, DiscardingOnTheLocationList) {
  带上(10, 5);
  打开背包();
  game().Click("背包[1]/丢弃");
  game().Frames(1);
  EXPECT_EQ(角色()->背包.at(10)->数量, 4);
  game().Click("背包[1]/批量丢弃");
  // Asks for 9 with 4 left.
  确定数量(9);
  EXPECT_EQ(角色()->背包.at(10)->数量, 0) << "cut to the count by the dialog";
  重启并继续();
  EXPECT_EQ(角色()->背包.at(10)->数量, 0);
}

TEST_F(背包Test, InsideALocationItemsArePutDown) {
  带上(10, 5);
  // The player is placed inside the location before the panel opens, so that its discard button
  // reads as putting down.
  角色()->主页类型 = 主页类型值::据点内;
  角色()->玩家所在据点索引 = 角色()->据点列表.begin()->first;
  打开背包();
  EXPECT_EQ(game().Text("背包[1]/丢弃文本"), "放置");
  game().Click("背包[1]/丢弃");
  game().Click("背包[1]/丢弃");
  game().Frames(1);
  // Two single presses must merge into one pile of 2 on floor 0; separate piles would count 2
  // here, with 1 item each.
  int 堆数 = 0;
  for (const auto& [号, 卡] : 角色()->当前所在据点()->据点内卡牌[0]) {
    if (卡->类型 == 11) {
      ++堆数;
      EXPECT_EQ(卡->d->数量, 2);
    }
  }
  EXPECT_EQ(堆数, 1);
}

TEST_F(背包Test, TheEquipmentModeSwitchesAndHides) {
  带上(302, 1);
  带上(501, 1);
  带上(10, 1);
  struct 计数 {
    int 次 = 0;
    void 加() { ++次; }
  } 重载;
  // The listener holds the address of a local variable, so it is removed below with the same
  // object and method before the test ends.
  事件::单例().添加监听事件(事件名::更新玩家装备, 监听(&重载, &计数::加));
  auto* 面 = UI::打开<背包>(背包::模板, engine::automation::Find("主城页面"), 打开时机::立即(),
                            [](背包& 页) { 页.初始化("武器"); });
  ASSERT_TRUE(面);
  game().Frames(1);
  EXPECT_EQ(game().Count("物品列表"), 1);
  EXPECT_FALSE(game().Active("背包[1]/丢弃"));
  EXPECT_EQ(game().Text("背包[1]/使用文本"), "切换");
  // In this mode the batch button switches at once, without asking for an amount, and the panel
  // closes itself.
  game().Click("背包[1]/批量使用");
  game().Frames(1);
  EXPECT_EQ(角色()->武器, 302);
  EXPECT_EQ(重载.次, 1);
  事件::单例().移除监听事件(事件名::更新玩家装备, 监听(&重载, &计数::加));
  EXPECT_FALSE(game().Exists("数量面板"));
  EXPECT_FALSE(game().Exists("背包[1]")) << "gone once switched";
}

// The battle's switch buttons open the equipment mode; a switch reloads the player's unit.
TEST_F(背包Test, TheBattlesWeaponButtonSwitchesTheWeapon) {
  带上(302, 1);
  带上(301, 1);
  带上(501, 1);
  auto 家 = 角色()->据点列表.begin()->second;
  角色()->主页类型 = 主页类型值::据点内;
  角色()->玩家所在据点索引 = 家->索引;
  家->当前探索层数 = 0;
  auto 卡 = std::make_shared<据点2>(1);
  // Floor 0 is emptied first, leaving the new card as the only one on it.
  家->据点内卡牌[0] = {};
  家->据点内卡牌[0].insert(卡->索引, 卡);
  战斗入口::打开战斗(战斗入口::类型_敌对npc);
  game().Frames(3);
  ASSERT_TRUE(game().Exists("战斗/武器切换按钮"));
  game().Click("战斗/武器切换按钮");
  game().Frames(1);
  EXPECT_EQ(game().Count("物品列表"), 2) << "weapons only";
  EXPECT_EQ(game().Text("背包[1]/使用文本"), "切换");
  game().Click("背包[1]/使用");
  game().Frames(2);
  EXPECT_EQ(角色()->武器, 302);
  EXPECT_FALSE(game().Exists("背包[1]"));
  EXPECT_EQ(game().Text("战斗/武器名称"), 角色()->背包.at(302)->名字);
}

TEST_F(背包Test, CloseDestroysTheNormalPanel) {
  打开背包();
  game().Click("背包[1]/关闭按钮");
  game().Frames(1);
  EXPECT_FALSE(game().Exists("背包[1]"));
}

}  // namespace
