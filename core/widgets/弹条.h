#pragma once
// The toast panel: its node, over the whole screen, holds the toasts on screen. Any code shows a
// toast by raising "弹条" with the text; the panel listens from its first frame for the whole run.
// A toast stands where it covers no title and no control of the screens as they are when it
// comes: the nearest such place to 360 units below the top, or below the toasts already shown.
// When the screens under them change (a dialog opens, a page is shown) so that a toast covers a
// title or control, the toasts shown take their places afresh.
#include <string>
#include <vector>

#include "core/ui/面板.h"

class 弹条 : public 面板 {
 public:
  static constexpr const char* 模板 = "预制体/弹条面板";
  // One toast, placed under the panel; its lifetime is a 弹条脚本.
  static constexpr const char* 弹条模板 = "预制体/弹条";
  // Canvas units: where the first toast would stand (its top below the top of the screen), the
  // gap below the toast before it, and the step of the search for a free place.
  static constexpr float 首条顶距 = 360;
  static constexpr float 间距 = 16;
  static constexpr float 搜索步长 = 10;

  // A new toast from the template, under this panel, showing str for about 2.5 seconds.
  void 创建弹条(const std::string& str);

 protected:
  监听表 事件监听() override;
  void Update() override;

 private:
  engine::ui::Rect 画面() const;
  float 比例() const;  // screen pixels per canvas unit
  // The titles and controls of the screens as they stand, laid out now, the toasts left out.
  std::vector<engine::ui::Rect> 要让开的();
  // Where any toast covers one of them, places every toast again, oldest first.
  void 让开();
  // Puts the toast 条 (already under the panel) in its place below the toasts before it.
  void 安放(engine::GameObject& 条);
  void 安放(engine::GameObject& 条, std::vector<engine::ui::Rect> 避开);
};
