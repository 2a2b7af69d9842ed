/*
 * Checks how friends join the party, how favour and skill points are granted, and how levels and
 * cards are worded. The tests build friends with the fixture's helper, then call the 角色规则
 * functions, which change the character and its friends in place. Stored values may exceed what
 * the getters return, so some tests read both.
 */
#include "world/角色规则.h"

#include <gtest/gtest.h>

#include "tests/world/世界夹具.h"

namespace {

class CharacterRuleTest : public 世界夹具 {
 protected:
  // A friend of level 等级 at favour 好感 who likes item 1.
  std::shared_ptr<npc> 好友(玩家& 角色, int 等级, int 好感) {
    auto 人 = std::make_shared<npc>(1);
    人->等级 = 等级;
    人->好感(好感);
    人->喜好 = std::make_shared<道具>(*资源::单例().道具字典.at(1));
    // Filed under the friend's own index, the key by which 邀请参战 is later asked for them.
    角色.npc列表[人->索引] = 人;
    return 人;
  }
};

TEST_F(CharacterRuleTest, InvitationNeedsEightyFavourAndTenFavourites) {
  auto 角色 = 新角色();
  auto 人 = 好友(*角色, 1, 79);
  EXPECT_EQ(角色规则::第二按钮类型(*人), 角色规则::第二按钮::无);
  角色->背包.at(1)->数量 = 10;
  EXPECT_FALSE(角色规则::邀请参战(*角色, 人->索引)) << "not at 79";
  人->好感(80);
  EXPECT_EQ(角色规则::第二按钮类型(*人), 角色规则::第二按钮::邀请);

  角色->背包.at(1)->数量 = 9;
  EXPECT_FALSE(角色规则::够邀请(*角色, *人));
  EXPECT_FALSE(角色规则::邀请参战(*角色, 人->索引));
  // One message in all: the refusal at 79 favour was silent, and only the shortage of items is
  // announced.
  EXPECT_EQ(弹条记录, std::vector<std::string>{"道具数量不足"});
  EXPECT_EQ(角色->背包.at(1)->数量, 9);
  EXPECT_FALSE(人->在队伍里);
  EXPECT_TRUE(角色->参战npc.empty());

  角色->背包.at(1)->数量 = 10;
  EXPECT_TRUE(角色规则::够邀请(*角色, *人));
  EXPECT_TRUE(角色规则::邀请参战(*角色, 人->索引));
  EXPECT_EQ(角色->背包.at(1)->数量, 0);
  EXPECT_EQ(角色->参战npc.at(人->索引), 人);
  EXPECT_TRUE(人->在队伍里);
  EXPECT_EQ(人->离队倒计时, 100);
  EXPECT_EQ(角色规则::第二按钮类型(*人), 角色规则::第二按钮::离队);
  // Restocked to 10 so that a lack of items cannot be the ground for this refusal.
  角色->背包.at(1)->数量 = 10;
  EXPECT_FALSE(角色规则::邀请参战(*角色, 人->索引)) << "already in the party";
  EXPECT_EQ(角色->背包.at(1)->数量, 10);
}

TEST_F(CharacterRuleTest, FavourAdvertStoresTheSum) {
  auto 角色 = 新角色();
  auto 甲 = 好友(*角色, 1, 90);
  auto 乙 = 好友(*角色, 1, 10);
  // Each friend gains 30 with no cap on the stored value: 90 becomes 120, which the getter reads
  // as 100.
  角色规则::好感广告奖励(*角色);
  EXPECT_EQ(甲->_好感, 120);
  EXPECT_EQ(甲->好感(), 100);
  EXPECT_EQ(乙->好感(), 40);
}

TEST_F(CharacterRuleTest, FriendsByLevelHighestFirst) {
  auto 角色 = 新角色();
  auto 三 = 好友(*角色, 3, 50);
  auto 七 = 好友(*角色, 7, 50);
  auto 五 = 好友(*角色, 5, 50);
  auto 又五 = 好友(*角色, 5, 50);
  std::vector<std::shared_ptr<npc>> 顺序;
  for (const auto& [键, 人] : 角色规则::好友顺序(*角色)) {
    EXPECT_EQ(键, 人->索引);
    顺序.push_back(人);
  }
  EXPECT_EQ(顺序, (std::vector<std::shared_ptr<npc>>{七, 五, 又五, 三}));
}

TEST_F(CharacterRuleTest, PointsGoGeneralFirstThenAllocation) {
  auto 角色 = 新角色();
  角色->通用点 = 2;
  角色->分配点 = 3;
  const int 原 = 角色->近战;
  std::vector<std::pair<int, int>> 余下;
  for (int 次 = 0; 次 < 5; ++次) {
    // Each press adds one to 近战 whichever pool pays, so 2 + 3 points make five presses.
    EXPECT_TRUE(角色规则::加点(*角色, "战法"));
    余下.emplace_back(角色->通用点, 角色->分配点);
  }
  EXPECT_EQ(余下, (std::vector<std::pair<int, int>>{{1, 3}, {0, 3}, {0, 2}, {0, 1}, {0, 0}}));
  EXPECT_FALSE(角色规则::加点(*角色, "战法")) << "a sixth press does nothing";
  EXPECT_EQ(角色->近战, 原 + 5);
  EXPECT_EQ(角色规则::强化点文本(*角色), "可分配点：0");
}

TEST_F(CharacterRuleTest, TheFourteenRows) {
  auto 角色 = 新角色();
  for (const auto& 名 : 角色规则::属性展示名称())
    EXPECT_NE(角色规则::属性字段(*角色, 名), nullptr) << 名;
  EXPECT_EQ(角色规则::属性字段(*角色, "修为"), nullptr);
  角色->通用点 = 1;
  const int 生命 = 角色->_生命;
  EXPECT_TRUE(角色规则::加点(*角色, "生命"));
  EXPECT_EQ(角色->生命上限, 101);
  EXPECT_EQ(角色->_生命, 生命) << "a maximum raises not the meter";
  EXPECT_FALSE(角色规则::加点(*角色, "修为"));
  角色规则::点数广告奖励(*角色);
  EXPECT_EQ(角色->通用点, 10);
}

TEST_F(CharacterRuleTest, LevelText) {
  auto 角色 = 新角色();
  角色->_强化点 = 4;
  EXPECT_EQ(角色规则::等级文本(*角色), "等级：1(修为4/10)");
  // The argument is the new total, not a gain: 60 replaces the 4, and the levels take 10, 20 and
  // 30, leaving 0. Added to the 4, it would leave 4.
  角色->强化点(60);  // through three levels to level 100
  EXPECT_EQ(角色->等级->等级, 100);
  EXPECT_EQ(角色规则::等级文本(*角色), "等级：100(修为0/已满级)");
}

TEST_F(CharacterRuleTest, CardTexts) {
  auto 角色 = 新角色();
  EXPECT_EQ(角色规则::玩家介绍(*角色), "等级：1\n武器：木剑\n防具：布衣");
  auto 人 = 好友(*角色, 4, 130);
  // The friend's weapon and armour names are read from the friend, so the test does not depend on
  // which gear the constructor gave.
  EXPECT_EQ(角色规则::好友介绍(*人), "等级：4\n武器：" + 人->武器->名字 + "\n防具：" +
                                         人->防具->名字 + "\n好感：100\n喜好：辟谷丹");
}

}  // namespace
