#pragma once
// A keyboard watcher: turns a key that went down or up this frame into the events "按下" and
// "抬起" with the key code. Nothing in the game switches it on, asks it or listens to its events,
// so the keyboard has no effect on play.
#include "core/单例.h"
#include "engine/platform/key_code.h"

class 输入 : public 继承单例<输入> {
 public:
  static constexpr const char* 类名 = "输入";

  bool 开启 = false;

  void 开启检测(bool 是否开启) { 开启 = 是否开启; }
  // Raises "按下" if 键 went down this frame, "抬起" if it went up.
  void 检测键盘按下(engine::KeyCode 键);
};
