#pragma once
// The card of the home or a building: enter it, or delete it from the list.
#include "screens/locations/主页据点父.h"

class 建筑据点 : public 主页据点父 {
 public:
  void 初始化(std::shared_ptr<据点> r) override;

 private:
  void 前往探索(const std::shared_ptr<据点>& 地点);
  void 删除据点(const std::shared_ptr<据点>& 地点);
};
