/*
 * Drives battles in the running game and checks what they do to the character, the horde and the
 * save. The tests place a horde or survivor cards, open the battle through the encounter screen or
 * 打开战斗, then fight with a held touch or by calling 被攻击 on a unit directly. Panels follow a few
 * frames later, so frames are run before a victory or defeat is looked for. Values that a step
 * changes are read before it, and some tests restart the game to see what was saved. The last test
 * checks plain calculations without a game.
 */
#include "battle/战斗.h"

#include <gtest/gtest.h>

#include "battle/单位.h"
#include "battle/受伤文字.h"
#include "battle/攻击文本.h"
#include "core/方法.h"
#include "engine/automation/path.h"
#include "engine/ui/canvas_group.h"
#include "tests/battle/战斗夹具.h"
#include "world/战斗入口.h"
#include "world/战斗规则.h"
#include "world/玩家状态值.h"

namespace {

namespace automation = engine::automation;

class 战斗Test : public 战斗夹具 {
 protected:
  // Looks the panel up afresh through its label, so it can be called across battles. The result is
  // dereferenced unchecked, so a battle must be open.
  战斗& 面板() { return *automation::Require("战斗/敌人剩余").parent()->GetComponent<战斗>(); }
  // The units standing under a spawn point.
  int 单位数(const std::string& 点) { return game().Count("战斗/" + 点); }
  // Makes the player's home the location it stands in, with a first floor of these cards.
  void 站在家中(const std::vector<std::shared_ptr<据点2>>& 卡牌) {
    auto 角色 = this->角色();
    auto 家 = 角色->据点列表.begin()->second;
    角色->主页类型 = 主页类型值::据点内;
    角色->玩家所在据点索引 = 家->索引;
    家->当前探索层数 = 0;
    auto& 层 = 家->据点内卡牌[0];
    // Empties the floor first, so that only the given cards count: the survivor tests rely on
    // exact numbers such as 13 on the field and 1 waiting.
    层 = {};
    for (const auto& 卡 : 卡牌) 层.insert(卡->索引, 卡);
  }
  // Both lists hold the same object, so a change to the returned survivor shows in each. Only the
  // maximum is set here; the hit points are left to the battle, which fills them on entry.
  std::shared_ptr<npc> 邀请(int 血量上限) {
    auto 人 = std::make_shared<npc>(1);
    人->血量上限 = 血量上限;
    角色()->npc列表.insert(人->索引, 人);
    角色()->参战npc.insert(人->索引, 人);
    return 人;
  }
  void 打开(int 类型) {
    战斗入口::打开战斗(类型);
    game().Frames(3);
  }
};

TEST_F(战斗Test, AHordeFoughtToVictoryClaimsOnceAndReachesTheSave) {
  const auto 尸潮 = 加尸潮(3);
  前往消灭(*尸潮);
  EXPECT_EQ(game().Text("遭遇尸潮/尸潮名称"), "1级尸潮");
  下车战斗();
  EXPECT_FALSE(game().Exists("遭遇尸潮"));
  EXPECT_EQ(game().Text("战斗/敌人剩余"), "待命敌人剩余0\n上阵敌人剩余3");
  EXPECT_EQ(game().Text("战斗/武器名称"), 角色()->背包.at(角色()->武器)->名字);
  const int 耐久 = 角色()->背包.at(角色()->武器)->耐久;
  game().Hold(540, 1500);  // on the battlefield, away from every button
  game().Seconds(25);
  game().Release();
  game().Frames(5);
  ASSERT_TRUE(game().Exists("战斗胜利")) << "the three zombies fell";
  EXPECT_FALSE(game().Exists("战斗/敌人剩余"));
  // The earlier value was read through 武器 and this one by index, so the comparison holds only
  // while item 301 is the weapon in hand.
  EXPECT_LT(角色()->背包.at(301)->耐久, 耐久) << "every shot wears the weapon";
  // The sum runs over every kind of loot but is compared with item 201 alone, so the zombies may
  // drop nothing else and the backpack must start with none of it.
  int 妖丹 = 0;
  for (const auto& [索引, 数] : 角色()->战斗收获) 妖丹 += 数;
  EXPECT_EQ(角色()->背包.at(201)->数量, 妖丹);
  const int 声望 = 角色()->声望;
  game().Click("战斗胜利/领取");
  game().Frames(2);
  EXPECT_FALSE(game().Exists("战斗胜利"));
  EXPECT_EQ(角色()->声望, 声望 + 1);
  EXPECT_TRUE(有弹条("声望+1"));
  EXPECT_FALSE(角色()->据点列表.contains(尸潮->索引));
  EXPECT_EQ(角色()->背包.at(201)->数量, 妖丹) << "a plain claim adds nothing more";

  // The test itself never saves, so the values read after the restart show that the game wrote
  // them to the slot.
  game().Restart();
  game().Frames(3);
  game().Click("首页/继续游戏");
  game().Frames(2);
  game().Click("存档列表/存档[0]/继续按钮");
  game().Frames(5);
  EXPECT_EQ(角色()->声望, 声望 + 1);
  EXPECT_FALSE(角色()->据点列表.contains(尸潮->索引));
  EXPECT_EQ(角色()->背包.at(201)->数量, 妖丹);
}

// The horde met is saved when the encounter opens: a quit there finds it in the slot.
TEST_F(战斗Test, TheHordeMetReachesTheSaveWhenTheEncounterOpens) {
  const auto 尸潮 = 加尸潮(3);
  前往消灭(*尸潮);
  ASSERT_TRUE(game().Exists("遭遇尸潮"));
  game().Restart();
  game().Frames(3);
  // Picks the slot directly instead of clicking through the save list, so the character is read as
  // it was stored.
  cd().存档索引 = cd().存档字典.begin()->first;
  ASSERT_TRUE(角色()->遭遇尸潮);
  EXPECT_EQ(角色()->遭遇尸潮->索引, 尸潮->索引);
  EXPECT_EQ(角色()->遭遇尸潮, 角色()->据点列表.at(尸潮->索引)) << "one object, as before the quit";
}

TEST_F(战斗Test, TheDoubledClaimAddsTheTakingsOnceMoreAfterTheAdvert) {
  const auto 尸潮 = 加尸潮(1);
  前往消灭(*尸潮);
  下车战斗();
  面板().判断战斗结果();
  EXPECT_TRUE(game().Exists("战斗/敌人剩余")) << "the zombie still stands";
  auto* 只 = engine::GameObject::FindWithTag("单位0").front()->GetComponent<单位>();
  只->被攻击(1000);
  game().Frames(3);
  ASSERT_TRUE(game().Exists("战斗胜利"));
  // The zombie may drop nothing, so the expected texts are built from the actual count. With a
  // drop of 2 the panel reads 一阶妖丹*2 and the doubled claim leaves 4 in the backpack; with 0 the
  // list is empty and no toast is expected.
  const int 掉落 = 角色()->战斗收获.contains(201) ? 角色()->战斗收获.at(201) : 0;
  EXPECT_EQ(角色()->背包.at(201)->数量, 掉落);
  EXPECT_EQ(game().Text("战斗胜利/收获"),
            "收获：" + (掉落 > 0 ? "一阶妖丹*" + std::to_string(掉落) : std::string()) + "。");
  // The answer has to be set before the click, because the click is what asks for the advert.
  game().Advert(automation::AdvertAnswer::Reward);
  game().Click("战斗胜利/双倍领取");
  game().Seconds(1);
  EXPECT_FALSE(game().Exists("战斗胜利"));
  EXPECT_EQ(角色()->背包.at(201)->数量, 2 * 掉落);
  if (掉落 > 0) {
    EXPECT_TRUE(有弹条("获得一阶妖丹×" + std::to_string(掉落)));
  }
}

TEST_F(战斗Test, RammingCostsTheEstimatedDurabilityOnClaiming) {
  const auto 尸潮 = 加尸潮(2, 1);  // the vehicle kills both
  // Two zombies at 10 each, with 手工 at 0, give the 20 that the estimate, the victory text and the
  // claim must all agree on.
  for (auto& 只 : 尸潮->僵尸列表) 只->伤害 = 10;
  角色()->手工 = 0;
  前往消灭(*尸潮);
  EXPECT_EQ(game().Text("遭遇尸潮/战斗消耗"), "载具撞击 " + std::to_string(角色()->载具->撞击) +
                                                  "\n\n预估损失耐久<color=#ff0000>20</color>");
  const int 耐久 = 角色()->载具->耐久;
  game().Click("遭遇尸潮/撞过去");
  game().Frames(3);
  ASSERT_TRUE(game().Exists("战斗胜利"));
  EXPECT_NE(game().Text("战斗胜利/收获").find("载具损失耐久：20"), std::string::npos);
  game().Click("战斗胜利/领取");
  game().Frames(2);
  EXPECT_EQ(角色()->载具->耐久, 耐久 - 20);
  EXPECT_FALSE(角色()->据点列表.contains(尸潮->索引));
}

TEST_F(战斗Test, TheLordEntersLastAndRammingALordIsRefused) {
  auto 尸潮 = 加尸潮(2);
  尸潮->类型 = 4;
  尸潮->存在领主 = true;
  // This is the table's own zombie, whereas 加尸潮 puts deep copies in the horde. A battle that hit
  // it without copying would change the table, which the checks after the hit would catch.
  尸潮->尸潮领主 = 资源::单例().僵尸字典.begin()->second;
  尸潮->领主索引 = 尸潮->尸潮领主->索引;
  前往消灭(*尸潮);
  EXPECT_FALSE(game().Interactable("遭遇尸潮/撞过去"));
  // Press reaches a button that is not interactable, where Click would fail the step; the refusal
  // toast can only be seen this way.
  game().Press("遭遇尸潮/撞过去");
  game().Frames(1);
  EXPECT_TRUE(有弹条("有领主坐镇，撞不过去"));
  EXPECT_FALSE(game().Exists("战斗胜利"));
  下车战斗();
  ASSERT_TRUE(game().Exists("战斗/敌人剩余"));
  // The first wave's three entries take the two zombies and then the lord.
  ASSERT_EQ(面板().敌人队伍.size(), 3u);
  auto* 领主 = 面板().敌人队伍.back().get();
  EXPECT_EQ(领主->僵尸->名字, 尸潮->尸潮领主->名字);
  const int 表中血量 = 尸潮->尸潮领主->血量;
  领主->被攻击(5);
  EXPECT_LT(领主->僵尸->血量, 表中血量);
  EXPECT_EQ(资源::单例().僵尸字典.begin()->second->血量, 表中血量) << "the table keeps its lord";
  EXPECT_EQ(面板().待命敌人数量 + 面板().上阵敌人数量, 3);
}

// Ten invited survivors: eight stand at points 0 to 6 and 8; two enter as points free up.
TEST_F(战斗Test, TeammatesEnterAsPointsFreeUpAndHoldThem) {
  std::vector<std::shared_ptr<npc>> 队;
  for (int i = 0; i < 10; ++i) 队.push_back(邀请(50));
  站在家中({});
  打开(战斗入口::类型_室内丧尸);
  EXPECT_EQ(面板().上阵队友索引累计, 8);
  // Point 7 is left out because the player's own unit stands there.
  for (int i : {0, 1, 2, 3, 4, 5, 6, 8})
    EXPECT_EQ(单位数("玩家刷新点" + std::to_string(i)), 1) << i;
  EXPECT_EQ(game().Text("战斗/敌人剩余"), "待命敌人剩余0\n上阵敌人剩余0");
  game().Seconds(5);
  auto* 队友 = automation::Require("战斗/玩家刷新点0/单位").GetComponent<单位>();
  EXPECT_EQ(队友->位置(), (engine::ui::Vec2{0, 0})) << "walked up to its point and stays";
  队友->被攻击(1000);
  // Within this second the ninth teammate takes the freed point: the running count goes from 8 to
  // 9 and point 0 holds one unit again.
  game().Seconds(1.1);
  EXPECT_EQ(面板().上阵队友索引累计, 9);
  EXPECT_EQ(单位数("玩家刷新点0"), 1);
  // The empty battle's way out is the result button: a victory with nothing taken.
  game().Click("战斗/判断战斗结果");
  game().Frames(3);
  ASSERT_TRUE(game().Exists("战斗胜利"));
  EXPECT_EQ(game().Text("战斗胜利/收获"), "收获：。");
  EXPECT_EQ(角色()->npc列表.size(), 9u) << "the fallen teammate is lost";
}

TEST_F(战斗Test, FourteenHostileSurvivorsEnterThirteenThenOne) {
  std::vector<std::shared_ptr<据点2>> 卡;
  for (int i = 0; i < 14; ++i) 卡.push_back(std::make_shared<据点2>(1));
  站在家中(卡);
  打开(战斗入口::类型_敌对npc);
  EXPECT_EQ(资源::单例().击败npc数量, 14);
  // The two counts add up to the 14 cards before and after the wait: 13 + 1, then 14 + 0.
  EXPECT_EQ(面板().上阵敌人数量, 13);
  EXPECT_EQ(面板().待命敌人数量, 1);
  game().Seconds(1.1);
  EXPECT_EQ(面板().上阵敌人数量, 14);
  EXPECT_EQ(面板().待命敌人数量, 0);
}

// A zombie with 3 pieces of loot while others remain: one icon flies, the backpack gains 3; a
// second hit in the same frame does nothing.
TEST_F(战斗Test, AFallenZombieTakesNoSecondHit) {
  const auto 尸潮 = 加尸潮(3, 1);
  前往消灭(*尸潮);
  下车战斗();
  auto* 对象 = automation::Find("战斗/单位");
  // The loop leaves the last unit tagged 单位0, an enemy; the lookup above only stands if there is
  // no such unit.
  for (engine::GameObject* 候选 : engine::GameObject::FindWithTag("单位0")) 对象 = 候选;
  ASSERT_TRUE(对象);
  auto* 只 = 对象->GetComponent<单位>();
  const int 上阵 = 面板().上阵敌人数量;
  只->被攻击(100);
  // A copy, not a reference, so that loot added by the second hit would show as a difference.
  const auto 收获 = 角色()->战斗收获;
  只->被攻击(100);
  EXPECT_EQ(面板().上阵敌人数量, 上阵 - 1);
  EXPECT_EQ(角色()->战斗收获, 收获);
  EXPECT_EQ(只->僵尸->血量, 0) << "a hit beyond the hit points left stops them at 0";
}

TEST_F(战斗Test, APressOnAButtonDoesNotFireAndPauseStopsTheField) {
  const auto 尸潮 = 加尸潮(1);
  前往消灭(*尸潮);
  下车战斗();
  const int 耐久 = 角色()->背包.at(301)->耐久;
  // The touch point comes from the button's laid-out position, so the press lands on it wherever
  // the layout puts it.
  const auto 暂停 =
      engine::ui::RectTransform::Of(automation::Require("战斗/暂停按钮")).worldCenter();
  game().Hold(暂停.x, 暂停.y);
  game().Frames(10);
  game().Release();  // released over the button: it pauses
  EXPECT_EQ(角色()->背包.at(301)->耐久, 耐久) << "no shot from a press on a button";
  EXPECT_EQ(game().Text("战斗/暂停文本"), "开始");
  EXPECT_FALSE(面板().游戏开始);
  auto* 玩家 = automation::Require("战斗/玩家刷新点7/单位").GetComponent<单位>();
  // Started by hand, since no shot is fired during the pause. Twenty frames at one step every
  // second frame bring n to 10.
  玩家->掉血动画(5);
  auto* 数字 = automation::Require("战斗/战场容器").GetComponentInChildren<受伤文字>();
  ASSERT_TRUE(数字);
  game().Frames(20);
  EXPECT_EQ(数字->n, 10) << "damage numbers step every second frame during the pause";
  game().Hold(540, 1500);
  game().Frames(5);
  game().Release();
  EXPECT_EQ(角色()->背包.at(301)->耐久, 耐久) << "taps are ignored while paused";
  game().Click("战斗/暂停按钮");
  EXPECT_EQ(game().Text("战斗/暂停文本"), "暂停");
  EXPECT_TRUE(面板().游戏开始);
}

TEST_F(战斗Test, FleeingShowsTheBattleDefeatAndTheNextBattleStartsAfresh) {
  auto 人 = 邀请(40);
  const auto 尸潮 = 加尸潮(2);
  前往消灭(*尸潮);
  下车战斗();
  人->血量 = 0;  // fell, but only the end of a battle removes fallen teammates
  game().Click("战斗/逃跑按钮");
  game().Frames(3);
  EXPECT_FALSE(game().Exists("战斗/敌人剩余"));
  ASSERT_TRUE(game().Exists("战斗失败"));
  // One panel serves both kinds of defeat. After fleeing, its button reads 确定 and just closes it;
  // after a fall the title is 游戏失败 and the same button stays locked until the countdown ends.
  EXPECT_EQ(game().Text("战斗失败/标题"), "战斗失败");
  EXPECT_EQ(game().Text("战斗失败/失败按钮文本"), "确定");
  EXPECT_FALSE(game().Interactable("战斗失败/满血复活"));
  game().Press("战斗失败/满血复活");
  game().Frames(1);
  EXPECT_TRUE(有弹条("你只是逃走了，无需复活"));
  EXPECT_TRUE(game().Interactable("战斗失败/删档重开"));
  game().Click("战斗失败/删档重开");
  game().Frames(2);
  EXPECT_FALSE(game().Exists("战斗失败"));
  EXPECT_TRUE(角色()->参战npc.contains(人->索引));
  前往消灭(*尸潮);
  下车战斗();
  EXPECT_EQ(人->血量, 40) << "the teammate enters again at full health";
}

TEST_F(战斗Test, FallingInBattleOpensOneDefeatRevivalAndRestart) {
  const auto 尸潮 = 加尸潮(1);
  前往消灭(*尸潮);
  下车战斗();
  auto* 玩家 = automation::Require("战斗/玩家刷新点7/单位").GetComponent<单位>();
  玩家->被攻击(10000);
  // The second blow falls in the same frame, before the battle has closed. It must not open a
  // second panel, which would still be there after the revival below.
  玩家->被攻击(10000);
  game().Frames(3);
  EXPECT_FALSE(game().Exists("战斗/敌人剩余"));
  ASSERT_TRUE(game().Exists("战斗失败"));
  EXPECT_EQ(game().Text("战斗失败/标题"), "游戏失败");
  EXPECT_EQ(game().Text("战斗失败/倒计时"), "5");
  EXPECT_FALSE(game().Interactable("战斗失败/删档重开"));
  game().Press("战斗失败/删档重开");
  game().Frames(1);
  EXPECT_TRUE(有弹条("倒计时结束后才能删档重开"));
  EXPECT_TRUE(game().Exists("战斗失败"));
  game().Advert(automation::AdvertAnswer::Reward);
  game().Click("战斗失败/满血复活");
  game().Seconds(1);
  EXPECT_FALSE(game().Exists("战斗失败"));
  EXPECT_EQ(角色()->生命(), 角色()->生命上限);
  EXPECT_FALSE(资源::单例().失败);

  // No battle is open now, so this shows that the panel follows from the character's life reaching
  // 0 and not from the battle.
  角色()->生命(0);  // the next fall opens the panel again
  game().Frames(3);
  ASSERT_TRUE(game().Exists("战斗失败"));
  // Just over the five seconds of the countdown, whose text is then empty.
  game().Seconds(5.1);
  EXPECT_EQ(game().Text("战斗失败/倒计时"), "");
  ASSERT_TRUE(game().Interactable("战斗失败/删档重开"));
  // Starting over asks first, naming the slot; cancel leaves the defeat panel as it was.
  game().Click("战斗失败/删档重开");
  game().Frames(1);
  // A result of 0 from rfind with position 0 means that the text starts with this prefix; the
  // location after it is left open.
  EXPECT_EQ(game().Text("确认框/提示").rfind("主角1级，身在", 0), 0u);
  game().Click("确认框/取消");
  game().Frames(1);
  EXPECT_EQ(cd().存档字典.size(), 1u);
  EXPECT_TRUE(资源::单例().失败);
  game().Click("战斗失败/删档重开");
  game().Frames(1);
  game().Click("确认框/确定");
  game().Frames(3);
  EXPECT_TRUE(cd().存档字典.empty());
  EXPECT_TRUE(game().Exists("首页"));
  EXPECT_FALSE(game().Exists("主城页面"));
  game().Restart();
  game().Frames(3);
  EXPECT_TRUE(资源::单例().cd->存档字典.empty());
}

// Three survivors beaten inside a location: their cards go, reputation drops by 300 with its
// toast as soon as the victory panel opens.
TEST_F(战斗Test, ASurvivorBattleWonInsideCostsReputation) {
  std::vector<std::shared_ptr<据点2>> 卡;
  for (int i = 0; i < 3; ++i) 卡.push_back(std::make_shared<据点2>(1));
  站在家中(卡);
  const int 声望 = 角色()->声望;
  打开(战斗入口::类型_敌对npc);
  for (engine::GameObject* 人 : engine::GameObject::FindWithTag("单位0"))
    人->GetComponent<单位>()->被攻击(100000);
  // The battle works on the cards' own survivors, so the damage is visible through the list built
  // above.
  for (const auto& 牌 : 卡) EXPECT_EQ(牌->npc->血量, 0) << "hit points stop at 0";
  game().Frames(3);
  ASSERT_TRUE(game().Exists("战斗胜利"));
  EXPECT_EQ(角色()->声望, 声望 - 300);
  EXPECT_TRUE(有弹条("攻击NPC×3,声望-300"));
  game().Click("战斗胜利/领取");
  game().Frames(2);
  EXPECT_FALSE(game().Exists("战斗胜利"));
  EXPECT_EQ(角色()->声望, 声望 - 300) << "a claim inside a location gains nothing";
}

// A zombie within range fires once a second: four points a hit through the player's defence.
TEST_F(战斗Test, AZombieInRangeFiresOnceASecond) {
  // The huge hit points keep the zombie standing through the whole measurement.
  const auto 尸潮 = 加尸潮(1, 100000);
  前往消灭(*尸潮);
  下车战斗();
  角色()->近战 = 0;
  auto* 只 = engine::GameObject::FindWithTag("单位0").front()->GetComponent<僵尸单位>();
  只->伤害 = 5;
  只->射程 = 1200;
  game().Seconds(3);  // walking into range and the first shots
  const int 生命 = 角色()->生命();
  game().Seconds(4);
  // Has to stay above 0, as it divides the loss below. With a damage of 5 and a defence of 1 a hit
  // takes 4, so a loss of 16 in four seconds makes 4 hits; the bounds 3 and 5 allow for a shot at
  // either edge of the window.
  const int 每击 = 5 - 战斗规则::玩家防御(*角色());
  const int 击数 = (生命 - 角色()->生命()) / 每击;
  EXPECT_GE(击数, 3);
  EXPECT_LE(击数, 5);
}

TEST(攻击文本Test, RangesScaleWithTheScreenAndADegenerateAimStandsStill) {
  EXPECT_EQ(攻击文本::缩放距离(1080, 1200), 2400);
  EXPECT_EQ(攻击文本::缩放距离(2160, 1200), 1200);
  EXPECT_EQ(攻击文本::归一({0, 0}), (engine::ui::Vec2{0, 0}));
  // A length of 3e-6 already counts as zero, so a tiny aim is not stretched to a full unit; {3, 4}
  // has length 5 and gives 0.6 and 0.8.
  EXPECT_EQ(攻击文本::归一({3e-6f, 0}), (engine::ui::Vec2{0, 0}));
  const auto 单位向量 = 攻击文本::归一({3, 4});
  EXPECT_FLOAT_EQ(单位向量.x, 0.6f);
  EXPECT_FLOAT_EQ(单位向量.y, 0.8f);
  // The third point bends the curve and is not passed through. Halfway, at index 50 of 0 to 100,
  // the weights are 1/4, 1/2 and 1/4: x = 0.5 * 50 + 0.25 * 100 = 50 and y = 0.5 * 50 = 25.
  const auto 路线 = 受伤文字::计算路线({0, 0}, {100, 0}, {50, 50});
  ASSERT_EQ(路线.size(), 101u);
  EXPECT_EQ(路线.back(), (engine::ui::Vec2{100, 0}));
  EXPECT_FLOAT_EQ(路线[50].x, 50);
  EXPECT_FLOAT_EQ(路线[50].y, 25);
}

}  // namespace
