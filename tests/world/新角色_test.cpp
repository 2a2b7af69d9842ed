/*
 * Checks how a new game's points, attributes and activated packs turn into a playable character.
 * The set-up puts a fresh new-game record into the global resource object and clears its packs, so
 * the tests see just the packs they add. Creating a character reads that record and then resets
 * its values, which is why the first test looks at both sides of the call.
 */
#include "world/新角色.h"

#include <gtest/gtest.h>

#include "tests/world/世界夹具.h"
#include "world/玩家状态值.h"

namespace {

class NewCharacterTest : public 世界夹具 {
 protected:
  void SetUp() override {
    世界夹具::SetUp();
    资源::单例().cd = std::make_shared<存档数据>();
    cd().初始化开局数据();
    cd().开局礼包列表.clear();  // each test activates the packs it needs
  }
  存档数据& cd() { return *资源::单例().cd; }
  // An activated pack holding the given items.
  void 礼包(std::initializer_list<std::pair<int, int>> 内容) {
    auto 包 = std::make_shared<开局礼包>();
    for (const auto& [索引, 数量] : 内容) 包->道具索引_道具数量_字典.insert(索引, 数量);
    包->已激活 = true;
    cd().开局礼包列表.push_back(包);
  }
  static int 车位数(const 玩家& 角色) {
    int 数 = 0;
    // Type 2 marks a place that holds a vehicle; the comparison adds 1 or 0.
    for (const auto& [索引, 地点] : 角色.据点列表) 数 += 地点->类型 == 2;
    return 数;
  }
};

TEST_F(NewCharacterTest, PointsAndAttributesOfTheNewGameCarryIntoTheCharacter) {
  cd().通用点 = 2;
  cd().开局属性.at("存物") = 7;
  EXPECT_TRUE(新角色::加点(cd(), "存物"));
  EXPECT_TRUE(新角色::加点(cd(), "存物"));
  EXPECT_FALSE(新角色::加点(cd(), "存物")) << "no point left";
  cd().通用点 = 1;
  EXPECT_FALSE(新角色::加点(cd(), "力气")) << "not an attribute";
  EXPECT_EQ(cd().通用点, 1);
  新角色::奖励通用点(cd(), 10);
  EXPECT_EQ(cd().通用点, 11);
  cd().更新通用点();
  // The reset replaces the 11 rather than adding to it: a base of 20 plus the 10 awarded as advert
  // points.
  EXPECT_EQ(cd().通用点, 30) << "the advert points come back with every reset";

  // Taken as a copy before creation, which resets the record.
  const auto 属性 = cd().开局属性;
  cd().通用点 = 4;
  礼包({{801, 1}, {1, 3}});
  const auto 角色 = 新角色::新建角色(cd(), "2026-01-01 01:00:00");
  EXPECT_EQ(资源::单例().玩家(), 角色);
  EXPECT_EQ(角色->开档时间, "2026-01-01 01:00:00");
  EXPECT_EQ(角色->主页类型, 主页类型值::据点列表);
  EXPECT_EQ(角色->通用点, 4);
  // 存物 started at 7 and took two points.
  EXPECT_EQ(角色->后勤, 9);
  EXPECT_EQ(角色->研究, 属性.at("阵法"));
  EXPECT_EQ(角色->背包.at(1)->数量, 3);
  EXPECT_EQ(角色->载具->索引, 801);
  // Driving wears a vehicle down, so the character must not share the table's record.
  EXPECT_NE(角色->载具, 资源::单例().道具字典.at(801));
  EXPECT_EQ(cd().通用点, 20) << "the new-game values are reset";
  EXPECT_EQ(cd().广告通用点, 0);
}

// Packs with vehicles worth 100, 300 and 100 again: the 300 is driven, the others wait on the map,
// outside the map's explored count.
TEST_F(NewCharacterTest, TheMostValuableStartingVehicleIsDriven) {
  礼包({{801, 2}});
  礼包({{802, 1}, {801, 1}});
  const auto 角色 = 新角色::新建角色(cd(), "2026-01-01 01:00:00");
  EXPECT_EQ(角色->载具->索引, 802);
  EXPECT_EQ(车位数(*角色), 2) << "one vehicle per entry, whatever its count";
  // The 1 is the home.
  EXPECT_EQ(static_cast<int>(角色->据点列表.size()) - 1 - 车位数(*角色),
            角色->所在地图->当前探索度);

  // On a tie the later one is driven.
  玩家 同价;
  同价.背包 = 角色->背包;
  新角色::放置开局载具(同价, 资源::单例().道具字典.at(801));
  const auto 先 = 同价.载具;
  新角色::放置开局载具(同价, 资源::单例().道具字典.at(801));
  EXPECT_NE(同价.载具, 先);
  // The bare character had no places, so this one was made for the vehicle pushed out by the
  // second.
  ASSERT_EQ(同价.据点列表.size(), 1u);
  EXPECT_EQ(同价.据点列表.begin()->second->d, 先);
}

TEST_F(NewCharacterTest, AGameNeedsAnActivatedPackWithAVehicle) {
  礼包({{1, 3}});
  EXPECT_FALSE(新角色::有开局载具(cd()));
  礼包({{801, 1}});
  // The helper activates every pack it adds, so this one is switched off by hand.
  cd().开局礼包列表.back()->已激活 = false;
  EXPECT_FALSE(新角色::有开局载具(cd()));
  cd().开局礼包列表.back()->已激活 = true;
  EXPECT_TRUE(新角色::有开局载具(cd()));
}

}  // namespace
