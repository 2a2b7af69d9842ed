#pragma once
// The toast panel: its node holds the toasts on screen, stacked by its layout. Any code shows a
// toast by raising "弹条" with the text; the panel listens from its first frame for the whole run.
#include <string>

#include "core/ui/面板.h"

class 弹条 : public 面板 {
 public:
  static constexpr const char* 模板 = "预制体/弹条面板";
  // One toast, placed under the panel; its lifetime is a 弹条脚本.
  static constexpr const char* 弹条模板 = "预制体/弹条";

  // A new toast from the template, under this panel, showing str for about 2.5 seconds.
  void 创建弹条(const std::string& str);

 protected:
  监听表 事件监听() override;
};
