/*
 * Runs the path search on small grids and checks the path as well as what the search leaves
 * behind: costs and parents in the cells, the open and closed lists, and the dead-end log. That
 * log separates a search that ran out of cells from end points refused at the outset.
 */
#include "core/寻路.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>
#include <vector>

#include "tests/support/engine_fixture.h"

namespace {

using 坐标列 = std::vector<std::pair<int, int>>;

坐标列 坐标(const 格子列表& 路径) {
  坐标列 结果;
  for (const auto& 格子 : 路径) 结果.emplace_back(格子->x, 格子->y);
  return 结果;
}

class 寻路测试 : public EngineFixture {
 protected:
  寻路& 寻() { return 寻路::单例(); }
  bool 记了死路() { return logs().Contains("死路"); }
};

TEST_F(寻路测试, OpenGridTakesTheDiagonal) {
  格子地图 地图 = 寻路::初始化地图大小(3, 3);
  auto 路径 = 寻().查找路径(地图, {0, 0}, {2, 2});
  ASSERT_TRUE(路径);
  EXPECT_EQ(坐标(*路径), (坐标列{{0, 0}, {1, 1}, {2, 2}}));
  // The first expansion discovered (0, 1), (1, 0) and (1, 1), all from the start.
  for (auto [x, y] : 坐标列{{0, 1}, {1, 0}, {1, 1}}) {
    EXPECT_EQ(地图[x][y]->寻路父级格子, 地图[0][0].get()) << x << "," << y;
  }
  // The cost is the distance walked plus the horizontal and vertical steps left, with a diagonal
  // step counted as 1.4. (0, 1) gives 1 + 3 = 4, and (1, 1) gives 1.4 + 2 = 3.4, so the diagonal
  // is expanded first.
  EXPECT_FLOAT_EQ(地图[0][1]->寻路消耗, 4.f);
  EXPECT_FLOAT_EQ(地图[1][1]->寻路消耗, 3.4f);
  EXPECT_FLOAT_EQ(地图[2][2]->距离起点距离, 2.8f);
  EXPECT_EQ(坐标(寻().closeList), (坐标列{{0, 0}, {1, 1}, {2, 2}}));
  EXPECT_FALSE(记了死路());
}

TEST_F(寻路测试, WalksAroundAWall) {
  // A wall across x = 2 with one gap at the top row.
  格子地图 地图 = 寻路::初始化地图大小(5, 4);
  // A null cell is blocked. This leaves (2, 3) as the only way across, which the path must
  // therefore contain.
  for (int y = 0; y < 3; ++y) 地图[2][y] = nullptr;
  auto 路径 = 寻().查找路径(地图, {0, 0}, {4, 0});
  ASSERT_TRUE(路径);
  const 坐标列 步 = 坐标(*路径);
  EXPECT_EQ(步.front(), std::make_pair(0, 0));
  EXPECT_EQ(步.back(), std::make_pair(4, 0));
  EXPECT_NE(std::find(步.begin(), 步.end(), std::make_pair(2, 3)), 步.end());
  for (size_t i = 1; i < 步.size(); ++i) {
    EXPECT_LE(std::abs(步[i].first - 步[i - 1].first), 1);
    EXPECT_LE(std::abs(步[i].second - 步[i - 1].second), 1);
    EXPECT_TRUE(地图[步[i].first][步[i].second]) << "through a blocked cell";
  }
}

// The goal is not recognised when it is also the start, so callers get no path instead of a path
// of one cell.
TEST_F(寻路测试, StartEqualToGoalExploresEverythingAndFindsNothing) {
  格子地图 地图 = 寻路::初始化地图大小(3, 3);
  地图[1][2] = nullptr;
  EXPECT_FALSE(寻().查找路径(地图, {1, 1}, {1, 1}));
  EXPECT_TRUE(记了死路());
  EXPECT_EQ(寻().closeList.size(), 8u);  // every cell that is not blocked
  EXPECT_TRUE(寻().openList.empty());
}

TEST_F(寻路测试, AnEnclosedGoalIsADeadEnd) {
  格子地图 地图 = 寻路::初始化地图大小(5, 5);
  // All three neighbours of the corner (4, 4), the diagonal one included, since a diagonal step
  // could otherwise enter it.
  地图[3][3] = 地图[3][4] = 地图[4][3] = nullptr;
  EXPECT_FALSE(寻().查找路径(地图, {0, 0}, {4, 4}));
  EXPECT_TRUE(记了死路());
}

TEST_F(寻路测试, EndsOutsideTheGridOrBlockedFindNothing) {
  格子地图 地图 = 寻路::初始化地图大小(3, 2);
  地图[2][1] = nullptr;
  const std::vector<std::pair<格子坐标, 格子坐标>> 情形 = {
      {{0, 0}, {0, 2}},   // y equal to the height
      {{0, 0}, {3, 0}},   // x equal to the width
      {{-1, 0}, {2, 0}},  // negative start
      {{0, 0}, {1, -1}},  // negative goal
      {{2, 1}, {0, 0}},   // blocked start
      {{0, 0}, {2, 1}},   // blocked goal
      // coordinates no cell index can hold: refused before any cast to int
      {{3e9f, 0}, {0, 0}},
      {{0, 0}, {0, -3e9f}},
      {{std::numeric_limits<float>::quiet_NaN(), 0}, {1, 1}},
      {{0, 0}, {1, std::numeric_limits<float>::quiet_NaN()}},
      {{std::numeric_limits<float>::infinity(), 0}, {1, 1}},
      {{0, 0}, {-std::numeric_limits<float>::infinity(), 0}},
  };
  for (const auto& [起, 终] : 情形) {
    EXPECT_FALSE(寻().查找路径(地图, 起, 终))
        << 起.x << "," << 起.y << " -> " << 终.x << "," << 终.y;
  }
  // These ends are refused before searching, so none of them counts as a dead end.
  EXPECT_FALSE(记了死路());
}

TEST_F(寻路测试, PointsAreTruncatedAndEarlierSearchesDoNotLeak) {
  格子地图 地图 = 寻路::初始化地图大小(3, 3);
  ASSERT_TRUE(寻().查找路径(地图, {0, 0}, {2, 2}));
  auto 回程 = 寻().查找路径(地图, {2.9f, 2.5f}, {0.4f, 0.99f});
  ASSERT_TRUE(回程);
  EXPECT_EQ(坐标(*回程), (坐标列{{2, 2}, {1, 1}, {0, 0}}));
  // The first search gave this cell a parent, as its goal. Now it is the start, and a parent left
  // over would carry the walk back past it.
  EXPECT_EQ(地图[2][2]->寻路父级格子, nullptr);
}

}  // namespace
