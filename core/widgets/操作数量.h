#pragma once
// The quantity dialog: how many units of a stack to use, between 0 and the stack's count. Buttons
// set the lowest or the highest quantity or step by one; the field takes a typed number, clamped.
// It starts at 1, or at 0 when the maximum is 0. Confirming a quantity above 0 (and within the
// maximum) hands it to the opener; every button closes or updates the
// dialog, and a tap on the backdrop closes it silently.
#include <functional>
#include <string>

#include "core/ui/面板.h"

namespace engine::ui {
class InputField;
}

class 操作数量 : public 面板 {
 public:
  static constexpr const char* 模板 = "预制体/数量面板";

  int 最低 = 0;
  int 最高 = 0;
  int 当前 = 0;

  void 初始化(std::function<void(int)> 确定, int 最高);
  void 点击(const std::string& 名称) override;
  // The field's change listener: the typed number clamped to [最低, 最高], 0 for anything else;
  // the field is rewritten with the result.
  void 输入框更新(const std::string& f);

  // What a typed text gives: a decimal integer (sign allowed) clamped to [最低, 最高]; 0 for any
  // other text, an empty one and a number beyond the int range included.
  static int 输入数量(const std::string& f, int 最低, int 最高);

 protected:
  void 开始() override;

 private:
  engine::ui::InputField& 输入框() const;
  void 显示();

  std::function<void(int)> 确定_;
  bool 已初始化_ = false;
};
