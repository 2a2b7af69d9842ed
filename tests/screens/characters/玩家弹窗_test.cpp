/*
 * Checks the characters screen and the windows reached from it: card order, inviting a friend to
 * the party, favour from an advert or a gift, and spending attribute points. Friends are put
 * directly into the player's list before the screen opens. The tests then press card buttons by
 * position and compare the card texts with the underlying objects, restarting the game where the
 * change must survive in the save.
 */
#include "screens/characters/玩家弹窗.h"

#include <gtest/gtest.h>

#include "tests/screens/界面夹具.h"

namespace {

class 角色Test : public 界面夹具 {
 protected:
  void SetUp() override {
    界面夹具::SetUp();
    开始空手新游戏();
    角色()->社交 = 0;  // the values below count without the social skill
  }
  // Every friend favours item 1, through a private copy, so changes to it leave the shared item
  // dictionary alone. The list is keyed by the friend's own 索引.
  std::shared_ptr<npc> 好友(int 等级, int 好感) {
    auto 人 = std::make_shared<npc>(1);
    人->等级 = 等级;
    人->好感(好感);
    人->喜好 = std::make_shared<道具>(*资源::单例().道具字典.at(1));
    角色()->npc列表[人->索引] = 人;
    return 人;
  }
  void 打开角色() {
    game().Click("主城页面/角色");
    game().Frames(2);
  }
  // Card 0 is the player, so friends start at card 1, highest level first.
  static std::string 卡(int i, const std::string& 子) {
    return "角色列表/角色卡牌[" + std::to_string(i) + "]/" + 子;
  }
};

TEST_F(角色Test, ThePlayerFirstThenFriendsByLevel) {
  const auto 三 = 好友(3, 10);
  const auto 七 = 好友(7, 10);
  const auto 五 = 好友(5, 10);
  打开角色();
  ASSERT_EQ(game().Count("角色列表"), 4);
  EXPECT_EQ(game().Text(卡(0, "背景/标题")), "玩家");
  // Ten bytes hold exactly 等级：1, three characters of three bytes and one digit.
  EXPECT_EQ(game().Text(卡(0, "背景/文本")).substr(0, 10),
            std::string("等级：1\n武器：").substr(0, 10));
  EXPECT_EQ(game().Text(卡(0, "背景/按钮列表/卡牌按钮[0]/按钮文本")), "查看详情");
  for (const auto& [i, 人] :
       std::vector<std::pair<int, std::shared_ptr<npc>>>{{1, 七}, {2, 五}, {3, 三}})
    EXPECT_NE(game().Text(卡(i, "背景/文本")).find("等级：" + std::to_string(人->等级)),
              std::string::npos);
}

TEST_F(角色Test, InvitingAtEightyWithTenFavourites) {
  // The levels fix the places: 甲 at level 2 is on card 1, 乙 at level 1 on card 2. Their favour
  // lies on either side of the threshold of 80.
  const auto 甲 = 好友(2, 79);
  const auto 乙 = 好友(1, 80);
  打开角色();
  EXPECT_EQ(game().Count(卡(1, "背景/按钮列表")), 1) << "79: only the gift";
  ASSERT_EQ(game().Count(卡(2, "背景/按钮列表")), 2);
  EXPECT_EQ(game().Text(卡(2, "背景/按钮列表/卡牌按钮[1]/按钮文本")), "邀请参战");
  EXPECT_EQ(game().Text(卡(2, "背景/按钮列表/卡牌按钮[1]/喜好")), "消耗10个山泉水");

  // Short of the favourite item: dimmed, and a press names what it takes.
  EXPECT_FALSE(game().Interactable(卡(2, "背景/按钮列表/卡牌按钮[1]")));
  game().Press(卡(2, "背景/按钮列表/卡牌按钮[1]"));
  game().Frames(1);
  EXPECT_TRUE(有弹条("邀请需要10个山泉水"));
  EXPECT_TRUE(角色()->参战npc.empty());
  game().Click("玩家弹窗/关闭按钮");
  game().Frames(1);
  // Stock is raised while the screen is closed, and reopening it makes the invitation pressable.
  // Exactly 10 are held, so the invitation leaves 0.
  角色()->背包.at(1)->数量 = 10;
  打开角色();
  game().Click(卡(2, "背景/按钮列表/卡牌按钮[1]"));
  game().Frames(1);
  EXPECT_EQ(game().Text(卡(2, "背景/按钮列表/离队/按钮文本")), "100月后离队");
  // In the party: the countdown is no action; a press tells what it counts.
  EXPECT_FALSE(game().Interactable(卡(2, "背景/按钮列表/离队")));
  game().Press(卡(2, "背景/按钮列表/离队"));
  game().Frames(1);
  EXPECT_TRUE(有弹条(乙->名称 + "正在参战，100月后离队"));
  EXPECT_EQ(角色()->背包.at(1)->数量, 0);
  重启并继续();
  ASSERT_EQ(角色()->参战npc.size(), 1u);
  // Compares pointers: after loading, the party and the friend list must share one object, or
  // changes to one would miss the other. 乙 predates the restart and serves only for its 索引.
  EXPECT_EQ(角色()->参战npc.begin()->second, 角色()->npc列表.at(乙->索引)) << "one survivor";
  EXPECT_TRUE(角色()->参战npc.begin()->second->在队伍里);
}

TEST_F(角色Test, FavourAdvertAndGiftsBack) {
  const auto 人 = 好友(1, 90);
  打开角色();
  game().Advert(engine::automation::AdvertAnswer::Reward);
  game().Click("玩家弹窗/好感增加广告");
  game().Frames(3);
  // The advert lifts 90 to 120 in the stored field, while the card shows 100. Leaving the trade
  // window without a gift must not cut the stored 120 either.
  EXPECT_EQ(人->_好感, 120);
  EXPECT_NE(game().Text(卡(1, "背景/文本")).find("好感：100"), std::string::npos);

  game().Click(卡(1, "背景/按钮列表/卡牌按钮[0]"));
  game().Frames(1);
  ASSERT_TRUE(game().Exists("交易"));
  game().Click("交易/返回");
  game().Frames(1);
  EXPECT_FALSE(game().Exists("交易"));
  EXPECT_EQ(人->_好感, 120) << "nothing given, nothing changed";
}

TEST_F(角色Test, GiftRaisesTheFavourOnTheCard) {
  const auto 人 = 好友(1, 10);
  角色()->背包.at(302)->数量 = 3;
  打开角色();
  game().Click(卡(1, "背景/按钮列表/卡牌按钮[0]"));
  game().Frames(1);
  game().Click("交易/8");
  game().Frames(1);
  game().Click("玩家物品列表/交易物品[0]");
  // Three of item 302 are worth 30 together; 15.3 is cut to 15, and 10 + 15 gives the 25 expected
  // below.
  确定数量(3);  // 30 × 0.51 = 15
  game().Click("交易/交易");
  game().Frames(1);
  EXPECT_EQ(人->好感(), 25);
  EXPECT_NE(game().Text(卡(1, "背景/文本")).find("好感：25"), std::string::npos);
  // At least 3, since the friend may have held some before the gift.
  EXPECT_EQ(人->背包.at(302)->数量 >= 3, true);
}

TEST_F(角色Test, AttributesPointsGoGeneralFirstAndReachTheSave) {
  角色()->通用点 = 2;
  角色()->分配点 = 3;
  // Row 0, labelled 战法, is backed by the field 近战; its starting value is kept because the later
  // checks are relative to it.
  const int 战法 = 角色()->近战;
  打开角色();
  game().Click(卡(0, "背景/按钮列表/卡牌按钮[0]"));
  game().Frames(1);
  ASSERT_EQ(game().Count("玩家属性/属性列表"), 14);
  EXPECT_EQ(game().Text("玩家属性/强化点"), "可分配点：5");
  EXPECT_EQ(game().Text("玩家属性/等级").substr(0, 9), std::string("等级：1(修为").substr(0, 9));
  const std::string 行 = "玩家属性/属性列表/属性[0]/文本";
  // Five presses use up both pools, 2 general and 3 assignable points.
  for (int i = 0; i < 5; ++i) game().Click(行 + "/按钮");
  EXPECT_EQ(game().Text(行), "战法：" + std::to_string(战法 + 5));
  EXPECT_EQ(game().Text("玩家属性/强化点"), "可分配点：0");
  // No point left: every add button is dimmed, and a press says why.
  EXPECT_FALSE(game().Interactable("玩家属性/属性列表/属性[13]/文本/按钮"));
  game().Press(行 + "/按钮");
  game().Frames(1);
  EXPECT_TRUE(有弹条("没有可分配的强化点，升级可得"));
  EXPECT_EQ(game().Text(行), "战法：" + std::to_string(战法 + 5));
  game().Advert(engine::automation::AdvertAnswer::Reward);
  game().Click("玩家属性/分配点增加");
  game().Frames(3);
  EXPECT_EQ(game().Text("玩家属性/强化点"), "可分配点：10");
  game().Click("玩家属性/属性列表/属性[5]/文本/按钮");
  EXPECT_EQ(game().Text("玩家属性/属性列表/属性[5]/文本"), "生命：101");
  EXPECT_EQ(game().Text("主城页面/生命文本"), "生命：" + std::to_string(角色()->生命()) + "/101")
      << "the bar shows the new maximum";
  game().Click("玩家属性/属性列表/属性[5]/文本");
  EXPECT_EQ(game().Text("玩家属性/属性介绍文本"), "");
  game().Click(行);
  EXPECT_NE(game().Text("玩家属性/属性介绍文本"), "");
  game().Click("玩家属性/属性介绍面板");
  重启并继续();
  EXPECT_EQ(角色()->近战, 战法 + 5);
  // The advert's 10 points went to the general pool and one was spent on 生命, leaving 9; credited
  // to the other pool, they would leave 0 here.
  EXPECT_EQ(角色()->通用点, 9);
  EXPECT_EQ(角色()->分配点, 0);
}

// Climbs the level table one entry at a time, and the loop ends only when the level number is
// exactly 100.
TEST_F(角色Test, LevelOneHundredIsFull) {
  while (角色()->等级->等级 != 100) 角色()->等级 = 角色()->更新主角等级(角色()->等级->索引 + 1);
  打开角色();
  game().Click(卡(0, "背景/按钮列表/卡牌按钮[0]"));
  game().Frames(1);
  const std::string 文本 = game().Text("玩家属性/等级");
  // Compares the ending by its byte length, so the text before it may change freely.
  EXPECT_EQ(文本.substr(文本.size() - std::string("已满级)").size()), "已满级)");
}

}  // namespace
