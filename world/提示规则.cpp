/*
 * Records seen hints as screen names in 玩家::已看提示; a linear search there decides both showing a
 * hint and adding a name.
 */
#include "world/提示规则.h"

#include <algorithm>

#include "world/玩家.h"

namespace 提示规则 {

bool 已看过(const 玩家& 角色, const std::string& 屏) {
  return std::ranges::find(角色.已看提示, 屏) != 角色.已看提示.end();
}

bool 该显示(const 玩家& 角色, const std::string& 屏, const std::string& 提示文本) {
  return !提示文本.empty() && !已看过(角色, 屏);
}

void 记为已看(玩家& 角色, const std::string& 屏) {
  if (!已看过(角色, 屏)) 角色.已看提示.push_back(屏);
}

}  // namespace 提示规则
