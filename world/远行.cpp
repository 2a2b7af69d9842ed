/*
 * Takes a character from one map to another. 出发 sets the destination and the travelling state, and
 * 前进 then lowers the remaining distance and reports arrival. It does not end the journey itself:
 * the caller does that with 到达.
 */
#include "world/远行.h"

#include <algorithm>
#include <cmath>

#include "data/地图.h"
#include "data/道具.h"
#include "world/saves/深拷贝.h"
#include "world/玩家.h"
#include "world/玩家状态值.h"
#include "world/载具规则.h"

namespace 远行 {

namespace {

constexpr int 最多解锁地图 = 7;
constexpr int 最后一城之前 = 6;

}  // namespace

bool 地图已解锁(const 玩家& 角色, int 地图索引, bool 全地图解锁) {
  return 全地图解锁 || 地图索引 < 角色.解锁地图数量;
}

bool 显示解锁图片(const 玩家& 角色, bool 全地图解锁) {
  return !全地图解锁 && 角色.解锁地图数量 <= 最多解锁地图;
}

std::string 解锁文本(const 玩家& 角色, int 地图索引) {
  if (地图索引 + 1 == 角色.解锁地图数量 || 地图索引 == 最后一城之前)
    return "击败boss解锁下一等级城市";
  return "";
}

int 远行路程(const 玩家& 角色, const 地图& 目标) {
  // A 路程 of 100 at speed 1.5 gives 66.
  return static_cast<int>(std::floor(static_cast<float>(目标.路程) / 载具规则::速度(角色)));
}

float 路途进度(const 玩家& 角色) {
  if (!角色.所在地图) return 0;
  const int 剩余 = 角色.所在地图->剩余路程;
  if (剩余 <= 0) return 1;
  // The max keeps progress from going negative: 120 left against a computed 100 gives 0, while 25
  // left gives 0.75.
  const int 全程 = std::max(剩余, 远行路程(角色, *角色.所在地图));
  return 1 - static_cast<float>(剩余) / static_cast<float>(全程);
}

void 出发(玩家& 角色, const std::shared_ptr<地图>& 目标, int 剩余路程) {
  角色.主页类型 = 主页类型值::据点列表;
  角色.初始地图 = false;
  角色.地图状态 = 地图状态值::远行中;
  // Copied so that counting down the distance leaves 目标 unchanged.
  角色.所在地图 = 深拷贝(目标);
  角色.所在地图->剩余路程 = 剩余路程;
  角色.远行中 = true;
  角色.据点列表.clear();
}

bool 可以前进(const 玩家& 角色) {
  return !角色.载具 || 角色.载具->油耗 == 0 || 载具规则::燃料数量(角色) > 0;
}

前进结果 前进(玩家& 角色, int 小时) {
  角色.消耗时间(小时, 作息::劳作, 1);
  角色.所在地图->剩余路程 -= 小时;
  载具规则::载具消耗耐久(角色, 小时);
  前进结果 结果;
  结果.耗油 = 载具规则::载具扣油(角色, 小时);
  结果.到达 = 角色.所在地图->剩余路程 <= 0;
  return 结果;
}

void 休息(玩家& 角色, int 小时) {
  角色.消耗时间(小时, 作息::休息, 1);
}

void 空投燃料(玩家& 角色) {
  角色.进入背包(道具::燃料索引, 空投燃料数);
}

void 到达(玩家& 角色) {
  角色.地图状态 = 地图状态值::在地图上;
  角色.远行中 = false;
}

}  // namespace 远行
