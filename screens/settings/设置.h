#pragma once
// The settings panel: music and effects volumes, the newbie gift of the slot, the daily gift of
// the device with its countdown, gift codes, and the way back to the title page. Every click plays
// the button sound first and ends with a save.
#include <cstdint>
#include <string>
#include <vector>

#include "core/ui/面板.h"

class 设置 : public 面板 {
 public:
  static constexpr const char* 模板 = "预制体/设置";
  static constexpr const char* 文本配置 = "配置/界面";

  // True from 初始化 until the panel closes: the daily countdown runs only while it is.
  bool 进入设置页面 = false;

  void 初始化();
  void 更新音乐();
  void 更新音效();
  // Seconds between now and the next daily gift.
  std::int64_t 计算距离下次免费领取每日礼包时间() const;
  void 点击(const std::string& 名称) override;
  // Why a gift button is dimmed: claimed already.
  std::string 受阻原因(const std::string& 名称) override;
  void 领取礼包码();

 protected:
  void Update() override;

 private:
  static std::int64_t 现在();
  static void 提示(const std::vector<std::string>& 文本们);
  void 关闭设置();
  void 更新礼包按钮();
};
