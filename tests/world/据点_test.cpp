/*
 * Builds locations and cards from table rules or from rules made by hand, and checks what the
 * constructors roll, copy, share and refuse. A building rule rolls the floors and fills them with
 * cards, and a cabinet card sorts the matching items by category when it is made, so that a later
 * search draws from those lists. Rolled values are checked as ranges over repeated builds. The
 * tables are shared through the 资源 singleton, so a record changed in place affects cards made
 * later in the same test.
 */
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "core/方法.h"
#include "tests/world/世界夹具.h"
#include "world/saves/深拷贝.h"
#include "world/据点外观.h"
#include "world/据点类型.h"
#include "world/数据错误.h"

namespace {

using LocationTest = 世界夹具;

// A viewer of descriptions: only a vehicle's figures depend on who looks.
const 玩家 路人;

// This returns the table's own rule and not a copy, so tests that need other figures copy it
// first.
std::shared_ptr<地图据点刷新规则> 药园() {
  return 资源::单例().地图字典.at(0)->据点字典.at("废弃药园");
}

int 数卡(const 据点& 地点, int 类型) {
  int 数 = 0;
  for (auto& [层号, 层] : 地点.据点内卡牌) {
    for (auto& [卡号, 卡] : 层) 数 += 卡->类型 == 类型 ? 1 : 0;
  }
  return 数;
}

TEST_F(LocationTest, BuildingFloorsAndCards) {
  for (int 次 = 0; 次 < 30; ++次) {
    据点 楼(药园(), 据点类型::建筑);
    EXPECT_EQ(楼.名称, "废弃药园");
    EXPECT_EQ(楼.类型, 1);
    EXPECT_GE(楼.路程, 2);
    EXPECT_LE(楼.路程, 4);
    ASSERT_GE(楼.层数, 2);
    ASSERT_LE(楼.层数, 3);
    ASSERT_EQ(楼.据点内卡牌.size(), static_cast<size_t>(楼.层数));
    EXPECT_EQ(楼.npc等级, "1-3");
    EXPECT_EQ(数卡(楼, 卡牌类型::柜子), 楼.层数) << "a card with appearance 1 is on every floor";
    // The floors may roll zombie cards of their own, so the rolled danger is only a lower bound
    // for the count.
    EXPECT_GE(数卡(楼, 卡牌类型::丧尸), 楼.危险度) << "danger adds zombie cards on top";
    // 计算危险度 counts the zombie cards present at the time of the call, unlike 危险度, which keeps the
    // rolled figure.
    EXPECT_EQ(楼.计算危险度(), 数卡(楼, 卡牌类型::丧尸));
    for (auto& [层号, 层] : 楼.据点内卡牌) {
      // A floor is keyed by card identity, so key and card must agree.
      for (auto& [卡号, 卡] : 层) EXPECT_EQ(卡号, 卡->索引);
    }
  }
}

TEST_F(LocationTest, SurvivorsPerFloorWithAFractionalCount) {
  int 层总数 = 0;
  int 两人层 = 0;
  for (int 次 = 0; 次 < 150; ++次) {
    据点 楼(药园(), 据点类型::建筑);
    for (auto& [层号, 层] : 楼.据点内卡牌) {
      int 人数 = 0;
      for (auto& [卡号, 卡] : 层) {
        if (卡->类型 != 卡牌类型::npc) continue;
        ++人数;
        EXPECT_EQ(卡->名字, 卡->npc->名称);
        EXPECT_GE(卡->npc->等级, 1);
        EXPECT_LE(卡->npc->等级, 3);
      }
      ASSERT_GE(人数, 1);
      ASSERT_LE(人数, 2);
      ++层总数;
      两人层 += 人数 == 2 ? 1 : 0;
    }
  }
  // The share of floors with two survivors estimates the fraction of the average count, here about
  // one half. With two or three floors in each of 150 buildings there are at least 300 samples,
  // enough for a margin of 0.1.
  const double 比例 = static_cast<double>(两人层) / 层总数;
  EXPECT_GT(比例, 0.4);
  EXPECT_LT(比例, 0.6);
}

TEST_F(LocationTest, DescriptionOfABuildingAndClearedDanger) {
  据点 楼(药园(), 据点类型::建筑);
  楼.已探索层数 = 1;
  // The floors are rolled as 2 or 3. Fixing them at 2 makes one explored floor read 50%.
  楼.层数 = 2;
  楼.据点内卡牌.erase(2);
  // The danger is read after the floor is erased because it counts the cards that are left.
  const int 危险 = 楼.计算危险度();
  EXPECT_EQ(楼.介绍(路人), "探索度：50%\n层数：2\n危险度：" + std::to_string(危险));
  EXPECT_FLOAT_EQ(楼.探索度(), 0.5f);
  for (auto& [层号, 层] : 楼.据点内卡牌) {
    for (auto it = 层.begin(); it != 层.end();) {
      // Erasing makes the current iterator invalid, so the loop goes on from the one erase returns
      // and advances by hand otherwise.
      it = it->second->类型 == 卡牌类型::丧尸 ? 层.erase(it) : std::next(it);
    }
  }
  EXPECT_EQ(楼.计算危险度(), 0);
}

TEST_F(LocationTest, ExplorationShownAsAWholePercentageHalvesAwayFromZero) {
  据点 楼(药园(), 据点类型::建筑);
  // 1/8 is 12.5 % and must read 13%. Rounding halves to even would give 12%, while 3/8 reads 38%
  // either way.
  for (auto [已探索, 层数, 文本] : std::vector<std::tuple<int, int, std::string>>{
           {1, 8, "13%"}, {3, 8, "38%"}, {1, 3, "33%"}, {2, 3, "67%"}, {3, 3, "100%"}}) {
    楼.已探索层数 = 已探索;
    楼.层数 = 层数;
    // Only the first line is compared, since the danger further down depends on the rolled cards.
    EXPECT_EQ(楼.介绍(路人).substr(0, 楼.介绍(路人).find('\n')), "探索度：" + 文本);
  }
}

TEST_F(LocationTest, ALocationWithoutFloorsHasNoCards) {
  据点 屋(资源::单例().地图字典.at(1)->据点字典.at("空屋"), 据点类型::建筑);
  EXPECT_EQ(屋.层数, 0);
  EXPECT_TRUE(屋.据点内卡牌.empty());
  // With 0 floors the explored share must read 0% and not come from a division by zero.
  EXPECT_EQ(屋.介绍(路人), "探索度：0%\n层数：0\n危险度：0");
}

TEST_F(LocationTest, HordeOfALevel) {
  据点 尸潮(2, 资源::单例().尸潮字典.at(1));
  EXPECT_EQ(尸潮.名称, "2级兽潮");
  EXPECT_EQ(尸潮.类型, 3);
  EXPECT_EQ(尸潮.等级, 2);
  EXPECT_EQ(尸潮.路程, 8);
  EXPECT_FALSE(尸潮.存在领主);
  ASSERT_EQ(尸潮.僵尸列表.size(), 3u);
  EXPECT_EQ(尸潮.僵尸列表[0]->等级, 1);
  EXPECT_EQ(尸潮.僵尸列表[1]->等级, 2);
  EXPECT_EQ(尸潮.僵尸列表[2]->名字, "僵尸");
  // Pointers are compared here, so a zombie wounded in this horde leaves the table's record whole.
  EXPECT_NE(尸潮.僵尸列表[1], 资源::单例().僵尸字典.at(3)) << "the horde holds copies";
  EXPECT_EQ(尸潮.介绍(路人), "数量：3");
}

TEST_F(LocationTest, HordeLedByALord) {
  据点 尸潮(资源::单例().尸潮字典.at(0), 9);
  EXPECT_EQ(尸潮.名称, "尸王");
  EXPECT_EQ(尸潮.类型, 4);
  EXPECT_EQ(尸潮.等级, 0);
  EXPECT_EQ(尸潮.领主索引, 9);
  EXPECT_TRUE(尸潮.存在领主);
  // Unlike the ordinary zombies the lord is not copied, so a change made through 尸潮领主 reaches the
  // table.
  EXPECT_EQ(尸潮.尸潮领主, 资源::单例().僵尸字典.at(9)) << "the lord is the table's record";
  EXPECT_EQ(尸潮.路程, 5);
  const auto 数量 = 尸潮.僵尸列表.size();
  EXPECT_GE(数量, 2u);
  EXPECT_LE(数量, 3u);
  // The lord is kept outside 僵尸列表 but counted in the description, so two zombies and a lord read
  // 3.
  EXPECT_EQ(尸潮.介绍(路人), "数量：" + std::to_string(数量 + 1));
}

TEST_F(LocationTest, VehicleLocationAndBlankMarker) {
  据点 车(资源::单例().道具字典.at(802));
  EXPECT_EQ(车.类型, 2);
  EXPECT_EQ(车.名称, "灵舟");
  // The location points at the very item it was given, so both see the same durability.
  EXPECT_EQ(车.d, 资源::单例().道具字典.at(802));
  EXPECT_FALSE(车.空据点);
  据点 空;
  EXPECT_TRUE(空.空据点);
  EXPECT_NE(空.索引, 车.索引);
}

TEST_F(LocationTest, VehicleDescriptionCountsWithTheViewersFuelAndLogistics) {
  据点 车(资源::单例().道具字典.at(801));
  auto 角色 = 新角色();
  EXPECT_EQ(车.介绍(*角色), "速度：1\n耐久：100/100\n空间：50\n战力：7\n消耗：1/月\n分解：1器魂")
      << "no fuel carried";
  角色->进入背包(704, 1);
  角色->后勤 = 100;
  // Logistics 100 raises the space of 50 by half to 75. The speed goes from 1 to 2.5 once fuel is
  // carried as well.
  EXPECT_EQ(车.介绍(*角色), "速度：2.5\n耐久：100/100\n空间：75\n战力：7\n消耗：1/月\n分解：1器魂");
  // A location made from a null item still has to describe itself, and gives an empty text.
  EXPECT_EQ(据点(std::shared_ptr<道具>()).介绍(*角色), "");
}

TEST_F(LocationTest, ZombieCardCarriesItsNameAtFullHitPoints) {
  auto 规则 = 药园()->据点规则字典.at("守园尸");
  // Wounded templates show that the card restores hit points rather than copying them.
  for (int 索引 : {1, 2}) 资源::单例().僵尸字典.at(索引)->血量 = 1;
  for (int 次 = 0; 次 < 20; ++次) {
    据点2 卡(规则);
    EXPECT_EQ(卡.类型, 1);
    EXPECT_FLOAT_EQ(卡.惊动概率, 0.2f);
    ASSERT_EQ(卡.僵尸列表.size(), static_cast<size_t>(卡.个数));
    for (auto& 僵 : 卡.僵尸列表) {
      EXPECT_EQ(僵->名字, "守园尸");
      EXPECT_EQ(僵->等级, 1);
      EXPECT_EQ(僵->血量, 僵->血量上限);
      // The templates were set to 1, so a higher figure can only come from filling up to the
      // maximum.
      EXPECT_GT(僵->血量, 1);
    }
    EXPECT_EQ(卡.等级, "1");  // the rank shown on the card
  }
  // The card's name was written on the copies, so the table's zombie keeps its own.
  EXPECT_EQ(资源::单例().僵尸字典.at(1)->名字, "游魂");
}

TEST_F(LocationTest, CabinetPreparesItemsByCategoryAndValue) {
  auto 规则 = 药园()->据点规则字典.at("药柜");
  据点2 柜(规则);
  EXPECT_EQ(柜.搜索时间, 2);
  EXPECT_EQ(柜.最小价值, 10);
  EXPECT_EQ(柜.最大价值, 15);
  // This compares the pointers, so the card reads later changes to the rule's thresholds too.
  EXPECT_EQ(柜.道具_概率, 规则->道具概率) << "the thresholds are the rule's own";
  std::vector<int> 消耗品, 武器;
  // Only items worth 10 to 15 are prepared, and the lists keep the order of the table.
  for (auto& d : 柜.道具字典预处理字典.at("消耗品")) 消耗品.push_back(d->索引);
  for (auto& d : 柜.道具字典预处理字典.at("武器")) 武器.push_back(d->索引);
  EXPECT_EQ(消耗品, (std::vector<int>{1, 2}));
  EXPECT_EQ(武器, (std::vector<int>{301, 302, 303}));
}

TEST_F(LocationTest, SearchingACabinetWithNoMatchingItemGivesItemZero) {
  auto 规则 = std::make_shared<地图据点内卡牌刷新规则>();
  规则->名字 = "空柜";
  规则->类型 = 0;
  规则->个数 = "1-1";
  // The range is above the value of any 材料 in the test tables, so the category is prepared but its
  // list is empty.
  规则->物品价值范围 = "1000-2000";
  规则->道具概率->insert("材料", 1.0f);
  据点2 柜(规则);
  EXPECT_TRUE(柜.道具字典预处理字典.at("材料").empty());
  auto 角色 = 新角色();
  for (int 次 = 0; 次 < 20; ++次) {
    auto 物品 = 角色->选择道具(柜);
    EXPECT_EQ(物品->索引, 0);
    EXPECT_EQ(物品->数量, 1);
    // The item found is a copy, so setting its quantity does not touch record 0.
    EXPECT_NE(物品, 资源::单例().道具字典.at(0));
  }
}

TEST_F(LocationTest, SearchingWithNoCategoryAboveTheRollFallsBackToConsumables) {
  auto 规则 = std::make_shared<地图据点内卡牌刷新规则>();
  规则->类型 = 0;
  规则->个数 = "1-1";
  规则->物品价值范围 = "10-15";
  // A threshold of 0 keeps 武器 from being picked, which sends the search to its fallback category.
  规则->道具概率->insert("武器", 0.0f);
  据点2 柜(规则);
  auto 角色 = 新角色();
  // The consumables are not among the cabinet's prepared categories, so none is found there.
  for (int 次 = 0; 次 < 20; ++次) EXPECT_EQ(角色->选择道具(柜)->索引, 0);
}

TEST_F(LocationTest, SearchQuantityGrowsWithExploration) {
  据点2 柜(药园()->据点规则字典.at("药柜"));
  auto 角色 = 新角色();
  std::set<std::string> 类别;
  for (int 次 = 0; 次 < 100; ++次) {
    auto 物品 = 角色->选择道具(柜);
    类别.insert(物品->类别);
    EXPECT_GE(物品->价值, 10);
    EXPECT_LE(物品->价值, 15);
  }
  EXPECT_EQ(类别, (std::set<std::string>{"消耗品", "武器"}));
  // Exploration this high makes the largest quantity certain, which needs no repeated draws to
  // check.
  角色->探索 = 10000000;
  EXPECT_EQ(角色->选择道具(柜)->数量, 100);

  // The thresholds are tried from the largest quantity down; 100 is too rare to expect here.
  struct 情形 {
    // 可能 holds the quantities that may turn up and 必见 those that must within 300 searches. 100 is
    // allowed but not required.
    int 探索;
    std::set<int> 可能, 必见;
  };
  // Growing exploration drops the small quantities from the bottom. At 3000 the step for 5 always
  // succeeds, so 3 is never reached, while at 0 nothing above 1 succeeds.
  for (const auto& [探索, 可能, 必见] : std::vector<情形>{{0, {1}, {1}},
                                                          {500, {2, 3, 5, 100}, {2, 3, 5}},
                                                          {1000, {3, 5, 100}, {3, 5}},
                                                          {3000, {5, 100}, {5}}}) {
    角色->探索 = 探索;
    std::set<int> 见过;
    for (int 次 = 0; 次 < 300; ++次) 见过.insert(角色->选择道具(柜)->数量);
    for (int 数量 : 见过)
      EXPECT_TRUE(可能.contains(数量)) << "exploration " << 探索 << ": " << 数量;
    for (int 数量 : 必见)
      EXPECT_TRUE(见过.contains(数量)) << "exploration " << 探索 << ": " << 数量;
  }
}

TEST_F(LocationTest, BenchUsableByItsLevelRecord) {
  auto 规则 = std::make_shared<地图据点内卡牌刷新规则>();
  规则->名字 = "荒圃";
  规则->类型 = 4;
  规则->初始等级 = 0;
  据点2 荒圃(规则);
  // The card finds its level record by kind 4 and level 0 and shares it with the table.
  EXPECT_EQ(荒圃.工作台, 资源::单例().工作台类型_等级_字典.at(4).at(0));
  EXPECT_FALSE(荒圃.可以使用());
  规则->初始等级 = 1;
  // The level record is picked when the card is made, so a new card is needed to see the changed
  // level.
  EXPECT_TRUE(据点2(规则).可以使用());
  EXPECT_TRUE(据点2(资源::单例().家->据点规则字典.at("石床")).可以使用());
}

TEST_F(LocationTest, RuleCardsOfOtherKindsCarryOnlyTheirNameAndKind) {
  for (int 类型 : {3, 11, 12}) {
    auto 规则 = std::make_shared<地图据点内卡牌刷新规则>();
    规则->名字 = "异卡";
    规则->类型 = 类型;
    // Level and rest factor are set to nonzero values so that the zeros on the card prove they
    // were not carried over.
    规则->初始等级 = 1;
    规则->休息倍率 = 3;
    据点2 卡(规则);
    EXPECT_EQ(卡.名字, "异卡");
    EXPECT_EQ(卡.类型, 类型);
    EXPECT_FALSE(卡.npc);
    EXPECT_FALSE(卡.d);
    EXPECT_FALSE(卡.工作台);
    EXPECT_EQ(卡.初始等级, 0);
    EXPECT_EQ(卡.休息倍率, 0);
  }
  // A zombie rule whose count comes out below 1 makes a card without zombies.
  auto 零只 = std::make_shared<地图据点内卡牌刷新规则>(*药园()->据点规则字典.at("守园尸"));
  // The rule was copied first, so the table's own rule keeps its count.
  零只->数量 = "0-0";
  据点2 空卡(零只);
  EXPECT_EQ(空卡.个数, 0);
  EXPECT_TRUE(空卡.僵尸列表.empty());
}

TEST_F(LocationTest, ItemPileCard) {
  auto 堆 = 深拷贝(资源::单例().道具字典.at(2));
  堆->数量 = 4;
  据点2 卡(堆);
  EXPECT_EQ(卡.类型, 11);
  EXPECT_EQ(卡.名字, "灵果");
  // The card holds the pile it was given and makes no copy, so a change of quantity through either
  // is seen by both.
  EXPECT_EQ(卡.d, 堆);
}

TEST_F(LocationTest, KindTableNamesFacesAndButtons) {
  EXPECT_EQ(卡牌类型::卡牌外观(0).图片, "图片/卡牌/柜子");
  EXPECT_EQ(卡牌类型::卡牌外观(3).按钮2, "\"交\"流");
  EXPECT_EQ(卡牌类型::卡牌外观(11).按钮1, "拾取一个");
  EXPECT_TRUE(卡牌类型::卡牌外观(12).图片.empty());
  EXPECT_TRUE(卡牌类型::是工作台(4));
  // The bench kinds run from 4 to 10 with both ends included.
  EXPECT_TRUE(卡牌类型::是工作台(10));
  EXPECT_FALSE(卡牌类型::是工作台(11));
}

// Each building kind, horde level and lord has a face of its own, named by its table entry, with
// the kind's shared face behind it; a vehicle shows its item.
TEST_F(LocationTest, LocationFacesByEntry) {
  据点 楼(药园(), 据点类型::建筑);
  EXPECT_EQ(据点外观::卡牌图片(楼),
            (std::vector<std::string>{"图片/卡牌/建筑/废弃药园", "图片/卡牌/据点"}));
  // The face depends on fields alone, so a blank location with kind and name filled in is enough.
  据点 家;
  家.类型 = 据点类型::家;
  家.名称 = "洞府";
  EXPECT_EQ(据点外观::卡牌图片(家).front(), "图片/卡牌/建筑/洞府");
  据点 潮;
  潮.类型 = 据点类型::尸潮;
  潮.等级 = 3;
  EXPECT_EQ(据点外观::卡牌图片(潮),
            (std::vector<std::string>{"图片/卡牌/尸潮/3", "图片/卡牌/尸潮"}));
  据点 王;
  王.类型 = 据点类型::领主尸潮;
  // The lord's picture follows 领主索引 and not the name, while a building's follows its name.
  王.领主索引 = 101;
  王.名称 = "黑风狼王";
  EXPECT_EQ(据点外观::卡牌图片(王),
            (std::vector<std::string>{"图片/卡牌/领主/101", "图片/卡牌/boss"}));
  // Any item serves here, because the vehicle's face is built from the item's number and has no
  // shared picture behind it.
  据点 车(深拷贝(资源::单例().道具字典.begin()->second));
  EXPECT_EQ(据点外观::卡牌图片(车),
            (std::vector<std::string>{
                "图片/卡牌/" + std::to_string(资源::单例().道具字典.begin()->second->索引)}));
}

// What the generators need of the tables, broken one at a time: each stops with an error that
// names what is missing instead of reading out of range.
TEST_F(LocationTest, BrokenDataConditionsAreNamed) {
  // The danger of 1 demands a zombie card, but the rule has no card rules to make one from.
  auto 无丧尸 = std::make_shared<地图据点刷新规则>();
  无丧尸->名字 = "空庙";
  无丧尸->路程 = "1-1";
  无丧尸->层数 = "1-1";
  无丧尸->危险度 = "1-1";
  无丧尸->npc等级 = "1-1";
  auto 无层 = std::make_shared<地图据点刷新规则>(*无丧尸);
  // This copy is given a zombie rule but 0 floors, so the missing floor is the one thing wrong
  // with it.
  无层->层数 = "0-0";
  无层->据点规则字典.insert("守园尸", 药园()->据点规则字典.at("守园尸"));
  auto 无怪等级 = std::make_shared<尸潮生成规则>();
  无怪等级->名字 = "虚潮";
  // The test tables have no zombie of level 4, so the horde cannot be filled.
  无怪等级->僵尸等级_僵尸数量_字典.insert(4, "1-1");

  // Only 数据错误 is turned into text. Another kind of exception escapes and fails the test, and a
  // build that succeeds returns a text containing none of the searched words.
  auto 消息 = [](auto&& 构造) -> std::string {
    try {
      构造();
    } catch (const 数据错误& 错误) {
      return 错误.what();
    }
    return "no error";
  };
  EXPECT_NE(消息([&] { 据点(无丧尸, 1); }).find("空庙"), std::string::npos);
  EXPECT_NE(消息([&] { 据点(无丧尸, 1); }).find("no zombie card rule"), std::string::npos);
  EXPECT_NE(消息([&] { 据点(无层, 1); }).find("no floor"), std::string::npos);
  EXPECT_NE(消息([&] { 据点(1, 无怪等级); }).find("level 4"), std::string::npos);
  // 1234 is the number of a lord that has no record, and the message has to repeat it.
  EXPECT_NE(消息([&] { 据点(无怪等级, 1234); }).find("1234"), std::string::npos);
  EXPECT_NE(消息([&] { npc(40); }).find("level 40"), std::string::npos);
}

}  // namespace
