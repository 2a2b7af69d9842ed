#pragma once
// The boot component of the starting scene: when created it runs 方法's boot sequence.
#include "engine/core/behaviour.h"

class 初始化游戏 : public engine::Behaviour {
 protected:
  void Awake() override;
};
