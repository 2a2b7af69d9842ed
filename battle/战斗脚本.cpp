/*
 * Ties the battle code to the engine and to the world layer. 登记战斗脚本 registers the script classes
 * by name, has 登记模板需要 declare which nodes and components the battle's templates rely on, then
 * fills the hooks through which world code opens battle panels. The openers are only stored here;
 * their templates, parents and arguments come into use when one is called.
 */
#include "battle/战斗脚本.h"

#include "battle/单位.h"
#include "battle/战斗.h"
#include "battle/战斗失败.h"
#include "battle/战斗胜利.h"
#include "battle/遭遇尸潮.h"
#include "core/ui/UI.h"
#include "data/资源.h"
#include "engine/templates/script_registry.h"
#include "engine/templates/template_needs.h"
#include "world/世界钩子.h"
#include "world/战斗入口.h"

namespace {
// Each entry pairs a node path inside a template with a component name. When the battle code
// starts or stops using a node, its list here has to change with it.
void 登记模板需要() {
  using engine::TemplateNeeds;
  std::vector<engine::TemplateNeed> 战斗需要{{"", "战斗"},
                                             {"敌人刷新点", ""},
                                             {"玩家刷新点", ""},
                                             {"战场容器", ""},
                                             {"敌人剩余", "Text"},
                                             {"暂停文本", "Text"},
                                             {"逃跑按钮", "Button"},
                                             {"暂停按钮", "Button"},
                                             {"武器切换按钮", "Button"},
                                             {"防具切换按钮", "Button"},
                                             {"判断战斗结果", "Button"}};
  for (const char* 名 : {"武器名称", "武器伤害", "武器伤害2", "武器耐久", "武器冷却", "防具名称",
                         "防具防御", "防具防御2", "防具耐久"})
    战斗需要.push_back({名, "Text"});
  // The count comes from 战斗, so raising it also demands more nodes: i = 0 asks for 敌人刷新点/敌人刷新点0,
  // and the last index is the count minus one.
  for (int i = 0; i < 战斗::敌人刷新点数; ++i)
    战斗需要.push_back({"敌人刷新点/敌人刷新点" + std::to_string(i), ""});
  for (int i = 0; i < 战斗::玩家刷新点数; ++i)
    战斗需要.push_back({"玩家刷新点/玩家刷新点" + std::to_string(i), ""});
  TemplateNeeds::Require(战斗::模板, 战斗需要);
  TemplateNeeds::Require(
      std::string(战斗::模板目录) + 战斗::单位模板名,
      {{"", "Text"}, {"", "BoxTrigger"}, {"冷却条", "Image"}, {"血条", "Image"}});
  TemplateNeeds::Require(单位::攻击文本模板, {{"", "Text"}, {"", "BoxTrigger"}});
  TemplateNeeds::Require(单位::受伤文本模板, {{"", "Text"}, {"", "CanvasGroup"}});
  TemplateNeeds::Require(单位::爆出道具模板, {{"", "Image"}, {"数量文本", "Text"}});
  TemplateNeeds::Require(战斗胜利::模板, {{"", "战斗胜利"},
                                          {"收获", "Text"},
                                          {"说明", "Text"},
                                          {"领取", "Button"},
                                          {"双倍领取", "Button"}});
  TemplateNeeds::Require(战斗失败::模板, {{"", "战斗失败"},
                                          {"标题", "Text"},
                                          {"说明", "Text"},
                                          {"失败按钮文本", "Text"},
                                          {"倒计时", "Text"},
                                          {"满血复活", "Button"},
                                          {"删档重开", "Button"}});
  TemplateNeeds::Require(遭遇尸潮::模板, {{"", "遭遇尸潮"},
                                          {"尸潮名称", "Text"},
                                          {"战斗消耗", "Text"},
                                          {"下车战斗", "Button"},
                                          {"撞过去", "Button"}});
}
}  // namespace

void 登记战斗脚本() {
  // The need lists above use these same names as component names, so a rename must be made in both
  // places.
  engine::ScriptRegistry::Register<战斗>("战斗");
  engine::ScriptRegistry::Register<战斗胜利>("战斗胜利");
  engine::ScriptRegistry::Register<战斗失败>("战斗失败");
  engine::ScriptRegistry::Register<遭遇尸潮>("遭遇尸潮");
  登记模板需要();
  世界钩子::打开失败面板 = 战斗失败::打开失败面板;
  // 类型 is captured by value because 初始化 runs from a callback that may outlive this call. The
  // parent is looked up at each opening, so it need not exist at registration.
  战斗入口::打开战斗器 = [](int 类型) {
    UI::打开<战斗>(战斗::模板, 资源::单例().战斗父级.get(), 打开时机::加载后(),
                   [类型](战斗& 战) { 战.初始化(类型); });
  };
  // The captured shared_ptr keeps the horde alive until 初始化 has taken it over.
  战斗入口::打开遭遇尸潮器 = [](std::shared_ptr<据点> 尸潮) {
    UI::打开<遭遇尸潮>(遭遇尸潮::模板, 资源::单例().顶级父级.get(), 打开时机::加载后(),
                       [尸潮](遭遇尸潮& 页) { 页.初始化(尸潮); });
  };
}
