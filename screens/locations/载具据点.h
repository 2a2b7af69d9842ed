#pragma once
// The card of a vehicle standing on the map: swap it with the one driven, or dismantle it into
// repair parts.
#include "screens/locations/主页据点父.h"

class 载具据点 : public 主页据点父 {
 public:
  void 初始化(std::shared_ptr<据点> r) override;

 private:
  // Each asks first (确认框), naming what is lost; the action runs on confirm.
  void 替换(const std::shared_ptr<据点>& 车位);
  void 分解(const std::shared_ptr<据点>& 车位);
  void 换上(const std::shared_ptr<据点>& 车位);
  void 拆掉(const std::shared_ptr<据点>& 车位);
};
