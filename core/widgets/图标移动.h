#pragma once
// A flying item icon. Its caller has put it under the backpack button, keeping its place on
// screen, so its anchored position is its offset from the button; once started it flies straight
// to the button at 800 units a second and is destroyed on arrival.
#include "core/ui/面板.h"

class 图标移动 : public 面板 {
 public:
  static constexpr float 速度 = 800;  // canvas units per second

  bool 开始移动 = false;

  void 初始化() { 开始移动 = true; }

 protected:
  void Update() override;
};
