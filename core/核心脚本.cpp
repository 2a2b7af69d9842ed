/*
 * Ties the class names written in templates to the C++ component types that implement them, then
 * declares the named objects and components that three of the widgets need in their templates.
 * Both halves go into the engine's static registries, so a single call serves every template read
 * afterwards.
 */
#include "core/核心脚本.h"

#include "core/boot/分辨率显示.h"
#include "core/boot/初始化游戏.h"
#include "core/boot/检测报错.h"
#include "core/boot/游戏信息.h"
#include "core/widgets/图标移动.h"
#include "core/widgets/弹条.h"
#include "core/widgets/操作数量.h"
#include "core/widgets/确认框.h"
#include "engine/templates/script_registry.h"
#include "engine/templates/template_needs.h"

void 登记核心脚本() {
  // The string is what a template's class attribute is matched against, so renaming the C++ type
  // alone leaves templates working, while changing the string breaks those that use it.
  engine::ScriptRegistry::Register<弹条>("弹条");
  engine::ScriptRegistry::Register<操作数量>("操作数量");
  engine::ScriptRegistry::Register<确认框>("确认框");
  engine::ScriptRegistry::Register<图标移动>("图标移动");
  engine::ScriptRegistry::Register<初始化游戏>("初始化游戏");
  engine::ScriptRegistry::Register<游戏信息>("游戏信息");
  engine::ScriptRegistry::Register<分辨率显示>("分辨率显示");
  engine::ScriptRegistry::Register<检测报错>("检测报错");
  // What the widgets' code takes from their templates (checked when a template is read).
  engine::TemplateNeeds::Require(操作数量::模板, {{"", "操作数量"}, {"输入框", "InputField"}});
  engine::TemplateNeeds::Require(弹条::弹条模板, {{"文本", "Text"}});
  engine::TemplateNeeds::Require(确认框::模板, {{"", "确认框"},
                                                {"标题", "Text"},
                                                {"警告", "Text"},
                                                {"提示", "Text"},
                                                {"取消", "Button"},
                                                {"确定", "Button"},
                                                {"确定文本", "Text"}});
}
