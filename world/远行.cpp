#include "world/远行.h"

#include <algorithm>
#include <cmath>

#include "data/地图.h"
#include "data/道具.h"
#include "world/深拷贝.h"
#include "world/玩家.h"

namespace 远行 {

namespace {

constexpr int 最多解锁地图 = 7;
constexpr int 最后一城之前 = 6;

int 燃料数量(const 玩家& 角色) {
  const auto 燃料 = 角色.背包.find(道具::燃料索引);
  return 燃料 == 角色.背包.end() ? 0 : 燃料->second->数量;
}

}  // namespace

float 车速(const 玩家& 角色) {
  return 角色.载具 ? 角色.载具->速度按燃料(燃料数量(角色)) : 1.0f;
}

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
  return static_cast<int>(std::floor(static_cast<float>(目标.路程) / 车速(角色)));
}

void 出发(玩家& 角色, const std::shared_ptr<地图>& 目标, int 剩余路程) {
  角色.主页类型 = 0;
  角色.初始地图 = false;
  角色.地图状态 = 1;
  角色.所在地图 = 深拷贝(目标);
  角色.所在地图->剩余路程 = 剩余路程;
  角色.远行中 = true;
  角色.据点列表.clear();
}

bool 可以前进(const 玩家& 角色) {
  return !角色.载具 || 角色.载具->油耗 == 0 || 燃料数量(角色) > 0;
}

前进结果 前进(玩家& 角色, int 小时) {
  前进结果 结果;
  角色.消耗时间(小时, 1, 1);
  角色.所在地图->剩余路程 -= 小时;
  if (角色.载具) {
    角色.载具->耐久 -= 小时;
    if (角色.载具->油耗 > 0) {
      auto& 燃料 = *角色.背包.at(道具::燃料索引);
      const int 用量 = std::min(小时 * 角色.载具->油耗, 燃料.数量);
      燃料.数量 -= 用量;
      结果.耗油 = 用量;
    }
  }
  结果.到达 = 角色.所在地图->剩余路程 <= 0;
  return 结果;
}

void 休息(玩家& 角色, int 小时) {
  角色.消耗时间(小时, 0, 1);
}

void 空投燃料(玩家& 角色) {
  角色.进入背包(道具::燃料索引, 空投燃料数);
}

void 到达(玩家& 角色) {
  角色.地图状态 = 0;
  角色.远行中 = false;
}

}  // namespace 远行
