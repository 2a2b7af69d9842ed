#include "core/widgets/弹条脚本.h"

#include "engine/core/engine.h"

void 弹条脚本::Update() {
  if (!b) return;
  if (f <= 时长) {
    f += engine::Engine::current().deltaTime();
  } else {
    engine::GameObject::Destroy(&gameObject());
  }
}
