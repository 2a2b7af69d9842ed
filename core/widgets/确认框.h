#pragma once
// The one confirmation dialog of the game: before an action that cannot be undone it names what
// the player loses and waits for an answer. It is modal: it opens over every screen on the top
// dialog layer, and its backdrop takes every tap outside the box and does nothing with it. "取消"
// closes it and changes nothing; "确定" runs the action once, then closes it. The texts of each
// kind of action are in 配置/确认; a kind may add a warning line for what matters most (the home).
#include <functional>
#include <string>
#include <vector>

#include "core/ui/面板.h"

// What the dialog says.
struct 确认内容 {
  std::string 标题;
  std::string 警告;  // shown in the warning colour above the rest; empty for none
  std::string 提示;  // what is lost
  std::string 确定;  // the confirm button's label
};

class 确认框 : public 面板 {
 public:
  static constexpr const char* 模板 = "预制体/确认框";
  static constexpr const char* 文本 = "配置/确认";

  // The texts of a kind of action: the items "<种类>.标题", "<种类>.警告", "<种类>.提示" and
  // "<种类>.确定" of 配置/确认, with {0}, {1}, ... filled from 值. The label is "确定" when the
  // kind names none.
  static 确认内容 文案(const std::string& 种类, const std::vector<std::string>& 值 = {});
  // Opens the dialog with 内容 over every screen; 确定 runs when the player confirms. Returns
  // the dialog, or null when the game ships no template (then nothing happens at all).
  static 确认框* 打开(确认内容 内容, std::function<void()> 确定);

  void 初始化(确认内容 内容, std::function<void()> 确定);
  void 点击(const std::string& 名称) override;

 private:
  std::function<void()> 确定_;
};
