#pragma once
// The title page: loads every table and the save file when it starts, offers a new game or a
// saved one, and is where the game comes back to ("回首页") from the settings or a final defeat.
#include <string>

#include "core/ui/面板.h"

class 首页 : public 面板 {
 public:
  static constexpr const char* 模板 = "预制体/首页";
  static constexpr const char* 文本配置 = "配置/界面";

  // Clears the screens opened beside it, plays the title music and shows itself on top.
  void 初始化();
  // Full opacity on "继续游戏" while a slot exists, faint otherwise; also run when the save list
  // closes, since it may have deleted the last slot. Without the tables and the save data both
  // buttons are faint and cannot be pressed.
  void 更新继续游戏();
  // The tables and the save data were read; false when start-up stopped on a content error.
  bool 数据可用 = false;
  void 点击(const std::string& 名称) override;
  // Why "继续游戏" is dimmed: no slot yet.
  std::string 受阻原因(const std::string& 名称) override;

 protected:
  监听表 事件监听() override;
  void 开始() override;
};
