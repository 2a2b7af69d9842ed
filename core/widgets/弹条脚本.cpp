#include "core/widgets/弹条脚本.h"

#include "engine/core/engine.h"

void 弹条脚本::Update() {
  if (!b) return;
  engine::Engine& 引擎 = engine::Engine::current();
  if (f <= 时长) {
    f += 引擎.deltaTime();
  } else {
    engine::GameObject::Destroy(&gameObject());
  }
  // A toast that stands still needs no frame until its time is up.
  if (f <= 时长) RestUntil(引擎.timeUs() + static_cast<int64_t>((时长 - f) * 1e6f) + 1);
}
