#pragma once
// The horde met on the location list: its level and what ramming through with the vehicle would
// cost. "下车战斗" opens a horde battle; "撞过去" (allowed when the vehicle can bear the loss and
// no lord leads the horde) opens the victory panel of the ram.
#include <memory>
#include <string>

#include "core/ui/面板.h"

struct 据点;

class 遭遇尸潮 : public 面板 {
 public:
  static constexpr const char* 模板 = "预制体/遭遇尸潮";
  static constexpr const char* 文本配置 = "配置/界面";

  int 损失耐久 = 0;

  void 初始化(std::shared_ptr<据点> j);
  void 更新尸潮等级(const 据点& j);
  void 计算损失耐久(const 据点& j);
  void 点击(const std::string& 名称) override;
  // Why "撞过去" is dimmed: no vehicle, a lord, or too little durability.
  std::string 受阻原因(const std::string& 名称) override;

 private:
  std::shared_ptr<据点> j_;
};
