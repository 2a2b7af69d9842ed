// What the lower layers ask of the current slot's character (资源::玩家): the
// panels' wj, and the record forms that count its fuel, logistics or research. Without a current
// character there is none to count.
#include "core/ui/面板.h"
#include "data/工作台等级.h"
#include "data/资源.h"
#include "data/道具.h"
#include "world/玩家.h"

float 道具::速度() const {
  if (油耗 <= 0) return 速度按燃料(0);
  const auto 角色 = 资源::单例().玩家();
  if (!角色) return 速度按燃料(0);
  const auto 燃料 = 角色->背包.find(燃料索引);
  return 速度按燃料(燃料 == 角色->背包.end() ? 0 : 燃料->second->数量);
}

std::int32_t 道具::计算后载重上限() const {
  const auto 角色 = 资源::单例().玩家();
  return 计算后载重上限(角色 ? 角色->后勤 : 0);
}

std::int32_t 工作台等级::计算后升级材料() const {
  const auto 角色 = 资源::单例().玩家();
  return 计算后升级材料(角色 ? 角色->研究 : 0);
}

std::shared_ptr<玩家> 面板::wj() const {
  return 资源::单例().玩家();
}
