/*
 * Edits the name in the location record shared with the caller: "确定" with a non-empty field writes
 * it and then calls p, which therefore sees the new name.
 */
#include "screens/locations/据点改名.h"

#include "engine/ui/input_field.h"
#include "screens/界面.h"
#include "world/据点.h"

void 据点改名::初始化(std::shared_ptr<据点> 地点, std::function<void()> 改后) {
  j = std::move(地点);
  p = std::move(改后);
  if (j) 获取组件<engine::ui::InputField>("输入框")->set_text(j->名称);
}

void 据点改名::点击(const std::string& 名称) {
  界面::播放按钮音效();
  const std::string 新名 = 获取组件<engine::ui::InputField>("输入框")->text();
  if (名称 == "确定" && !新名.empty() && j) {
    j->名称 = 新名;
    if (p) p();
  }
  关闭();
}
