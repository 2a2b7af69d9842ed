#pragma once
// The notice on the title page that save files could not be read at start-up: the names they
// were set aside under and whether the slots came back from the backup (texts in 配置/存档提示).
#include <string>

#include "core/ui/面板.h"

class 存档提示 : public 面板 {
 public:
  static constexpr const char* 模板 = "预制体/存档提示";
  static constexpr const char* 文本 = "配置/存档提示";

  // Opens the notice on the pop-up layer when the last load set a file aside; nothing otherwise.
  static void 需要时打开();
  // The notice's text for the last load.
  static std::string 说明();
  void 点击(const std::string& 名称) override;

 protected:
  void 开始() override;
};
