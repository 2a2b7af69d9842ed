#pragma once
// The version and frame-rate label: the frame rate is measured over windows of half a second
// and the text of the same object rewritten every frame. Between the ends of its windows it lets
// the frame loop sleep: it then shows the rate at which frames really ran.
#include <string>

#include "core/ui/面板.h"

class 游戏信息 : public 面板 {
 public:
  std::string 版本;
  float 帧率 = 0;
  int count = 0;
  float deltaTime = 0;

 protected:
  void 开始() override;
  void Update() override;
};
