#pragma once
// One toast's lifetime: counts the seconds it has been shown and destroys it once the count has
// passed 2.5 seconds.
#include "engine/core/behaviour.h"

class 弹条脚本 : public engine::Behaviour {
 public:
  static constexpr float 时长 = 2.5f;

  bool b = false;  // the count is running
  float f = 0;     // seconds shown

  void 初始化() { b = true; }

 protected:
  void Update() override;
};
