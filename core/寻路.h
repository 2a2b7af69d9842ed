#pragma once
// A* search between two cells of a rectangular grid, over eight neighbours: diagonal steps cost
// 1.4, straight steps 1, and the estimate to the goal is the Manhattan distance. A blocked cell
// is an empty slot of the grid.
//
// Membership of the open and close lists is a linear search and the open list is sorted after
// every expansion, so the cost grows quadratically with the cells explored: small grids only.
#include <memory>
#include <optional>
#include <vector>

#include "core/单例.h"

class 地图格子 {
 public:
  地图格子(int x, int y) : x(x), y(y) {}

  int x;
  int y;
  // The cell this one was reached from in the last search that discovered it; null for the
  // start. Not owning: the grid owns its cells.
  地图格子* 寻路父级格子 = nullptr;
  float 寻路消耗 = 0;      // F = G + H
  float 距离起点距离 = 0;  // G, cost of the path found so far
  float 距离终点距离 = 0;  // H, Manhattan distance to the goal
};

// Indexed [x][y]; a null slot is a blocked cell.
using 格子地图 = std::vector<std::vector<std::shared_ptr<地图格子>>>;
using 格子列表 = std::vector<std::shared_ptr<地图格子>>;

// A point of the grid's plane; its coordinates are truncated to cell indices.
struct 格子坐标 {
  float x = 0;
  float y = 0;
};

class 寻路 : public 普通单例<寻路> {
 public:
  // A grid of 长 columns by 宽 rows, every slot a fresh cell.
  static 格子地图 初始化地图大小(int 长, int 宽);

  // The cells from 起点 to 终点, both included; nothing when there is no path or an end lies
  // outside the grid. 范围 is accepted and not used. When start and goal are the same cell, the
  // goal is closed before the first expansion, so the search exhausts the reachable cells and
  // finds nothing.
  std::optional<格子列表> 查找路径(const 格子地图& 地图, 格子坐标 起点, 格子坐标 终点,
                                   float 范围 = 0);

  // One neighbour of the current cell: put into the open list unless outside, blocked, or
  // already discovered. A discovered cell never gets a cheaper parent.
  void 找到最近的格子放入可查询列表(int x, int y, float g, 地图格子* 父格子,
                                    const 地图格子& 终点格子);
  // The order of the open list: ascending F. Cells of equal F keep their order of discovery.
  static bool 排序可查询列表(const std::shared_ptr<地图格子>& a,
                             const std::shared_ptr<地图格子>& b);

  int 宽 = 0;
  int 高 = 0;
  格子列表 openList;
  格子列表 closeList;  // in the order expanded
  格子地图 地图;

 private:
  // The cell at (x, y); null outside the grid or on a blocked cell.
  std::shared_ptr<地图格子> 格子(int x, int y) const;
};
