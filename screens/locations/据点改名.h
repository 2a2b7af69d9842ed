#pragma once
// The dialog that renames the location the player is inside.
#include <functional>
#include <memory>

#include "core/ui/面板.h"

struct 据点;

class 据点改名 : public 面板 {
 public:
  static constexpr const char* 模板 = "预制体/主页/据点改名";

  std::shared_ptr<据点> j;
  std::function<void()> p;  // called after a rename

  // Puts the location's name into the field.
  void 初始化(std::shared_ptr<据点> 地点, std::function<void()> 改后);
  // "确定" with a name typed renames; any button closes the dialog.
  void 点击(const std::string& 名称) override;
};
