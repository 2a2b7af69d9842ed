#include "core/核心脚本.h"

#include "core/boot/分辨率显示.h"
#include "core/boot/初始化游戏.h"
#include "core/boot/检测报错.h"
#include "core/boot/游戏信息.h"
#include "core/widgets/图标移动.h"
#include "core/widgets/弹条.h"
#include "core/widgets/操作数量.h"
#include "engine/templates/script_registry.h"
#include "engine/templates/template_needs.h"

void 登记核心脚本() {
  engine::ScriptRegistry::Register<弹条>("弹条");
  engine::ScriptRegistry::Register<操作数量>("操作数量");
  engine::ScriptRegistry::Register<图标移动>("图标移动");
  engine::ScriptRegistry::Register<初始化游戏>("初始化游戏");
  engine::ScriptRegistry::Register<游戏信息>("游戏信息");
  engine::ScriptRegistry::Register<分辨率显示>("分辨率显示");
  engine::ScriptRegistry::Register<检测报错>("检测报错");
  // What the widgets' code takes from their templates (checked when a template is read).
  engine::TemplateNeeds::Require(操作数量::模板, {{"", "操作数量"}, {"输入框", "InputField"}});
  engine::TemplateNeeds::Require(弹条::弹条模板, {{"文本", "Text"}});
}
