#include "screens/界面脚本.h"

#include "engine/templates/script_registry.h"
#include "screens/locations/主页据点.h"
#include "screens/locations/删除据点.h"
#include "screens/main/游戏主页.h"
#include "screens/settings/设置.h"
#include "screens/title/存档提示.h"
#include "screens/title/新建游戏.h"
#include "screens/title/选择存档.h"
#include "screens/title/首页.h"
#include "screens/travel/地图脚本.h"
#include "screens/travel/远行页面.h"
#include "screens/模板需要.h"

void 登记界面脚本() {
  engine::ScriptRegistry::Register<首页>("首页");
  engine::ScriptRegistry::Register<选择存档>("选择存档");
  engine::ScriptRegistry::Register<新建游戏>("新建游戏");
  engine::ScriptRegistry::Register<游戏主页>("游戏主页");
  engine::ScriptRegistry::Register<主页据点>("主页据点");
  engine::ScriptRegistry::Register<删除据点>("删除据点");
  engine::ScriptRegistry::Register<地图脚本>("地图脚本");
  engine::ScriptRegistry::Register<远行页面>("远行页面");
  engine::ScriptRegistry::Register<设置>("设置");
  engine::ScriptRegistry::Register<存档提示>("存档提示");
  登记界面模板需要();
}
