/*
 * Checks the rules of a fight, from damage and wear through loot, lords and ramming to claiming
 * the takings and being defeated. A test sets a character's gear, backpack or opponents by hand,
 * calls a rule and reads back what changed. Loot goes into the backpack and into 战斗收获 during the
 * fight, and claiming later works from that second record. The item and zombie tables are shared
 * through the 资源 singleton, so zombies and vehicles are deep-copied before a test alters them.
 */
#include "world/战斗规则.h"

#include <gtest/gtest.h>

#include "tests/world/世界夹具.h"
#include "world/saves/深拷贝.h"
#include "world/交易规则.h"
#include "world/玩家状态值.h"
#include "world/背包规则.h"
#include "world/角色规则.h"

namespace {

class BattleRuleTest : public 世界夹具 {
 protected:
  static std::shared_ptr<僵尸> 僵尸副本(int 索引) { return 深拷贝(资源::单例().僵尸字典.at(索引)); }
  // A horde of the given zombies' damages and health, level 等级.
  static std::shared_ptr<据点> 尸潮(std::vector<std::pair<int, int>> 伤害血量, int 等级 = 1) {
    // The horde is built from a real rule for its other fields. Its rolled zombies are then thrown
    // out, so that damage sums and loot depend on the given pairs alone.
    auto 潮 = std::make_shared<据点>(等级, 资源::单例().尸潮字典.at(0));
    潮->僵尸列表.clear();
    for (auto [伤害, 血量] : 伤害血量) {
      // Damage and health are overwritten, but level and the rest stay those of record 1, so these
      // zombies drop item 201.
      auto 只 = 僵尸副本(1);
      只->伤害 = 伤害;
      只->血量 = 血量;
      潮->僵尸列表.push_back(只);
    }
    return 潮;
  }
  std::shared_ptr<npc> 队友(玩家& 角色, int 血量) {
    auto 人 = std::make_shared<npc>(1);
    人->血量 = 血量;
    // A teammate is in both lists under the same identity, and a fallen one has to leave both.
    角色.npc列表.insert(人->索引, 人);
    角色.参战npc.insert(人->索引, 人);
    return 人;
  }
};

TEST_F(BattleRuleTest, SkillBonusAndDamageThroughDefence) {
  // The expected figures fit a factor of 1 + s / (s + 100): 1 at skill 0, 1.5 at 100 and 1.9 at
  // 900.
  EXPECT_EQ(战斗规则::技能加成(0, 7), 7);
  EXPECT_EQ(战斗规则::技能加成(100, 7), 10);  // floor(1.5 × 7)
  EXPECT_EQ(战斗规则::技能加成(900, 10), 19);
  // The loss is damage less defence but at least 1, so armour stronger than the blow, or a blow of
  // 0, still costs one point.
  for (auto [伤害, 防御, 失血] : {std::tuple{10, 3, 7}, {3, 3, 1}, {1, 8, 1}, {0, 0, 1}})
    EXPECT_EQ(战斗规则::受伤(伤害, 防御), 失血) << 伤害 << " against " << 防御;
  for (auto [血量, 失血, 剩余] : {std::tuple{10, 3, 7}, {3, 3, 0}, {2, 9, 0}, {0, 1, 0}})
    EXPECT_EQ(战斗规则::受伤后血量(血量, 失血), 剩余) << 血量 << " losing " << 失血;

  auto 角色 = 新角色();
  角色->近战 = 100;
  角色->射击 = 0;
  角色->武器 = 302;  // damage 7, close combat
  EXPECT_EQ(战斗规则::玩家伤害(*角色), 10);
  角色->武器 = 402;  // damage 7, ranged: shooting counts
  EXPECT_EQ(战斗规则::玩家伤害(*角色), 7);
  // 3 × 1.5 is 4.5, which is cut down to 4.
  EXPECT_EQ(战斗规则::玩家防御(*角色), 4)
      << "armour 3 is raised by close combat whatever the weapon";
}

TEST_F(BattleRuleTest, WeaponWearsPieceByPieceAndFallsBackToTheDefault) {
  auto 角色 = 新角色();
  角色->武器 = 402;
  auto& 符 = *角色->背包.at(402);
  符.数量 = 2;
  符.耐久 = 1;
  符.耐久上限 = 3;
  // Durability 1 runs out, so one of the two pieces is lost and the durability is filled back to
  // 3.
  战斗规则::武器磨损(*角色);
  EXPECT_EQ(符.数量, 1);
  EXPECT_EQ(符.耐久, 3) << "the next piece starts whole";
  // Three uses finish the last piece, the count reaches 0 and the default weapon takes its place.
  for (int 次 = 0; 次 < 3; ++次) 战斗规则::武器磨损(*角色);
  EXPECT_EQ(符.数量, 0);
  EXPECT_EQ(角色->武器, 战斗规则::默认武器);

  // The default weapon keeps working below zero count.
  auto& 剑 = *角色->背包.at(301);
  剑.数量 = 0;
  剑.耐久 = 1;
  剑.耐久上限 = 50;
  战斗规则::武器磨损(*角色);
  EXPECT_EQ(剑.数量, -1);
  EXPECT_EQ(剑.耐久, 50);
  EXPECT_EQ(角色->武器, 301);
  // The backpack holds its own copy of the item, which is why the count of -1 does not show in the
  // table.
  EXPECT_EQ(资源::单例().道具字典.at(301)->数量, 0) << "the table record is untouched";
}

// Worn gear whose last piece is discarded, traded away or given for an invitation comes off:
// the default is worn, and no stack is worn on below 0.
TEST_F(BattleRuleTest, WornGearWhoseLastPieceLeavesTheBackpackComesOff) {
  auto 角色 = 新角色();
  auto 穿上 = [&](int 武器, int 防具) {
    for (int 索引 : {武器, 防具}) {
      // With a single piece in the stack, the next loss is also the last.
      角色->背包.at(索引)->数量 = 1;
      背包规则::使用(*角色, *角色->背包.at(索引), 1);
    }
    // Inside a lambda a failed ASSERT leaves only the lambda, so the test itself would still go
    // on.
    ASSERT_EQ(角色->武器, 武器);
    ASSERT_EQ(角色->防具, 防具);
  };
  穿上(402, 502);
  背包规则::丢弃(*角色, *角色->背包.at(502), 1);
  EXPECT_EQ(角色->防具, 战斗规则::默认防具) << "discarded";
  EXPECT_EQ(角色->武器, 402) << "the weapon is still carried";
  // The damage is far above any wear left on 502. The default armour is worn by now, so the empty
  // stack must stay at 0 and not fall to -1.
  战斗规则::防具磨损(*角色, 500, 500);
  EXPECT_EQ(角色->背包.at(502)->数量, 0);

  穿上(402, 502);
  auto 人 = std::make_shared<npc>(1);
  auto 单 = 交易规则::开始交易(*角色, *人);
  ASSERT_EQ(交易规则::放入(单, 交易规则::一方::玩家, 402, 1), 1);
  交易规则::交换货物(*角色, *人, 单);
  EXPECT_EQ(角色->背包.at(402)->数量, 0);
  EXPECT_EQ(角色->武器, 战斗规则::默认武器) << "traded away";
  EXPECT_EQ(角色->防具, 502);

  穿上(402, 502);
  人->等级 = 1;
  人->好感(80);
  人->喜好 = std::make_shared<道具>(*资源::单例().道具字典.at(402));
  角色->npc列表[人->索引] = 人;
  // The count is raised after the weapon is put on. The weapon comes off below because the
  // invitation uses up the whole stack.
  角色->背包.at(402)->数量 = 10;
  ASSERT_TRUE(角色规则::邀请参战(*角色, 人->索引));
  EXPECT_EQ(角色->武器, 战斗规则::默认武器) << "given for the invitation";
}

TEST_F(BattleRuleTest, ArmourWearsByTheSmallerOfDefenceAndDamage) {
  auto 角色 = 新角色();
  auto& 衣 = *角色->背包.at(501);
  衣.数量 = 1;
  衣.耐久 = 40;
  衣.耐久上限 = 40;
  // Damage 4 is below defence 10, so the wear is 4 and 40 becomes 36. The next blow of 30 is
  // capped by the defence, so the wear is 10 and 36 becomes 26.
  战斗规则::防具磨损(*角色, 10, 4);
  EXPECT_EQ(衣.耐久, 36);
  战斗规则::防具磨损(*角色, 10, 30);
  EXPECT_EQ(衣.耐久, 26);
  角色->防具 = 502;
  auto& 破 = *角色->背包.at(502);
  破.数量 = 1;
  破.耐久 = 5;
  破.耐久上限 = 20;
  // The wear of 10 exceeds the 5 left on the only piece, so it is lost and the default armour is
  // worn again.
  战斗规则::防具磨损(*角色, 10, 30);
  EXPECT_EQ(破.数量, 0);
  EXPECT_EQ(角色->防具, 战斗规则::默认防具);
}

TEST_F(BattleRuleTest, ZombieLootByLevelIntoBackpackAndTakings) {
  // A draw on a step still belongs to the lower amount: 0.3 gives none, 0.8 one and 0.95 two.
  for (auto [x, 数] :
       {std::pair{0.3f, 0}, {0.31f, 1}, {0.8f, 1}, {0.9f, 2}, {0.95f, 2}, {0.96f, 3}})
    EXPECT_EQ(战斗规则::掉落数量(x), 数) << x;
  auto 角色 = 新角色();
  EXPECT_FALSE(战斗规则::僵尸掉落(*角色, *僵尸副本(1), 0.2f));
  const auto 掉 = 战斗规则::僵尸掉落(*角色, *僵尸副本(9), 0.99f);  // level 5
  ASSERT_TRUE(掉);
  // The item is 200 plus the zombie's level, so level 5 gives 205, and a draw of 0.99 gives three
  // pieces.
  EXPECT_EQ(*掉, (std::pair{205, 3}));
  战斗规则::僵尸掉落(*角色, *僵尸副本(3), 0.5f);  // level 2
  EXPECT_EQ(角色->背包.at(205)->数量, 3);
  EXPECT_EQ(角色->战斗收获.at(205), 3);
  // The text follows the order in which the kinds were gained, so 205 stands before 202.
  EXPECT_EQ(战斗规则::收获文本(角色->战斗收获), "5阶妖丹*3,2阶妖丹*1");
}

TEST_F(BattleRuleTest, SurvivorLootLeavesItsBackpackAlone) {
  auto 角色 = 新角色();
  npc 敌(1);
  // Emptying the other stacks leaves item 1 as the only thing that can drop.
  for (auto& [索引, 物品] : 敌.背包) 物品->数量 = 0;
  敌.背包.at(1)->数量 = 200;
  const auto 掉 = 战斗规则::人物掉落(*角色, 敌);
  ASSERT_EQ(掉.size(), 1u);
  const int 数 = 掉.at(1);
  EXPECT_GT(数, 30);
  EXPECT_LT(数, 100);
  EXPECT_EQ(角色->背包.at(1)->数量, 数);
  EXPECT_EQ(角色->战斗收获.at(1), 数);
  EXPECT_EQ(敌.背包.at(1)->数量, 200);
}

TEST_F(BattleRuleTest, ALordBeatenLastUnlocksAMapWithAToastUpToEight) {
  auto 角色 = 新角色();
  auto 领主潮 = std::make_shared<据点>(资源::单例().尸潮字典.at(0), 9);
  auto& 地图 = *角色->所在地图;
  // With no lord still to come, 已出现领主 alone decides whether the beaten one was the last.
  地图.领主索引列表 = {};
  地图.已出现领主 = {9, 4};
  EXPECT_FALSE(战斗规则::领主被击败(*角色, *领主潮));
  EXPECT_EQ(地图.已出现领主, (std::vector<int>{4}));
  EXPECT_EQ(角色->解锁地图数量, 2) << "another lord still stands";
  地图.已出现领主 = {9};
  EXPECT_TRUE(战斗规则::领主被击败(*角色, *领主潮));
  EXPECT_EQ(角色->解锁地图数量, 3);
  角色->解锁地图数量 = 8;
  地图.已出现领主 = {9};
  // The map count still rises from 8 to 9. The result only tells whether to show a toast.
  EXPECT_FALSE(战斗规则::领主被击败(*角色, *领主潮)) << "no toast past eight";
  EXPECT_EQ(角色->解锁地图数量, 9);
  // 已出现领主 is empty by now, yet a horde without a lord must not unlock a map on that account.
  EXPECT_FALSE(战斗规则::领主被击败(*角色, *尸潮({{1, 1}}))) << "a horde without a lord";
  EXPECT_EQ(角色->解锁地图数量, 9);
}

TEST_F(BattleRuleTest, FallenTeammatesLeaveForGoodAndTheEndNeedsNoEnemyLeft) {
  auto 角色 = 新角色();
  auto 活 = 队友(*角色, 5);
  auto 死 = 队友(*角色, 0);
  战斗规则::清除阵亡队友(*角色);
  EXPECT_TRUE(角色->参战npc.contains(活->索引));
  EXPECT_FALSE(角色->参战npc.contains(死->索引));
  EXPECT_FALSE(角色->npc列表.contains(死->索引));
  // Both counts have to be 0; either one above 0 keeps the fight going.
  EXPECT_TRUE(战斗规则::战斗已结束(0, 0));
  EXPECT_FALSE(战斗规则::战斗已结束(1, 0));
  EXPECT_FALSE(战斗规则::战斗已结束(0, 1));
}

// Three zombies of damage 5, 5 and 10: 20 at handicraft 0, 15 at 100; a lord of 30 adds 30 and
// forbids ramming.
TEST_F(BattleRuleTest, RammingCostsDurabilityReducedByHandicraft) {
  auto 角色 = 新角色();
  角色->载具 = 深拷贝(资源::单例().道具字典.at(801));
  角色->载具->耐久 = 20;
  auto 潮 = 尸潮({{5, 1}, {5, 1}, {10, 1}});
  EXPECT_EQ(战斗规则::载具损失耐久(*角色, *潮), 20);
  // A cost equal to the remaining durability is allowed, and one point more is refused.
  EXPECT_TRUE(战斗规则::可以撞过去(*角色, *潮, 20));
  EXPECT_FALSE(战斗规则::可以撞过去(*角色, *潮, 21));
  EXPECT_EQ(战斗规则::撞击受阻原因(*角色, *潮, 21), 战斗规则::撞击受阻::耐久不足);
  角色->手工 = 100;
  EXPECT_EQ(战斗规则::载具损失耐久(*角色, *潮), 15);
  auto 领主 = 深拷贝(资源::单例().僵尸字典.at(9));
  领主->伤害 = 30;
  // The horde was built without a lord, so kind, lord and flag are set together by hand to make it
  // a consistent led horde.
  潮->类型 = 4;
  潮->尸潮领主 = 领主;
  潮->存在领主 = true;
  EXPECT_EQ(战斗规则::载具损失耐久(*角色, *潮), 37);  // floor(0.75 × 50)
  EXPECT_FALSE(战斗规则::可以撞过去(*角色, *潮, 0));
  EXPECT_EQ(战斗规则::撞击受阻原因(*角色, *潮, 100), 战斗规则::撞击受阻::有领主)
      << "the lord is the reason even when the durability falls short too";
  角色->载具 = nullptr;
  // The horde still has its lord, so this also shows that a missing vehicle is reported first.
  EXPECT_EQ(战斗规则::撞击受阻原因(*角色, *潮, 0), 战斗规则::撞击受阻::没有载具);
}

TEST_F(BattleRuleTest, RammingTakingsSkipZombiesTheVehicleCannotKill) {
  auto 角色 = 新角色();
  角色->载具 = 深拷贝(资源::单例().道具字典.at(801));  // ram power 7
  // Health 7 against ram power 7 yields nothing while health 6 does below, so the power must
  // exceed the health.
  auto 强 = 尸潮({{1, 7}, {1, 50}, {1, 7}});
  const auto 无 = 战斗规则::撞击收获(*角色, *强);
  // The result starts with ten kinds at 0, and the text leaves out the zeros.
  EXPECT_EQ(无.size(), 10u);
  EXPECT_EQ(无.begin()->first, 201);
  EXPECT_EQ(战斗规则::收获文本(无), "");
  EXPECT_EQ(战斗规则::收获说明("", 9), "收获：。\n\n\n\n载具损失耐久：9");
  auto 弱 = 尸潮(std::vector<std::pair<int, int>>(200, {1, 6}));
  const auto 有 = 战斗规则::撞击收获(*角色, *弱);
  // With steps at 0.3, 0.8 and 0.95 a zombie yields 0.95 pieces on average, about 190 for 200
  // zombies, so 150 leaves room for chance.
  EXPECT_GT(有.at(201), 150);  // 70 % of 200 zombies yield 1 to 3
  EXPECT_EQ(有.at(202), 0);
}

TEST_F(BattleRuleTest, ClaimsSingleAndDoubled) {
  auto 角色 = 新角色();
  角色->主页类型 = 主页类型值::据点内;
  角色->背包.at(201)->数量 = 2;  // already dropped in the fight
  角色->战斗收获[201] = 2;
  // The drops reached the backpack during the fight, so a single claim adds nothing and a double
  // claim adds the same 2 once more.
  auto 一 = 战斗规则::领取(*角色, 1, nullptr, std::nullopt, nullptr);
  EXPECT_TRUE(一.道具.empty());
  EXPECT_EQ(角色->背包.at(201)->数量, 2);
  auto 双 = 战斗规则::领取(*角色, 2, nullptr, std::nullopt, nullptr);
  EXPECT_EQ(双.道具.at(201), 2);
  EXPECT_EQ(角色->背包.at(201)->数量, 4);
  EXPECT_FALSE(双.声望);

  // A ram from the location list: doubled takings, the durability, the horde and its reputation.
  角色->主页类型 = 主页类型值::据点列表;
  角色->载具 = 深拷贝(资源::单例().道具字典.at(801));
  const int 耐久 = 角色->载具->耐久;
  auto 潮 = 尸潮({{1, 1}}, 4);
  潮->等级 = 4;
  角色->据点列表.insert(潮->索引, 潮);
  角色->遭遇尸潮 = 潮;
  有序字典<int, int> 撞 = {{201, 0}, {202, 3}};
  // Ram takings have not been in the backpack yet, so the full doubled amount of 6 is added here.
  auto 撞后 = 战斗规则::领取(*角色, 2, &撞, 5, 潮);
  EXPECT_EQ(撞后.道具.at(202), 6);
  EXPECT_EQ(角色->背包.at(202)->数量, 6);
  EXPECT_EQ(角色->载具->耐久, 耐久 - 5);
  EXPECT_FALSE(角色->据点列表.contains(潮->索引));
  // 16 at level 4 and 1 at level 0 fit 2 raised to the level.
  EXPECT_EQ(撞后.声望, 16);
  EXPECT_EQ(角色->声望, 16);
  EXPECT_EQ(战斗规则::尸潮声望(0), 1);
}

TEST_F(BattleRuleTest, BeatingSurvivorsCostsReputation) {
  auto 角色 = 新角色();
  // The loss is returned as a positive number, and the character's reputation may go below 0.
  EXPECT_EQ(战斗规则::击败人物声望(*角色, 3), 300);
  EXPECT_EQ(角色->声望, -300);
}

// Life at 0 opens one defeat panel until the panel clears the guard; the revival fills life.
TEST_F(BattleRuleTest, DefeatOpensOncePerGuardAndRevivalRestoresLife) {
  auto 角色 = 新角色();
  角色->生命(0);
  角色->生命(-5);
  EXPECT_EQ(失败面板数, 1);
  EXPECT_TRUE(资源::单例().失败);
  战斗规则::复活(*角色);
  // The test clears the guard in place of the panel. While it stayed set, the second defeat would
  // not open another panel.
  资源::单例().失败 = false;
  EXPECT_EQ(角色->生命(), 角色->生命上限);
  角色->饥饿(0);
  角色->消耗时间(60, 作息::休息, 1);  // hunger and water deficits eat the life
  EXPECT_EQ(角色->生命(), 0);
  EXPECT_EQ(失败面板数, 2);
}

}  // namespace
