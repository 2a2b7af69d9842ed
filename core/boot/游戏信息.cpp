#include "core/boot/游戏信息.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/engine.h"
#include "engine/ui/text.h"

void 游戏信息::开始() {
  版本 = engine::Engine::current().services().app->Version();
  帧率 = 0;
}

void 游戏信息::Update() {
  deltaTime += engine::Engine::current().deltaTime();
  ++count;
  if (deltaTime >= 0.5f) {
    帧率 = static_cast<float>(count) / deltaTime;
    count = 0;
    deltaTime = 0;
  }
  if (auto* 字 = g->GetComponent<engine::ui::Text>()) {
    字->set_text("版本v" + 版本 + "　FPS:" + std::to_string(static_cast<int>(std::ceil(帧率))));
  }
  // The label needs no frame of its own before its window of half a second ends; then it
  // counts the frames that really ran, so a still screen shows its low rate rather than the
  // last busy one.
  const auto 剩余 = static_cast<int64_t>((0.5f - deltaTime) * 1e6f) + 1;
  RestUntil(engine::Engine::current().timeUs() + std::max<int64_t>(剩余, 1));
}
