/*
 * Works out what the driven vehicle does for the character and moves vehicles between driving and
 * the map. A null 角色.载具 means on foot: the public functions that read it check for that, while
 * 缺损零件 relies on its callers having done so. Fuel and repair parts are ordinary backpack stacks.
 */
#include "world/载具规则.h"

#include <algorithm>
#include <cmath>

#include "world/saves/深拷贝.h"
#include "world/玩家.h"

namespace 载具规则 {

int 燃料数量(const 玩家& 角色) {
  const auto 燃料 = 角色.背包.find(道具::燃料索引);
  return 燃料 == 角色.背包.end() ? 0 : 燃料->second->数量;
}

float 速度(const 玩家& 角色) {
  return 角色.载具 ? 角色.载具->速度按燃料(燃料数量(角色)) : 1.0f;
}

bool 能驾驶(const 玩家& 角色, const 道具& 车) {
  return 角色.驾驶 >= 车.驾驶需求;
}

std::shared_ptr<据点> 换上(玩家& 角色, const std::shared_ptr<道具>& 车,
                           std::shared_ptr<据点> 让出) {
  // Decided before the list changes, since both branches below depend on it.
  const bool 让出在列表 = 让出 && !让出->空据点 && 角色.据点列表.contains(让出->索引);
  std::shared_ptr<据点> 旧车位;
  if (角色.载具) {
    旧车位 = std::make_shared<据点>(角色.载具);
    if (让出在列表) {
      旧车位->索引 = 让出->索引;
      角色.据点列表[让出->索引] = 旧车位;
    } else {
      角色.据点列表.insert(旧车位->索引, 旧车位);
    }
  } else if (让出在列表) {
    角色.据点列表.erase(让出->索引);
  }
  // Comes last because the location above takes over the old vehicle first. The copy keeps later
  // wear off 车.
  角色.载具 = 深拷贝(车);
  return 旧车位;
}

namespace {

// The parts the missing durability takes, whatever the stock.
int 缺损零件(const 玩家& 角色) {
  const 道具& 车 = *角色.载具;
  const float 手工 = static_cast<float>(角色.手工);
  const float 每件 = (手工 / (手工 + 100.0f) + 1.0f) * static_cast<float>(每件修复耐久);
  // With 手工 100 a part counts for 1.5 × 20 = 30, so 100 missing gives 3.
  return static_cast<int>(std::floor(static_cast<float>(车.耐久上限 - 车.耐久) / 每件));
}

}  // namespace

int 修理所需零件(const 玩家& 角色) {
  if (!角色.载具) return 0;
  // The backpack must hold an entry for the part, even at count 0, for at() to find.
  return std::min(缺损零件(角色), 角色.背包.at(修理零件索引)->数量);
}

修理受阻 修理受阻原因(const 玩家& 角色) {
  if (!角色.载具) return 修理受阻::没有载具;
  // Less missing than one part restores needs no part: nothing to repair yet.
  if (缺损零件(角色) <= 0) return 修理受阻::耐久不缺;
  if (角色.背包.at(修理零件索引)->数量 <= 0) return 修理受阻::没有器魂;
  return 修理受阻::无;
}

int 修理(玩家& 角色, int 零件) {
  if (!角色.载具) return 0;
  auto& 库存 = *角色.背包.at(修理零件索引);
  const int 用 = std::clamp(零件, 0, std::max(库存.数量, 0));
  库存.数量 -= 用;
  角色.载具->耐久 += 每件修复耐久 * 用;
  return 用;
}

void 载具消耗耐久(玩家& 角色, int 折后路程) {
  if (角色.载具) 角色.载具->耐久 -= 折后路程;
}

std::optional<int> 载具扣油(玩家& 角色, int 折后路程) {
  if (!角色.载具 || 角色.载具->油耗 <= 0) return std::nullopt;
  auto& 燃料 = *角色.背包.at(道具::燃料索引);
  // A trip of 12 at 油耗 3 asks for 36; with 20 in stock it takes 20.
  const int 用量 = std::min(折后路程 * 角色.载具->油耗, 燃料.数量);
  燃料.数量 -= 用量;
  return 用量;
}

int 分解(玩家& 角色, const 据点& 车位) {
  const int 零件 = 车位.d ? 车位.d->拆卸() : 0;
  const int 索引 = 车位.索引;  // the list may hold the last reference to 车位
  角色.背包.at(修理零件索引)->数量 += 零件;
  角色.据点列表.erase(索引);
  return 零件;
}

换车空间 换上后空间(const 玩家& 角色, const 道具& 车) {
  return {车.计算后载重上限(角色.后勤), 角色.当前载重()};
}

}  // namespace 载具规则
