#pragma once
// The rewarded break of the desktop build, standing in for a network's video: it covers the
// screen with a countdown and a close button. When the countdown runs out the break counts as
// watched (the service then reports the reward); the close button ends it at any time.
#include "core/ui/面板.h"
#include "engine/platform/desktop_advert_service.h"

class 广告插播 : public 面板 {
 public:
  static constexpr const char* 模板 = "预制体/广告插播";

  // Lets the service show its breaks over the pop-up layer.
  static void 接管(engine::DesktopAdvertService& 服务);

  void 初始化(engine::DesktopAdvertService::Break 插播);
  void 点击(const std::string& 名称) override;

 protected:
  void Update() override;

 private:
  void 显示倒计时();

  engine::DesktopAdvertService::Break 插播_;
  float 剩余_ = 0;
  bool 已看完_ = false;
};
