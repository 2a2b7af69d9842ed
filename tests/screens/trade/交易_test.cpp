/*
 * Drives the trade page through clicks and checks how an offer is judged, what a closed deal moves
 * and which callback ends it. Each test starts from a fixed pair of bags, opens the page on the
 * shared survivor and shifts items between the lists and the boxes. Two counters in the fixture
 * record whether the page reported a join or a plain refresh. The first test also restarts the
 * game to read both bags back from the save.
 */
#include "screens/trade/交易.h"

#include <gtest/gtest.h>

#include "core/ui/UI.h"
#include "tests/screens/界面夹具.h"
#include "world/saves/存档.h"

namespace {

// A survivor offering five of 灵泉水 (value 8) and a character carrying twenty 铁剑 (value 10).
class 交易Test : public 界面夹具 {
 protected:
  void SetUp() override {
    界面夹具::SetUp();
    开始空手新游戏();
    角色()->社交 = 0;  // the values below count without the social skill
    角色()->背包.at(302)->数量 = 20;
    人 = std::make_shared<npc>(1);
    // Emptied before the next line sets the five, so the survivor's list holds a single kind and
    // tile 0 is known.
    for (auto& [索引, 物品] : 人->背包) 物品->数量 = 0;
    人->背包.at(10)->数量 = 5;
    人->喜好 = std::make_shared<道具>(*资源::单例().道具字典.at(1));
  }
  void 打开交易() {
    auto* 面 =
        UI::打开<交易>(交易::模板, 资源::单例().顶级父级.get(), 打开时机::立即(), [this](交易& 页) {
          页.交易初始化(
              人, [this] { ++加入; }, [this] { ++刷新; });
        });
    // A failed ASSERT returns from this helper only; the calling test still runs on.
    ASSERT_TRUE(面);
    game().Frames(1);
  }
  // Moves n of the first tile of a bag into its box.
  void 放入(const std::string& 列表, int n) {
    game().Click(列表 + "/交易物品[0]");
    确定数量(n);
  }

  std::shared_ptr<npc> 人;
  int 加入 = 0;
  int 刷新 = 0;
};

TEST_F(交易Test, MovesAreJudgedAndTheDealReachesTheSave) {
  打开交易();
  EXPECT_FALSE(game().Interactable("交易/交易")) << "nothing judged yet";
  game().Press("交易/交易");
  game().Frames(1);
  EXPECT_TRUE(有弹条("先把要交换的物品放进交易栏"));
  EXPECT_EQ(game().Text("交易/npc对话"), "有事吗？");
  EXPECT_EQ(game().Text("交易/npc好感"), "好感：0");
  EXPECT_EQ(game().Count("玩家物品列表"), 0) << "tab 0 of the character holds nothing";
  放入("npc物品列表", 5);
  EXPECT_EQ(game().Count("npc物品列表"), 0);
  EXPECT_EQ(game().Text("npc交易框/交易物品[0]/数量"), "5");
  EXPECT_EQ(game().Text("交易/npc对话"), "不行，这样我亏了。");
  EXPECT_FALSE(game().Interactable("交易/交易"));
  game().Press("交易/交易");
  game().Frames(1);
  EXPECT_TRUE(有弹条("出价不够，对方不肯换"));

  game().Click("交易/8");
  game().Frames(1);
  // The survivor's side is 5 × 8 = 40; 8 × 10 = 80 counts half, which just meets it.
  放入("玩家物品列表", 8);  // 80 at half: 40 against 40
  EXPECT_EQ(game().Text("交易/npc对话"), "好吧，这个交易很公平。");
  EXPECT_TRUE(game().Interactable("交易/交易"));
  放入("玩家物品列表", 1);  // 45: a surplus of 5, above a tenth of 40
  EXPECT_EQ(game().Text("玩家物品列表/交易物品[0]/数量"), "11");
  EXPECT_EQ(game().Text("玩家交易框/交易物品[0]/数量"), "9");
  EXPECT_EQ(game().Text("交易/npc对话"), "太感谢了。");
  EXPECT_EQ(game().Text("交易/npc好感"), "好感：0 <color=#54fe00>+5</color>");
  EXPECT_TRUE(game().Interactable("交易/交易"));
  // The list already shows 11, yet the bag keeps 20: moves stay on the page until the deal.
  EXPECT_EQ(角色()->背包.at(302)->数量, 20) << "nothing changes hands before the deal";

  game().Click("交易/交易");
  game().Frames(1);
  EXPECT_FALSE(game().Exists("交易"));
  EXPECT_EQ(刷新, 1);
  EXPECT_EQ(加入, 0);
  EXPECT_EQ(人->好感(), 5);
  EXPECT_TRUE(有弹条(人->名称 + "对你的好感增加5"));
  EXPECT_EQ(角色()->背包.at(10)->数量, 5);
  EXPECT_EQ(人->背包.at(302)->数量, 9);
  角色()->npc列表[人->索引] = 人;  // kept in the save to check the survivor's side too
  存档::单例().保存存档();
  game().Frames(1);
  重启并继续();
  EXPECT_EQ(角色()->背包.at(10)->数量, 5);
  EXPECT_EQ(角色()->背包.at(302)->数量, 11);
  // Read through the reloaded character, since the fixture's pointer still holds the survivor from
  // before the restart.
  EXPECT_EQ(角色()->npc列表.begin()->second->背包.at(302)->数量, 9);
}

TEST_F(交易Test, MovingBackAndEmptyBoxes) {
  打开交易();
  game().Click("交易/8");
  game().Frames(1);
  放入("玩家物品列表", 5);
  game().Click("玩家交易框/交易物品[0]");
  确定数量(1);
  EXPECT_EQ(game().Text("玩家交易框/交易物品[0]/数量"), "4");
  EXPECT_EQ(game().Text("玩家物品列表/交易物品[0]/数量"), "16");
  EXPECT_TRUE(game().Interactable("交易/交易")) << "a gift: nothing asked";
  game().Click("玩家交易框/交易物品[0]");
  确定数量(4);
  EXPECT_EQ(game().Count("玩家交易框"), 0);
  EXPECT_FALSE(game().Interactable("交易/交易")) << "both boxes empty: no deal";
  game().Click("交易/返回");
  game().Frames(1);
  EXPECT_FALSE(game().Exists("交易"));
  // Both counters only go up, so a sum of 0 means neither callback ran.
  EXPECT_EQ(刷新 + 加入, 0);
  EXPECT_EQ(角色()->背包.at(302)->数量, 20);
}

TEST_F(交易Test, AStrangerAtSixtyJoins) {
  人->好感(59);
  打开交易();
  game().Click("交易/8");
  game().Frames(1);
  // The gain is cut to a whole number, 5.59 to 5, and 59 + 5 = 64 passes sixty, so the join
  // callback runs in place of the refresh.
  放入("玩家物品列表", 1);  // 10 × 0.559: a gain of 5
  game().Click("交易/交易");
  game().Frames(1);
  EXPECT_EQ(加入, 1);
  EXPECT_EQ(刷新, 0);
  EXPECT_EQ(人->好感(), 64);
}

}  // namespace
