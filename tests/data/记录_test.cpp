// The derived values of the data records, and the field lists every visitor walks.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "data/字段.h"
#include "data/资源.h"

namespace {

// Names of a record's fields in order; fails the build if a member is of a kind the visitor
// protocol does not describe.
template <class R>
std::vector<std::string> 字段名(R& 记录) {
  std::vector<std::string> 名;
  记录.字段([&](const char* n, auto& 成员) {
    using T = std::remove_cvref_t<decltype(成员)>;
    static_assert(std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t> ||
                  std::is_same_v<T, float> || std::is_same_v<T, bool> ||
                  std::is_same_v<T, std::string> || 是有序字典<T> || 是列表<T> || 是元组<T> ||
                  是共享指针<T>);
    名.push_back(n);
  });
  return 名;
}

// A field listed twice would be read twice from a table and written twice into a save, where the
// second copy overwrites the first on the way back.
template <class... R>
void 各字段只列一次() {
  (
      [] {
        R 记录;
        const auto 名 = 字段名(记录);
        EXPECT_EQ(std::set<std::string>(名.begin(), 名.end()).size(), 名.size())
            << typeid(R).name() << ": a field is listed twice";
      }(),
      ...);
}

// What the field lists are for is checked where it matters: every attribute of the shipped tables
// names a field (tests/resources), every field comes back from a save (tests/world).
TEST(记录字段, EveryRecordListsEachOfItsFieldsOnceWithAKindTheVisitorsKnow) {
  各字段只列一次<道具, 僵尸, 主角等级, 工作台等级, 开局礼包, 地图, 地图据点刷新规则,
                 地图据点内卡牌刷新规则, 尸潮生成规则, npc生成规则>();
}

TEST(记录字段, ConstWalkGivesTheMembersThemselves) {
  道具 物品;
  物品.价值 = 199;
  const 道具& 只读 = 物品;
  const std::int64_t* 看到 = nullptr;
  逐字段(只读, [&](const char* 名, const auto& 成员) {
    static_assert(std::is_const_v<std::remove_reference_t<decltype(成员)>>);
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(成员)>, std::int64_t>) {
      if (std::string(名) == "价值") 看到 = &成员;
    }
  });
  EXPECT_EQ(看到, &物品.价值);
}

TEST(道具, CategoryIndex) {
  const std::vector<std::pair<std::string, int>> 例子 = {{"消耗品", 0}, {"医疗", 1}, {"稀有品", 2},
                                                         {"武器", 3},   {"防具", 3}, {"材料", 4},
                                                         {"载具", 5},   {"", 5}};
  for (const auto& [类别, 索引] : 例子) {
    道具 物品;
    物品.类别 = 类别;
    EXPECT_EQ(物品.类别索引(), 索引) << 类别;
  }
}

TEST(道具, SpeedDependsOnFuelForFuelBurnersAndOnDurabilityOtherwise) {
  道具 车;
  车.速度(2.5f);
  EXPECT_EQ(车._速度, 2.5f);

  车.油耗 = 3;
  车.耐久 = 100;
  EXPECT_EQ(车.速度按燃料(0), 1.f);
  EXPECT_EQ(车.速度按燃料(1), 2.5f);
  车.耐久 = 0;  // a fuel burner ignores its durability
  EXPECT_EQ(车.速度按燃料(1), 2.5f);

  车.油耗 = 0;
  EXPECT_EQ(车.速度按燃料(0), 1.f);
  车.耐久 = 1;
  EXPECT_EQ(车.速度按燃料(0), 2.5f);
}

TEST(道具, WeightDismantleAndLoad) {
  道具 物品;
  物品.数量 = 4;
  物品.重量 = 3;
  EXPECT_EQ(物品.总重量(), 12);
  for (auto [价值, 拆卸] :
       std::vector<std::pair<std::int64_t, int>>{{199, 1}, {99, 0}, {0, 0}, {250, 2}}) {
    物品.价值 = 价值;
    EXPECT_EQ(物品.拆卸(), 拆卸) << 价值;
  }
  物品.载重 = 30;
  EXPECT_EQ(物品.计算后载重上限(0), 30);
  EXPECT_EQ(物品.计算后载重上限(100), 45);
  EXPECT_EQ(物品.计算后载重上限(50), 40);  // floor(4/3 × 30) in float
}

TEST(工作台等级, UpgradeMaterialFallsWithResearch) {
  工作台等级 行;
  行.升级 = 10;
  EXPECT_EQ(行.计算后升级材料(0), 10);
  EXPECT_EQ(行.计算后升级材料(100), 7);  // 7.5 rounded down
}

TEST(地图, ExplorationProgress) {
  地图 图;
  图.探索度 = 4;
  图.当前探索度 = 3;
  EXPECT_FLOAT_EQ(图.探索进度(), 0.75f);
  图.当前探索度 = 4;
  EXPECT_EQ(图.探索进度(), 1.f);
}

// The item names come from the table in 资源, forgotten after the test.
class 礼包介绍 : public ::testing::Test {
 protected:
  void TearDown() override { 单例重置::全部(); }
};

TEST_F(礼包介绍, NamesTheItemsInContentOrder) {
  auto& 表 = 资源::单例().道具字典;
  for (auto [索引, 名字] : std::vector<std::pair<int, std::string>>{{40, "B"}, {12, "A"}}) {
    auto 物品 = std::make_shared<道具>();
    物品->索引 = 索引;
    物品->名字 = 名字;
    表.insert(索引, 物品);
  }
  开局礼包 礼包;
  礼包.更新礼包介绍();
  EXPECT_EQ(礼包.礼包物品介绍, "");
  礼包.道具索引_道具数量_字典 = {{12, 3}, {40, 1}};
  礼包.更新礼包介绍();
  EXPECT_EQ(礼包.礼包物品介绍, "A*3,B*1");
  礼包.道具索引_道具数量_字典.insert(99, 1);
  EXPECT_THROW(礼包.更新礼包介绍(), std::out_of_range);
}

TEST(npc生成规则, RangeGettersSplitAtTheHyphen) {
  npc生成规则 规则;
  规则.价值范围 = "100-250";
  规则.等级 = "3-7";
  EXPECT_EQ(规则.最小价值(), 100);
  EXPECT_EQ(规则.最大价值(), 250);
  EXPECT_EQ(规则.最小等级(), 3);
  EXPECT_EQ(规则.最大等级(), 7);

  规则.等级 = "7";
  EXPECT_THROW(规则.最小等级(), std::out_of_range);
  EXPECT_THROW(规则.最大等级(), std::out_of_range);
  for (const char* 坏 : {"a-5", "5-", "-5", "5-x"}) {
    规则.价值范围 = 坏;
    EXPECT_THROW(
        {
          (void)规则.最小价值();
          (void)规则.最大价值();
        },
        std::invalid_argument)
        << 坏;
  }
}

}  // namespace
