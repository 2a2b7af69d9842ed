/*
 * Searches a grid by repeatedly taking the cheapest open cell and opening its neighbours, then
 * follows the parent pointers back from the goal. Scores and parents are written into the caller's
 * own cells, since copying the grid copies only the shared pointers. 查找路径 sets 宽, 高 and 地图 first
 * because 格子 reads them.
 */
#include "core/寻路.h"

#include <algorithm>
#include <cstdlib>

#include "engine/platform/log.h"

namespace {
bool 含有(const 格子列表& 列表, const 地图格子* 格子) {
  return std::any_of(列表.begin(), 列表.end(), [格子](const auto& c) { return c.get() == 格子; });
}
}  // namespace

格子地图 寻路::初始化地图大小(int 长, int 宽) {
  // A negative 长 would turn into a huge size; it gives an empty grid instead.
  格子地图 网格(static_cast<size_t>(std::max(长, 0)));
  for (int x = 0; x < 长; ++x) {
    for (int y = 0; y < 宽; ++y) 网格[x].push_back(std::make_shared<地图格子>(x, y));
  }
  return 网格;
}

std::optional<格子列表> 寻路::查找路径(const 格子地图& 网格, 格子坐标 起点, 格子坐标 终点,
                                       float /*范围*/) {
  宽 = static_cast<int>(网格.size());
  高 = 网格.empty() ? 0 : static_cast<int>(网格[0].size());
  地图 = 网格;
  // Checked before the truncation: a huge, infinite or NaN coordinate has no cell, and casting
  // it to int would be undefined. Written so that NaN fails every comparison.
  auto 在内 = [](float v, int 上限) { return v > -1.0f && v < static_cast<float>(上限); };
  // The lower bound is -1 because truncation goes towards zero: -0.4 lands in cell 0.
  if (!在内(起点.x, 宽) || !在内(起点.y, 高) || !在内(终点.x, 宽) || !在内(终点.y, 高))
    return std::nullopt;
  const int 起x = static_cast<int>(起点.x), 起y = static_cast<int>(起点.y);
  const int 终x = static_cast<int>(终点.x), 终y = static_cast<int>(终点.y);

  openList.clear();
  closeList.clear();
  std::shared_ptr<地图格子> 当前 = 格子(起x, 起y);
  const std::shared_ptr<地图格子> 终点格子 = 格子(终x, 终y);
  if (!当前 || !终点格子) return std::nullopt;  // an end on a blocked cell has no path

  // A parent left by an earlier search would carry the walk back past the start.
  当前->寻路父级格子 = nullptr;
  当前->寻路消耗 = 当前->距离起点距离 = 当前->距离终点距离 = 0;
  closeList.push_back(当前);
  do {
    const int x = 当前->x, y = 当前->y;
    const float g = 当前->距离起点距离;
    地图格子* 父 = 当前.get();
    找到最近的格子放入可查询列表(x - 1, y - 1, g + 1.4f, 父, *终点格子);
    找到最近的格子放入可查询列表(x, y + 1, g + 1.f, 父, *终点格子);
    找到最近的格子放入可查询列表(x + 1, y - 1, g + 1.4f, 父, *终点格子);
    找到最近的格子放入可查询列表(x - 1, y, g + 1.f, 父, *终点格子);
    找到最近的格子放入可查询列表(x + 1, y, g + 1.f, 父, *终点格子);
    找到最近的格子放入可查询列表(x - 1, y + 1, g + 1.4f, 父, *终点格子);
    找到最近的格子放入可查询列表(x, y - 1, g + 1.f, 父, *终点格子);
    找到最近的格子放入可查询列表(x + 1, y + 1, g + 1.4f, 父, *终点格子);
    if (openList.empty()) {
      engine::log().Info("死路");
      return std::nullopt;
    }
    // The sort is stable, so the order of the eight calls above decides between neighbours of
    // equal cost.
    std::stable_sort(openList.begin(), openList.end(), 排序可查询列表);
    当前 = openList.front();
    openList.erase(openList.begin());
    closeList.push_back(当前);
  } while (当前 != 终点格子);

  格子列表 路径;
  // Parents are raw pointers; the owning pointer is fetched by coordinates, so a cell's x and y
  // must match its slot.
  for (地图格子* 步 = 终点格子.get(); 步; 步 = 步->寻路父级格子) 路径.push_back(地图[步->x][步->y]);
  std::reverse(路径.begin(), 路径.end());
  return 路径;
}

void 寻路::找到最近的格子放入可查询列表(int x, int y, float g, 地图格子* 父格子,
                                        const 地图格子& 终点格子) {
  const std::shared_ptr<地图格子> 格子 = this->格子(x, y);
  // Each cell is entered once per search, so its parent is never rewritten and the chain cannot
  // loop.
  if (!格子 || 含有(closeList, 格子.get()) || 含有(openList, 格子.get())) return;
  格子->寻路父级格子 = 父格子;
  格子->距离起点距离 = g;
  格子->距离终点距离 = static_cast<float>(std::abs(终点格子.x - x) + std::abs(终点格子.y - y));
  // From (0,0) towards (2,0), cell (1,0) scores 1 + 1 = 2 and cell (1,1) scores 1.4 + 2 = 3.4.
  格子->寻路消耗 = 格子->距离起点距离 + 格子->距离终点距离;
  openList.push_back(格子);
}

std::shared_ptr<地图格子> 寻路::格子(int x, int y) const {
  // 高 comes from the first column alone, so the column's own length is checked too; slots beyond a
  // shorter column count as blocked.
  if (x < 0 || y < 0 || x >= 宽 || y >= 高 || static_cast<size_t>(y) >= 地图[x].size())
    return nullptr;
  return 地图[x][y];
}

bool 寻路::排序可查询列表(const std::shared_ptr<地图格子>& a, const std::shared_ptr<地图格子>& b) {
  return a->寻路消耗 < b->寻路消耗;
}
