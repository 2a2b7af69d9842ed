#include "core/widgets/图标移动.h"

#include <cmath>

#include "engine/core/engine.h"

void 图标移动::Update() {
  if (!开始移动) return;
  const engine::ui::Vec2 位置 = rt->anchoredPosition();
  if (位置.x == 0 && 位置.y == 0) {
    engine::GameObject::Destroy(g);
    return;
  }
  const float 距离 = std::hypot(位置.x, 位置.y);
  const float 步长 = 速度 * engine::Engine::current().deltaTime();
  if (距离 <= 步长) {
    rt->set_anchoredPosition({0, 0});
  } else {
    const float 余 = (距离 - 步长) / 距离;
    rt->set_anchoredPosition({位置.x * 余, 位置.y * 余});
  }
}
