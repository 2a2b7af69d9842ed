#include "world/交易规则.h"

#include <gtest/gtest.h>

#include "tests/world/世界夹具.h"
#include "world/卡牌行动.h"
#include "world/据点类型.h"

namespace {

using 交易规则::一方;

// A survivor of level 等级 whose goods are exactly 货物 (item index → count), favouring item 2.
class TradeRuleTest : public 世界夹具 {
 protected:
  std::shared_ptr<npc> 幸存者(int 等级, std::initializer_list<std::pair<int, int>> 货物 = {}) {
    auto 人 = std::make_shared<npc>(1);
    人->等级 = 等级;
    for (auto& [索引, 物品] : 人->背包) 物品->数量 = 0;
    for (auto [索引, 数] : 货物) 人->背包.at(索引)->数量 = 数;
    人->喜好 = std::make_shared<道具>(*资源::单例().道具字典.at(2));
    return 人;
  }
  // The trade with 人 after moving 要 of its goods and 给 of the character's into the boxes.
  交易规则::交易单 交易(const 玩家& 角色, const npc& 人,
                        std::initializer_list<std::pair<int, int>> 要,
                        std::initializer_list<std::pair<int, int>> 给) {
    auto 单 = 交易规则::开始交易(角色, 人);
    for (auto [索引, 数] : 要) EXPECT_EQ(交易规则::放入(单, 一方::npc, 索引, 数), 数);
    for (auto [索引, 数] : 给) EXPECT_EQ(交易规则::放入(单, 一方::玩家, 索引, 数), 数);
    return 单;
  }
};

// A level-1 survivor at favour 0, the character at social 0: goods worth 100 (ten of item 1)
// need an offer worth 200 (item 301 is worth 10).
TEST_F(TradeRuleTest, ALevelOneSurvivorWantsTwiceTheValue) {
  auto 角色 = 新角色();
  角色->背包.at(301)->数量 = 40;
  auto 人 = 幸存者(1, {{1, 10}});
  struct 例 {
    int 给;
    int 价值;
    bool 可以;
    const char* 对话;
    int 增加;
  };
  for (const 例 c :
       {例{19, 95, false, "不行，这样我亏了。", 0}, 例{20, 100, true, "好吧，这个交易很公平。", 0},
        例{30, 150, true, "太感谢了。", 50}}) {
    SCOPED_TRACE(c.给);
    const auto 单 = 交易(*角色, *人, {{1, 10}}, {{301, c.给}});
    const auto 判 = 交易规则::判断交易结果(单, *人, *角色);
    EXPECT_EQ(判.价值.npc道具价值, 100);
    EXPECT_EQ(判.价值.玩家道具价值, c.价值);
    EXPECT_EQ(判.可以交易, c.可以);
    EXPECT_EQ(判.受阻, c.可以 ? 交易规则::交易受阻::无 : 交易规则::交易受阻::出价不足);
    EXPECT_EQ(判.对话, c.对话);
    if (c.可以) {
      EXPECT_EQ(判.增加好感, c.增加);
    }
  }
}

TEST_F(TradeRuleTest, EmptyBoxesAreNoDeal) {
  auto 角色 = 新角色();
  auto 人 = 幸存者(1, {{1, 10}});
  const auto 判 = 交易规则::判断交易结果(交易(*角色, *人, {}, {}), *人, *角色);
  EXPECT_FALSE(判.可以交易);
  EXPECT_EQ(判.受阻, 交易规则::交易受阻::没有货物);
}

TEST_F(TradeRuleTest, TheFavouriteItemCountsOneAndAHalfTimes) {
  auto 角色 = 新角色();
  角色->背包.at(1)->数量 = 10;
  角色->背包.at(2)->数量 = 10;
  auto 人 = 幸存者(1);
  人->喜好 = std::make_shared<道具>(*资源::单例().道具字典.at(1));
  EXPECT_EQ(交易规则::计算双方价值(交易(*角色, *人, {}, {{1, 10}}), *人, *角色).玩家道具价值, 75)
      << "100 counts 150, at half";
  EXPECT_EQ(交易规则::计算双方价值(交易(*角色, *人, {}, {{2, 10}}), *人, *角色).玩家道具价值, 75)
      << "150 of another item";
  人->好感(100);
  角色->社交 = 100;
  EXPECT_EQ(交易规则::计算双方价值(交易(*角色, *人, {}, {{1, 10}}), *人, *角色).玩家道具价值, 105)
      << "150 × (0.5 + 0.1 + 0.1)";
}

// x = surplus / level³ with one decimal; the whole part, and one more for a tenths digit of 9.
TEST_F(TradeRuleTest, FavourGainRounding) {
  struct 例 {
    int 盈余, 等级, 增加;
  };
  for (const 例 c : {例{50, 1, 50}, 例{26, 3, 1}, 例{76, 3, 2}, 例{77, 3, 3}, 例{4, 2, 0},
                     例{0, 1, 0}, 例{6, 2, 0}, 例{7, 2, 1}}) {
    EXPECT_EQ(交易规则::计算增加好感度(c.盈余, c.等级), c.增加) << c.盈余 << " at level " << c.等级;
  }
}

// On goods worth 100 a surplus up to a tenth is fair; more is thanked for.
TEST_F(TradeRuleTest, FairAndThankfulLines) {
  auto 角色 = 新角色();
  角色->背包.at(1)->数量 = 30;
  角色->背包.at(0)->数量 = 30;
  auto 人 = 幸存者(1, {{1, 10}});
  // 21 × 10 + 8 × 1 = 218, at half 109: a surplus of 9; 21 × 10 + 12 = 222 → 111.
  EXPECT_EQ(交易规则::判断交易结果(交易(*角色, *人, {{1, 10}}, {{1, 21}, {0, 8}}), *人, *角色).对话,
            "好吧，这个交易很公平。");
  EXPECT_EQ(
      交易规则::判断交易结果(交易(*角色, *人, {{1, 10}}, {{1, 21}, {0, 12}}), *人, *角色).对话,
      "太感谢了。");
}

TEST_F(TradeRuleTest, MovesChangeOnlyTheTradesCopies) {
  auto 角色 = 新角色();
  角色->背包.at(2)->数量 = 5;
  auto 人 = 幸存者(1, {{1, 4}});
  auto 单 = 交易规则::开始交易(*角色, *人);
  EXPECT_EQ(交易规则::放入(单, 一方::玩家, 2, 3), 3);
  EXPECT_EQ(交易规则::取回(单, 一方::玩家, 2, 1), 1);
  EXPECT_EQ(交易规则::背包堆(单, 一方::玩家, 2)->数量, 3);
  EXPECT_EQ(单.玩家交易道具.at(2)->数量, 2);
  EXPECT_EQ(角色->背包.at(2)->数量, 5) << "the real backpack waits for the deal";
  EXPECT_EQ(交易规则::放入(单, 一方::玩家, 2, 9), 3) << "cut to the bag";
  EXPECT_TRUE(交易规则::背包物品(单, 一方::玩家, 0).empty());
  EXPECT_EQ(交易规则::取回(单, 一方::玩家, 2, 9), 5);
  EXPECT_FALSE(单.玩家交易道具.contains(2)) << "an empty box stack leaves the box";
  EXPECT_EQ(交易规则::背包物品(单, 一方::玩家, 0).front()->数量, 5);

  const auto 空 = 交易规则::判断交易结果(单, *人, *角色);
  EXPECT_FALSE(空.可以交易) << "a deal with both boxes empty is not possible";
  EXPECT_FALSE(交易规则::进行交易(*角色, *人, 单, 交易规则::交易));
  EXPECT_EQ(交易规则::放入(单, 一方::npc, 1, 4), 4);
  EXPECT_EQ(交易规则::背包物品(单, 一方::npc, 0).size(), 0u);
  EXPECT_EQ(人->背包.at(1)->数量, 4);
}

TEST_F(TradeRuleTest, ConcludingMovesTheGoodsAndTheFavour) {
  auto 角色 = 新角色();
  角色->背包.at(301)->数量 = 40;
  auto 人 = 幸存者(1, {{1, 10}});
  人->好感(10);
  // 30 × 10 at 0.51 = 153 against 100: a gain of 53.
  const auto 单 = 交易(*角色, *人, {{1, 10}}, {{301, 30}});
  const auto 成 = 交易规则::进行交易(*角色, *人, 单, 交易规则::交易);
  ASSERT_TRUE(成);
  EXPECT_EQ(成->增加好感, 53);
  EXPECT_TRUE(成->加入好友) << "63 reaches 60";
  EXPECT_EQ(人->好感(), 63);
  EXPECT_EQ(弹条记录.back(), 人->名称 + "对你的好感增加53");
  EXPECT_EQ(角色->背包.at(1)->数量, 10);
  EXPECT_EQ(角色->背包.at(301)->数量, 10);
  EXPECT_EQ(人->背包.at(1)->数量, 0);
  EXPECT_EQ(人->背包.at(301)->数量, 30);
}

// A stranger joins at 60, not at 59; a friend and a gift never "join" again.
TEST_F(TradeRuleTest, JoiningAtSixty) {
  auto 角色 = 新角色();
  角色->背包.at(0)->数量 = 100;
  struct 例 {
    int 好感;
    int 类型;
    bool 已是好友;
    bool 加入;
  };
  for (const 例 c : {例{59, 交易规则::交易, false, true}, 例{58, 交易规则::交易, false, false},
                     例{70, 交易规则::交易, true, false}, 例{70, 交易规则::送礼, false, false}}) {
    SCOPED_TRACE(c.好感);
    auto 人 = 幸存者(1);
    人->好感(c.好感);
    if (c.已是好友) 角色->npc列表[人->索引] = 人;
    // Two of item 0 at half and a little favour: a surplus of 1, a gain of 1.
    const auto 成 = 交易规则::进行交易(*角色, *人, 交易(*角色, *人, {}, {{0, 2}}), c.类型);
    ASSERT_TRUE(成);
    EXPECT_EQ(成->增加好感, 1);
    EXPECT_EQ(成->加入好友, c.加入);
  }
}

TEST_F(TradeRuleTest, BefriendingTakesTheCardOffTheFloor) {
  auto 角色 = 新角色();
  角色->玩家所在据点索引 = 角色->据点列表.begin()->first;
  auto& 本层 = 角色->当前所在据点()->据点内卡牌[0];
  auto 卡 = std::make_shared<据点2>(1);
  本层.insert(卡->索引, 卡);
  const auto 人 = 卡->npc;
  const int 卡号 = 卡->索引;
  卡.reset();
  卡牌行动::结交npc(*角色, 本层, 本层.at(卡号));  // the floor holds the last reference
  EXPECT_FALSE(本层.contains(卡号));
  EXPECT_EQ(角色->npc列表.at(人->索引), 人);
}

TEST_F(TradeRuleTest, PanelTexts) {
  auto 人 = 幸存者(3);
  EXPECT_EQ(交易规则::属性文本(*人),
            人->名称 + "\n等级：3\n武器：" + 人->武器->名字 + "\n防具：" + 人->防具->名字);
  人->武器.reset();
  EXPECT_NE(交易规则::属性文本(*人).find("武器：无"), std::string::npos);
  EXPECT_EQ(交易规则::问候(59), "有事吗？");
  EXPECT_EQ(交易规则::问候(60), "老朋友，好久不见，需要什么尽管说，我给你打折。");
  EXPECT_EQ(交易规则::问候(80), "咱们都是亲兄弟姐妹，不赚你钱。");
  EXPECT_EQ(交易规则::好感文本(12, 0), "好感：12");
  EXPECT_EQ(交易规则::好感文本(12, 3), "好感：12 <color=#54fe00>+3</color>");
}

}  // namespace
