// Reading the nine tables into 资源 from small fixture tables.
#include "data/资源.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "表格环境.h"

namespace {

using 资源读取 = 表格环境;

// Lists the keys in iteration order, so comparing the result checks the order of the entries as
// well as which ones are there. The tables are expected in file order, not sorted.
template <class 字典>
std::vector<typename 字典::key_type> 键列(const 字典& 表) {
  std::vector<typename 字典::key_type> 键;
  for (const auto& [k, v] : 表) 键.push_back(k);
  return 键;
}

TEST_F(资源读取, HomeRuleWithCardRulesAndCategoryProbabilities) {
  auto& r = 资源::单例();
  r.读取家();
  ASSERT_TRUE(r.家);
  EXPECT_EQ(r.家->名字, "家");
  EXPECT_EQ(r.家->层数, "1-1");
  EXPECT_EQ(r.家->刷出概率, 1.f);
  EXPECT_EQ(键列(r.家->据点规则字典), (std::vector<std::string>{"柜子", "床"}));

  const auto& 柜子 = *r.家->据点规则字典.at("柜子");
  EXPECT_EQ(柜子.搜索时间, 2);
  EXPECT_EQ(柜子.个数, "1-3");
  // 道具概率 is held through a pointer, hence the dereference. The bed below must have the object too,
  // only empty, so callers can follow the pointer for cards of other types.
  EXPECT_EQ(键列(*柜子.道具概率), (std::vector<std::string>{"消耗品", "材料"}));
  EXPECT_EQ(柜子.道具概率->at("消耗品"), 0.5f);
  // Only a container takes its children as category probabilities.
  const auto& 床 = *r.家->据点规则字典.at("床");
  EXPECT_EQ(床.类型, 2);
  EXPECT_EQ(床.休息倍率, 2);
  EXPECT_TRUE(床.道具概率->empty());
}

TEST_F(资源读取, MapsWithLordsAndLocationRulesInOrder) {
  auto& r = 资源::单例();
  r.读取地图();
  EXPECT_EQ(键列(r.地图字典), (std::vector<int>{0, 1}));
  const auto& 图 = *r.地图字典.at(0);
  EXPECT_EQ(图.名字, "青石镇");
  EXPECT_EQ(图.探索度, 10);
  EXPECT_EQ(图.载具价值, "100-300");
  EXPECT_FLOAT_EQ(图.尸潮概率, 0.1f);
  // Lords keep the order of their elements, 9 before 7; sorting the list would break this.
  EXPECT_EQ(图.领主索引列表, (std::vector<int>{9, 7}));
  EXPECT_EQ(键列(图.据点字典), (std::vector<std::string>{"民居", "药铺"}));
  const auto& 民居 = *图.据点字典.at("民居");
  EXPECT_FLOAT_EQ(民居.npc数量, 0.5f);
  EXPECT_EQ(键列(民居.据点规则字典), (std::vector<std::string>{"木柜", "游尸"}));
  EXPECT_EQ(民居.据点规则字典.at("木柜")->道具概率->at("消耗品"), 0.7f);
  EXPECT_FLOAT_EQ(民居.据点规则字典.at("游尸")->惊动概率, 0.2f);
  EXPECT_TRUE(r.地图字典.at(1)->据点字典.empty());
}

TEST_F(资源读取, ItemsTakeTheirGroupAsCategoryAndKeepTheirRawAttributes) {
  auto& r = 资源::单例();
  r.读取道具();
  // 704 after 820 shows that items stay in file order across the groups.
  EXPECT_EQ(键列(r.道具字典), (std::vector<int>{12, 40, 301, 820, 704}));

  const auto& 剑 = *r.道具字典.at(301);
  EXPECT_EQ(剑.类别, "武器");
  EXPECT_EQ(剑.耐久, 80);
  // The durability given in the table also becomes the upper limit, so a new item starts at full
  // durability.
  EXPECT_EQ(剑.耐久上限, 80);
  EXPECT_EQ(剑._速度, 1.5f);
  // The raw attributes leave out 索引, and their values stay as text: "1.5" here beside the number
  // 1.5 in _速度.
  EXPECT_EQ(键列(剑.属性字典), (std::vector<std::string>{"耐久", "速度"}));
  EXPECT_EQ(剑.属性字典.at("耐久"), "80");
  EXPECT_EQ(剑.属性字典.at("速度"), "1.5");

  const auto& 车 = *r.道具字典.at(820);
  EXPECT_EQ(车.类别, "载具");
  EXPECT_EQ(车.类别索引(), 5);
  EXPECT_EQ(车.载重, 30);
  EXPECT_EQ(车.冷却, 0.25f);
  EXPECT_EQ(车.速度按燃料(0), 1.f);
  EXPECT_EQ(车.速度按燃料(1), 3.f);

  // Integers take surrounding white space and a sign; 价值 is 64-bit.
  const auto& A = *r.道具字典.at(12);
  EXPECT_EQ(A.类别索引(), 0);
  EXPECT_EQ(A.水分, 5);
  EXPECT_EQ(A.饥饿, 3);
  EXPECT_EQ(A.生命, -2);
  // 3000000000 is above 2147483647, the largest 32-bit signed value, so a narrower field could not
  // hold it.
  EXPECT_EQ(A.价值, 3000000000LL);
  // The raw text keeps its spaces although the field 水分 was converted to 5.
  EXPECT_EQ(A.属性字典.at("水分"), " 5 ");
}

TEST_F(资源读取, GiftPacksAreFreeOnlyForOneAndDescribeTheirItems) {
  auto& r = 资源::单例();
  // The items must be read first: a gift pack naming an index that the item table lacks is an
  // error.
  r.读取道具();
  r.读取开局礼包();
  ASSERT_EQ(r.开局礼包列表.size(), 4u);
  const std::vector<std::pair<std::string, bool>> 期望 = {
      {"新手", true}, {"零", false}, {"真", false}, {"空", false}};
  for (size_t i = 0; i < 期望.size(); ++i) {
    EXPECT_EQ(r.开局礼包列表[i]->名称, 期望[i].first);
    EXPECT_EQ(r.开局礼包列表[i]->免费, 期望[i].second) << 期望[i].first;
  }
  const auto& 新手 = *r.开局礼包列表[0];
  EXPECT_EQ(键列(新手.道具索引_道具数量_字典), (std::vector<int>{12, 40}));
  // One piece for each item, its count after the asterisk, in the order of the dictionary: 3 of
  // item 12, then 1 of item 40.
  EXPECT_EQ(新手.礼包物品介绍, "A*3,B*1");
  EXPECT_EQ(r.开局礼包列表[1]->礼包物品介绍, "");
}

TEST_F(资源读取, ZombiesByLevelShareTheRecordsOfTheZombieTable) {
  auto& r = 资源::单例();
  r.读取僵尸();
  EXPECT_EQ(键列(r.僵尸字典), (std::vector<int>{7, 2, 9}));
  // A level enters the outer dictionary when its first zombie is read. Zombie 7 brings in level 3,
  // zombie 2 level 1, and zombie 9 joins level 3, which gives 3 before 1.
  EXPECT_EQ(键列(r.等级_索引_僵尸), (std::vector<int>{3, 1}));
  const auto& 三级 = r.等级_索引_僵尸.at(3);
  EXPECT_EQ(键列(三级), (std::vector<int>{7, 9}));
  // Compares the pointers, not the contents: both dictionaries must lead to one record, so that a
  // change made through either is seen through the other.
  EXPECT_EQ(三级.at(7), r.僵尸字典.at(7));
  EXPECT_EQ(三级.at(9), r.僵尸字典.at(9));
  EXPECT_EQ(r.僵尸字典.at(7)->血量上限, 300);
  EXPECT_EQ(r.僵尸字典.at(9)->飞行文字, "煞");
  EXPECT_EQ(r.僵尸字典.at(9)->飞行速度, 4.5f);
}

TEST_F(资源读取, HordesSurvivorsWorkbenchesAndHeroLevels) {
  auto& r = 资源::单例();
  r.读取尸潮级别();
  r.读取npc();
  r.读取工作台等级();
  r.读取主角等级();

  const auto& 小 = *r.尸潮字典.at(0);
  EXPECT_EQ(小.名字, "小尸潮");
  EXPECT_EQ(小.绕路, 3);
  EXPECT_EQ(键列(小.僵尸等级_僵尸数量_字典), (std::vector<int>{1, 3}));
  // Count ranges are stored as the text of the table, "3-5", and not split while reading.
  EXPECT_EQ(小.僵尸等级_僵尸数量_字典.at(1), "3-5");
  EXPECT_TRUE(r.尸潮字典.at(1)->僵尸等级_僵尸数量_字典.empty());

  const auto& 散修 = *r.npc生成规则字典.at(0);
  EXPECT_EQ(散修.名称, "散修");
  EXPECT_EQ(散修.血量, "100-200");
  EXPECT_EQ(散修.最大价值(), 100);
  EXPECT_EQ(散修.最小等级(), 1);

  EXPECT_EQ(键列(r.工作台类型_等级_字典), (std::vector<int>{6, 9}));
  EXPECT_EQ(键列(r.工作台类型_等级_字典.at(6)), (std::vector<int>{1, 2}));
  EXPECT_EQ(r.工作台类型_等级_字典.at(6).at(2)->生长时间, 20);
  EXPECT_FLOAT_EQ(r.工作台类型_等级_字典.at(9).at(1)->精品套餐, 0.2f);

  EXPECT_EQ(键列(r.主角等级字典), (std::vector<int>{0, 1}));
  EXPECT_EQ(r.主角等级字典.at(1)->最大强化点, 8000000000LL);
  EXPECT_EQ(r.主角等级字典.at(1)->四属性增加, 5);
}

// Each child of the root is taken as a home rule whatever its element name, here 甲 and 乙, and a
// later one replaces the earlier instead of raising a duplicate error.
TEST_F(资源读取, TheLastHomeRuleOfTheFileIsTheHome) {
  启动({{"XML/家.xml", "<数据><甲 名字=\"旧居\"/><乙 名字=\"新居\"/></数据>"}});
  资源::单例().读取家();
  EXPECT_EQ(资源::单例().家->名字, "新居");
}

TEST_F(资源读取, EmptyDataElementGivesAnEmptyTable) {
  // Covers both ways of being empty: a root with no content at all, and one holding only white
  // space after an XML declaration.
  启动({{"XML/道具.xml", "<数据/>"},
        {"XML/僵尸.xml", "<?xml version=\"1.0\"?>\n<数据>\n</数据>\n"}});
  auto& r = 资源::单例();
  r.读取道具();
  r.读取僵尸();
  EXPECT_TRUE(r.道具字典.empty());
  EXPECT_TRUE(r.僵尸字典.empty());
  EXPECT_TRUE(r.等级_索引_僵尸.empty());
}

// 初始化资源 reads the tables, then asks the world layer's hook for the save file.
class 初始化 : public 表格环境 {
 protected:
  void TearDown() override {
    // The hook is static and outlives the test, while the functions put in it capture the test's
    // locals by reference. Left set, it would point at dead variables, and the test that expects
    // no loader would find one.
    资源::读取存档 = nullptr;
    表格环境::TearDown();
  }
};

TEST_F(初始化, ReadsEveryTableThenLoadsTheSave) {
  int 调用 = 0;
  // The null result stands for having no save; 初始化资源 must accept it without an error.
  资源::读取存档 = [&]() -> std::shared_ptr<存档数据> {
    ++调用;
    EXPECT_EQ(资源::单例().主角等级字典.size(), 2u);  // the last table is read by then
    return nullptr;
  };
  auto& r = 资源::单例();
  r.初始化资源();
  EXPECT_EQ(调用, 1);
  EXPECT_TRUE(r.家);
  EXPECT_EQ(r.地图字典.size(), 2u);
  EXPECT_EQ(r.道具字典.size(), 5u);
  EXPECT_EQ(r.开局礼包列表.size(), 4u);
  EXPECT_EQ(r.尸潮字典.size(), 2u);
  EXPECT_EQ(r.僵尸字典.size(), 3u);
  EXPECT_EQ(r.npc生成规则字典.size(), 1u);
  EXPECT_EQ(r.工作台类型_等级_字典.size(), 2u);

  // A second run meets every key again.
  EXPECT_THROW(r.初始化资源(), std::runtime_error);
}

TEST_F(初始化, RefusesToRunWithoutASaveLoader) {
  EXPECT_THROW(资源::单例().初始化资源(), std::logic_error);
  // The home is the first table read, so its absence shows that the missing loader is noticed
  // before any reading starts.
  EXPECT_FALSE(资源::单例().家);
}

TEST_F(初始化, ATableErrorStopsLoadingAndKeepsWhatWasRead) {
  启动({{"XML/僵尸.xml",
         "<数据>\n<僵尸 索引=\"1\" 等级=\"1\"/>\n<僵尸 索引=\"2\" 等级=\"x\"/>\n<僵尸 "
         "索引=\"3\"/>\n</数据>"}});
  bool 读了存档 = false;
  资源::读取存档 = [&]() -> std::shared_ptr<存档数据> {
    读了存档 = true;
    return nullptr;
  };
  auto& r = 资源::单例();
  EXPECT_THROW(r.初始化资源(), std::runtime_error);
  EXPECT_FALSE(读了存档);
  EXPECT_TRUE(r.家);
  EXPECT_EQ(r.道具字典.size(), 5u);
  EXPECT_EQ(r.开局礼包列表.size(), 4u);
  EXPECT_EQ(r.尸潮字典.size(), 2u);
  // Zombie 2 has a valid 索引 but fails on 等级, and appears in neither dictionary: a row is stored
  // only once it has converted completely.
  EXPECT_EQ(键列(r.僵尸字典), (std::vector<int>{1}));
  EXPECT_EQ(键列(r.等级_索引_僵尸.at(1)), (std::vector<int>{1}));
  // Survivors and hero levels come after the zombies in the reading order, so they stay empty,
  // while the tables checked above were already complete.
  EXPECT_TRUE(r.npc生成规则字典.empty());
  EXPECT_TRUE(r.主角等级字典.empty());
}

}  // namespace
