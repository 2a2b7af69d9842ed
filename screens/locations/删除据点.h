#pragma once
// The yes/no dialog of deleting a location card.
#include <functional>

#include "core/ui/面板.h"

class 删除据点 : public 面板 {
 public:
  static constexpr const char* 模板 = "预制体/删除据点";

  void 初始化(std::function<void()> 确定);
  void 点击(const std::string& 名称) override;

 private:
  std::function<void()> 确定_;
};
