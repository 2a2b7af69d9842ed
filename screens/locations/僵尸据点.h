#pragma once
// The card of a zombie horde, with or without a lord: fight it, or go past it.
#include "screens/locations/主页据点父.h"

class 僵尸据点 : public 主页据点父 {
 public:
  void 初始化(std::shared_ptr<据点> r) override;

 private:
  void 前往消灭(const std::shared_ptr<据点>& 尸潮);
  void 绕过(const std::shared_ptr<据点>& 尸潮);
};
