/*
 * Ties the class names written in templates to their C++ types, then installs two callbacks and
 * the template needs. Each string has to equal the class name used in the templates, and a new
 * screen needs its line here before its template is loaded.
 */
#include "screens/界面脚本.h"

#include "core/ui/UI.h"
#include "engine/templates/script_registry.h"
#include "screens/backpack/背包.h"
#include "screens/characters/玩家属性.h"
#include "screens/characters/玩家弹窗.h"
#include "screens/hints/首次提示.h"
#include "screens/locations/主页据点.h"
#include "screens/locations/据点内页面.h"
#include "screens/locations/据点改名.h"
#include "screens/main/游戏主页.h"
#include "screens/settings/设置.h"
#include "screens/title/存档提示.h"
#include "screens/title/新建游戏.h"
#include "screens/title/选择存档.h"
#include "screens/title/首页.h"
#include "screens/trade/交易.h"
#include "screens/travel/地图脚本.h"
#include "screens/travel/远行页面.h"
#include "screens/模板需要.h"
#include "world/战斗入口.h"

void 登记界面脚本() {
  engine::ScriptRegistry::Register<首页>("首页");
  engine::ScriptRegistry::Register<选择存档>("选择存档");
  engine::ScriptRegistry::Register<新建游戏>("新建游戏");
  engine::ScriptRegistry::Register<游戏主页>("游戏主页");
  engine::ScriptRegistry::Register<主页据点>("主页据点");
  engine::ScriptRegistry::Register<背包>("背包");
  engine::ScriptRegistry::Register<交易>("交易");
  engine::ScriptRegistry::Register<玩家弹窗>("玩家弹窗");
  engine::ScriptRegistry::Register<玩家属性>("玩家属性");
  engine::ScriptRegistry::Register<据点内页面>("据点内页面");
  engine::ScriptRegistry::Register<据点改名>("据点改名");
  engine::ScriptRegistry::Register<地图脚本>("地图脚本");
  engine::ScriptRegistry::Register<远行页面>("远行页面");
  engine::ScriptRegistry::Register<设置>("设置");
  engine::ScriptRegistry::Register<存档提示>("存档提示");
  engine::ScriptRegistry::Register<首次提示>("首次提示");
  // Hands every panel's start hook to the first-visit hints, so 面板 needs no knowledge of them.
  面板::开始钩子 = &首次提示::到访;
  登记界面模板需要();
  // The battle's weapon and armour switch buttons open the backpack in its equipment mode.
  战斗入口::打开装备背包器 = [](engine::GameObject* 父级, const std::string& 模式) {
    UI::打开<背包>(背包::模板, 父级, 打开时机::立即(), [模式](背包& 页) { 页.初始化(模式); });
  };
}
