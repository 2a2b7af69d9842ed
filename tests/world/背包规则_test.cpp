/*
 * Checks what happens to a character's items when they are used, put down, listed and described.
 * Each test starts from a fresh character, sets counts and fields straight on the stacks and calls
 * the 背包规则 functions; most then read the same stacks or the character back. Several also compare
 * 弹条记录, the messages shown, where order counts. Whether dropped items survive depends on the page
 * and location set beforehand, which is how the two drop tests differ.
 */
#include "world/背包规则.h"

#include <gtest/gtest.h>

#include "tests/world/世界夹具.h"
#include "world/据点类型.h"
#include "world/玩家状态值.h"

namespace {

using BackpackRuleTest = 世界夹具;

// A stack of a kind the fixture table lacks, put into the backpack under its own index.
道具& 放入背包(玩家& 角色, int 索引, const std::string& 类别, int 数量) {
  auto 物品 = std::make_shared<道具>();
  物品->索引 = 索引;
  物品->类别 = 类别;
  物品->名字 = 类别 + std::to_string(索引);
  物品->数量 = 数量;
  // An item already under this index is replaced, which lets a loop reuse one index. The reference
  // returned is good only while something, here the backpack, still holds the item.
  角色.背包[索引] = 物品;
  return *物品;
}

TEST_F(BackpackRuleTest, ThreeConsumablesAtOnce) {
  auto 角色 = 新角色();
  道具& 果 = *角色->背包.at(2);  // water 20
  果.数量 = 5;
  // 30 + 3 × 20 gives 90 and leaves 2 of the 5. Asking for 3 of those 2 is refused outright, not
  // cut to 2, unlike 丢弃, which takes what there is.
  角色->水分(30);
  EXPECT_EQ(背包规则::使用(*角色, 果, 3), 背包规则::用途::消耗);
  EXPECT_EQ(角色->水分(), 90);
  EXPECT_EQ(果.数量, 2);
  EXPECT_EQ(背包规则::使用(*角色, 果, 3), 背包规则::用途::未用) << "more than carried";
  EXPECT_EQ(背包规则::使用(*角色, 果, 0), 背包规则::用途::未用);
  EXPECT_EQ(果.数量, 2);
  EXPECT_EQ(背包规则::使用(*角色, 果, 2), 背包规则::用途::消耗);
  EXPECT_EQ(角色->_水分, 130) << "stored as the sum, read clamped";
  EXPECT_EQ(角色->水分(), 角色->水分上限);
}

TEST_F(BackpackRuleTest, MedicineHealsWithTheSkillAndCoolsDown) {
  auto 角色 = 新角色();
  道具& 药 = 放入背包(*角色, 900, "医疗", 3);
  药.生命 = 20;
  药.冷却时间 = 6;
  角色->医疗 = 100;
  角色->_生命 = 10;
  EXPECT_EQ(背包规则::使用(*角色, 药, 2), 背包规则::用途::消耗);
  EXPECT_EQ(角色->生命(), 10 + 2 * 30) << "floor(1.5 × 20) each";
  EXPECT_EQ(角色->医疗物品使用倒计时, 6) << "one cooldown for the batch";
  EXPECT_EQ(药.数量, 1);

  // The countdown runs with the character's time: 6 less 2 leaves the 4 named in the message, and
  // 4 more bring it to 0, so the last dose goes through.
  角色->消耗时间(2, 作息::休息, 1);
  EXPECT_EQ(背包规则::使用(*角色, 药, 1), 背包规则::用途::未用);
  EXPECT_EQ(药.数量, 1) << "not used while cooling down";
  EXPECT_EQ(弹条记录.back(), "医疗物品4月之后可以再次使用");
  角色->消耗时间(4, 作息::休息, 1);
  EXPECT_EQ(背包规则::使用(*角色, 药, 1), 背包规则::用途::消耗);
  EXPECT_EQ(药.数量, 0);
}

// The use buttons are dimmed for no stack, a material, and medicine while it cools down.
TEST_F(BackpackRuleTest, WhyAStackCannotBeUsedNow) {
  using enum 背包规则::使用受阻;
  auto 角色 = 新角色();
  EXPECT_EQ(背包规则::使用受阻原因(*角色, nullptr), 未选中);
  for (const auto& [类别, 原因] :
       {std::pair{"消耗品", 无}, std::pair{"稀有品", 无}, std::pair{"武器", 无},
        std::pair{"防具", 无}, std::pair{"医疗", 无}, std::pair{"材料", 不能使用}}) {
    SCOPED_TRACE(类别);
    道具& 物 = 放入背包(*角色, 950, 类别, 1);
    EXPECT_EQ(背包规则::使用受阻原因(*角色, &物), 原因);
    // An empty stack is reported ahead of its kind: even a material at 0 gives 未选中, not 不能使用.
    物.数量 = 0;
    EXPECT_EQ(背包规则::使用受阻原因(*角色, &物), 未选中) << "a stack used up";
  }
  道具& 药 = 放入背包(*角色, 951, "医疗", 1);
  角色->医疗物品使用倒计时 = 3;
  EXPECT_EQ(背包规则::使用受阻原因(*角色, &药), 冷却中);
  EXPECT_EQ(背包规则::冷却提示(*角色), "医疗物品3月之后可以再次使用");
}

TEST_F(BackpackRuleTest, RareGoodsBringSeveralLevelUps) {
  auto 角色 = 新角色();
  道具& 丹 = 放入背包(*角色, 901, "稀有品", 4);
  丹.强化点 = 50;
  // Levels need 10, 20 and 30; the fourth row is level 100, where experience stays.
  EXPECT_EQ(背包规则::使用(*角色, 丹, 4), 背包规则::用途::消耗);
  EXPECT_EQ(丹.数量, 0);
  EXPECT_EQ(角色->等级->等级, 100);
  EXPECT_EQ(角色->强化点(), 200 - 10 - 20 - 30);
  // The batch reports its gain once, as 4 × 50 = 200, and only after the three level messages.
  EXPECT_EQ(弹条记录, (std::vector<std::string>{"恭喜你升级啦", "恭喜你升级啦", "恭喜你升级啦",
                                                "获得200修为"}));
}

TEST_F(BackpackRuleTest, EquippingIgnoresRequirementsAndConsumesNothing) {
  auto 角色 = 新角色();
  道具& 剑 = *角色->背包.at(302);
  剑.数量 = 1;
  剑.近战需求 = 999;
  道具& 衣 = *角色->背包.at(502);
  衣.数量 = 1;
  // Equipping the sword already in hand succeeds again and shows its message again, hence three
  // messages once the armour is on. Weapon and armour are kept apart, so 302 is still held at the
  // end.
  for (int 次 = 0; 次 < 2; ++次) {
    EXPECT_EQ(背包规则::使用(*角色, 剑, 1), 背包规则::用途::装备);
    EXPECT_EQ(角色->武器, 302);
    EXPECT_EQ(剑.数量, 1);
  }
  EXPECT_EQ(背包规则::使用(*角色, 衣, 1), 背包规则::用途::装备);
  EXPECT_EQ(角色->防具, 502);
  EXPECT_EQ(角色->武器, 302);
  EXPECT_EQ(弹条记录, (std::vector<std::string>{"装备成功", "装备成功", "装备成功"}));

  道具& 料 = *角色->背包.at(701);
  料.数量 = 3;
  EXPECT_EQ(背包规则::使用(*角色, 料, 1), 背包规则::用途::未用) << "materials are not used";
  EXPECT_EQ(料.数量, 3);
}

TEST_F(BackpackRuleTest, PuttingDownMergesOntoTheFloorsPile) {
  auto 角色 = 新角色();
  // With the character inside a location, dropped items land on its floor; the next test leaves
  // this setup out and the items are gone.
  角色->主页类型 = 主页类型值::据点内;
  角色->玩家所在据点索引 = 角色->据点列表.begin()->first;  // the home
  auto& 本层 = 角色->当前所在据点()->据点内卡牌[0];
  const size_t 原有 = 本层.size();
  道具& 果 = *角色->背包.at(2);
  果.数量 = 5;

  const auto 第一次 = 背包规则::丢弃(*角色, 果, 2);
  ASSERT_TRUE(第一次.道具牌);
  EXPECT_EQ(第一次.道具牌->类型, 卡牌类型::丢弃物品);
  EXPECT_EQ(第一次.道具牌->d->数量, 2);
  EXPECT_NE(第一次.道具牌->d.get(), &果) << "the pile holds a copy";
  const auto 第二次 = 背包规则::丢弃(*角色, 果, 2);
  EXPECT_EQ(第二次.道具牌, 第一次.道具牌) << "onto the same pile";
  EXPECT_EQ(第一次.道具牌->d->数量, 4);
  EXPECT_EQ(本层.size(), 原有 + 1);
  EXPECT_EQ(本层.at(第一次.道具牌->索引), 第一次.道具牌);

  const auto 又一种 = 背包规则::丢弃(*角色, *角色->背包.at(302), 1);
  EXPECT_EQ(又一种.数量, 0);
  EXPECT_FALSE(又一种.道具牌) << "none carried, nothing put down";
  // Two drops of 2 leave 1 of the 5, so a request for 9 moves 1 and the pile ends at 5: nothing is
  // lost or doubled.
  const auto 截断 = 背包规则::丢弃(*角色, 果, 9);
  EXPECT_EQ(截断.数量, 1) << "cut to the count";
  EXPECT_EQ(果.数量, 0);
  EXPECT_EQ(第一次.道具牌->d->数量, 5);
}

TEST_F(BackpackRuleTest, DiscardingOnTheLocationListLosesTheItems) {
  auto 角色 = 新角色();
  道具& 果 = *角色->背包.at(2);
  果.数量 = 5;
  const auto 结果 = 背包规则::丢弃(*角色, 果, 3);
  EXPECT_EQ(结果.数量, 3);
  EXPECT_FALSE(结果.道具牌);
  EXPECT_EQ(果.数量, 2);
  for (const auto& [索引, 地点] : 角色->据点列表) {
    for (const auto& [层号, 层] : 地点->据点内卡牌) {
      for (const auto& [卡号, 卡] : 层) EXPECT_NE(卡->类型, 卡牌类型::丢弃物品);
    }
  }
}

TEST_F(BackpackRuleTest, TabsListTheMostValuableFirstAndEqualValuesInBackpackOrder) {
  auto 角色 = 新角色();
  // Item 1 is carried as well, to show that the equipment tab leaves other kinds out.
  for (int 索引 : {301, 302, 303, 501, 502, 1}) 角色->背包.at(索引)->数量 = 1;
  std::vector<int> 顺序;
  for (const auto& 物品 : 背包规则::分类物品(*角色, 背包规则::装备分类)) 顺序.push_back(物品->索引);
  EXPECT_EQ(顺序, (std::vector<int>{502, 302, 303, 301, 501})) << "301 and 501 are both worth 10";
  顺序.clear();
  for (const auto& 物品 : 背包规则::类别物品(*角色, "防具")) 顺序.push_back(物品->索引);
  EXPECT_EQ(顺序, (std::vector<int>{502, 501}));
  EXPECT_TRUE(背包规则::分类物品(*角色, 1).empty()) << "no medicine carried";
}

TEST_F(BackpackRuleTest, DescriptionsByCategory) {
  auto 角色 = 新角色();
  EXPECT_EQ(背包规则::道具介绍(nullptr), "");
  道具 果 = *角色->背包.at(2);
  果.数量 = 3;
  // 总重量 is the count times 空间, here 3 × 2 = 6.
  EXPECT_EQ(背包规则::道具介绍(&果),
            "<size=40>灵果</size>　（总重量：6）\n"
            "体力　20\n灵力　0\n生命　0\n精力　0\n空间　2\n价值　15");
  道具 弓 = *角色->背包.at(302);
  弓.射击需求 = 4;
  弓.冷却 = 1.5f;
  弓.飞行文字 = "→";
  弓.伤害 = 8;
  弓.耐久 = 80;
  弓.耐久上限 = 90;
  弓.射程 = 0;
  弓.飞行速度 = 0;
  EXPECT_EQ(背包规则::道具介绍(&弓),
            "<size=40>铁剑</size>　（总重量：0）\n耐久　80/90\n器术需求　4\n"
            "伤害　8\n射程　0\n冷却　1.5\n空间　4\n价值　15\n"
            "飞行文字　→\n飞行速度　0");
  道具 料 = *角色->背包.at(701);
  料.修理值 = 20;
  EXPECT_EQ(背包规则::道具介绍(&料),
            "<size=40>器魂</size>　（总重量：0）\n养护值　20\n空间　1\n价值　5\n");
  // Once 厨艺需求 is set, its line takes the place of 养护值, though 修理值 is still 20.
  料.厨艺需求 = 3;
  EXPECT_EQ(背包规则::道具介绍(&料),
            "<size=40>器魂</size>　（总重量：0）\n聚灵需求　3\n空间　1\n价值　5\n");
  道具 车 = *角色->背包.at(801);
  EXPECT_EQ(背包规则::道具介绍(&车), "<size=40>飞剑</size>　（总重量：0）\n");
}

TEST_F(BackpackRuleTest, LoadText) {
  auto 角色 = 新角色();
  角色->背包.at(2)->数量 = 3;
  EXPECT_EQ(背包规则::载重文本(*角色), "空间：6/0") << "no vehicle carries nothing";
  // The load stays at 3 × 2 = 6; only the limit after the slash changes with a vehicle.
  角色->载具 = std::make_shared<道具>(*资源::单例().道具字典.at(801));
  角色->后勤 = 100;
  EXPECT_EQ(背包规则::载重文本(*角色), "空间：6/75");
}

}  // namespace
