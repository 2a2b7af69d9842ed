/*
 * Puts two behaviour classes into the script registry, each under its own class name.
 */
#include "ads/广告脚本.h"

#include "ads/广告插播.h"
#include "ads/广告次数显示.h"
#include "engine/templates/script_registry.h"

void 登记广告脚本() {
  engine::ScriptRegistry::Register<广告次数显示>("广告次数显示");
  engine::ScriptRegistry::Register<广告插播>("广告插播");
}
