/*
 * Declares, template by template, the elements the screens look up and the component each must
 * carry. An entry pairs an element's name or path with a component name, and an element needing
 * two components is entered twice. A slash leads to a child, so "背景/标题" is 标题 below 背景. The names
 * are plain strings repeated in the screens' own lookups and in their 点击, so the compiler will not
 * notice when one side is renamed. 登记界面脚本 calls this after registering the script classes.
 */
#include "screens/模板需要.h"

#include <string>
#include <vector>

#include "core/widgets/图标移动.h"
#include "engine/templates/template_needs.h"
#include "screens/backpack/背包.h"
#include "screens/characters/玩家属性.h"
#include "screens/characters/玩家弹窗.h"
#include "screens/locations/主页据点.h"
#include "screens/locations/主页据点父.h"
#include "screens/locations/据点内页面.h"
#include "screens/locations/据点改名.h"
#include "screens/main/游戏主页.h"
#include "screens/settings/设置.h"
#include "screens/title/新建游戏.h"
#include "screens/title/选择存档.h"
#include "screens/title/首页.h"
#include "screens/trade/交易.h"
#include "screens/travel/地图脚本.h"
#include "screens/travel/远行页面.h"

void 登记界面模板需要() {
  using engine::TemplateNeeds;
  TemplateNeeds::Require(首页::模板, {{"继续游戏", "Button"}, {"新建游戏", "Button"}});
  // The component named here is a script class, spelt as in 登记界面脚本; the two strings have to stay
  // equal.
  TemplateNeeds::Require(新建游戏::模板, {{"", "新建游戏"}});
  // 文本 is entered twice because the one object carries both a Text and a Button, with a further
  // Button, 按钮, as its child. 玩家属性::属性模板 below asks for the same three, so a change to the shared
  // layout concerns both.
  TemplateNeeds::Require(新建游戏::属性模板,
                         {{"文本", "Text"}, {"文本", "Button"}, {"文本/按钮", "Button"}});
  TemplateNeeds::Require(新建游戏::礼包模板, {{"", "Button"}, {"礼包文本", "Text"}});
  TemplateNeeds::Require(选择存档::模板, {{"", "选择存档"}});
  TemplateNeeds::Require(选择存档::存档模板,
                         {{"存档介绍", "Text"}, {"继续按钮", "Button"}, {"删档按钮", "Button"}});
  // Life, fatigue, hunger and water each need a pair, an Image for the bar and a Text for the
  // figure. A new gauge needs both entries.
  TemplateNeeds::Require(游戏主页::模板, {{"", "游戏主页"},
                                          {"生存时间", "Text"},
                                          {"生命条", "Image"},
                                          {"生命文本", "Text"},
                                          {"疲劳条", "Image"},
                                          {"疲劳文本", "Text"},
                                          {"饥饿条", "Image"},
                                          {"饥饿文本", "Text"},
                                          {"水分条", "Image"},
                                          {"水分文本", "Text"},
                                          {"声望", "Text"},
                                          {"载具文本", "Text"},
                                          {"修理按钮", "Button"},
                                          {"修理零件", "Text"}});
  TemplateNeeds::Require(
      主页据点::模板,
      {{"", "主页据点"}, {"探索度", "Text"}, {"探索1小时", "Button"}, {"探索10小时", "Button"}});
  // The two travel times sit three levels down, under 背景/介绍/路程, while 按钮列表 stands beside 背景 and
  // not inside it. The cards of 据点内页面 differ on that last point, so the two card templates cannot
  // be swapped.
  TemplateNeeds::Require(主页据点::卡牌模板, {{"背景", "Image"},
                                              {"背景/标题", "Text"},
                                              {"背景/介绍/介绍文本", "Text"},
                                              {"背景/介绍/路程", ""},
                                              {"背景/介绍/路程/划掉小时", "Text"},
                                              {"背景/介绍/路程/当前小时", "Text"},
                                              {"按钮列表", ""},
                                              {"新标记/文本", "Text"}});
  // Only the button's template is declared for 主页据点父; the class itself is not among those
  // registered in 登记界面脚本.
  TemplateNeeds::Require(主页据点父::按钮模板, {{"", "Button"}, {"文本", "Text"}});
  TemplateNeeds::Require(图标移动::模板, {{"数量文本", "Text"}});
  // The tabs "0" to "4" are Toggles here, whereas the numbered tabs of the trade panel are
  // Buttons; a template copied from one to the other would fail this check.
  TemplateNeeds::Require(背包::模板, {{"", "背包"},
                                      {"0", "Toggle"},
                                      {"1", "Toggle"},
                                      {"2", "Toggle"},
                                      {"3", "Toggle"},
                                      {"4", "Toggle"},
                                      {"物品列表", ""},
                                      {"道具介绍文本", "Text"},
                                      {"载重", "Text"},
                                      {"丢弃", "Button"},
                                      {"丢弃文本", "Text"},
                                      {"使用文本", "Text"},
                                      {"关闭按钮", "Button"},
                                      {"批量丢弃", "Button"},
                                      {"使用", "Button"},
                                      {"批量使用", "Button"}});
  TemplateNeeds::Require(
      背包::物品模板,
      {{"", "Button"}, {"", "Image"}, {"图标", "Image"}, {"数量", "Text"}, {"已装备文本", "Text"}});
  // Ten numbered Buttons, "0" to "9", serve this one panel. The list and the trade box are
  // declared once for each side, npc and 玩家, so a change to one side's layout usually has its
  // twin.
  TemplateNeeds::Require(
      交易::模板,
      {{"", "交易"},       {"0", "Button"},     {"1", "Button"},      {"2", "Button"},
       {"3", "Button"},    {"4", "Button"},     {"5", "Button"},      {"6", "Button"},
       {"7", "Button"},    {"8", "Button"},     {"9", "Button"},      {"返回", "Button"},
       {"交易", "Button"}, {"npc物品列表", ""}, {"玩家物品列表", ""}, {"npc交易框", ""},
       {"玩家交易框", ""}, {"npc属性", "Text"}, {"npc对话", "Text"},  {"npc好感", "Text"},
       {"价值", "Text"}});
  TemplateNeeds::Require(交易::物品模板, {{"", "Button"}, {"图标", "Image"}, {"数量", "Text"}});
  TemplateNeeds::Require(
      玩家弹窗::模板,
      {{"", "玩家弹窗"}, {"角色列表", ""}, {"关闭按钮", "Button"}, {"好感增加广告", "Button"}});
  TemplateNeeds::Require(
      玩家弹窗::卡牌模板,
      {{"背景", "Image"}, {"背景/标题", "Text"}, {"背景/文本", "Text"}, {"背景/按钮列表", ""}});
  TemplateNeeds::Require(玩家弹窗::按钮模板,
                         {{"", "Button"}, {"按钮文本", "Text"}, {"喜好", "Text"}});
  // Same needs as 按钮模板 above, but declared separately because it is a template of its own and is
  // checked by its own path.
  TemplateNeeds::Require(玩家弹窗::离队模板,
                         {{"", "Button"}, {"按钮文本", "Text"}, {"喜好", "Text"}});
  TemplateNeeds::Require(玩家属性::模板, {{"", "玩家属性"},
                                          {"属性列表", ""},
                                          {"等级", "Text"},
                                          {"强化点", "Text"},
                                          {"属性介绍面板", "Button"},
                                          {"属性介绍文本", "Text"},
                                          {"关闭按钮", "Button"},
                                          {"分配点增加", "Button"}});
  TemplateNeeds::Require(玩家属性::属性模板,
                         {{"文本", "Text"}, {"文本", "Button"}, {"文本/按钮", "Button"}});
  TemplateNeeds::Require(据点内页面::模板, {{"", "据点内页面"},
                                            {"探索度", "Text"},
                                            {"据点列表", ""},
                                            {"返回据点", "Button"},
                                            {"去往下层", "Button"},
                                            {"去往上层", "Button"},
                                            {"改名", "Button"},
                                            {"厨房", ""},
                                            {"厨房/增益1", "Text"},
                                            {"厨房/增益2", "Text"},
                                            {"厨房/厨艺成品概率展示", ""},
                                            {"厨房/关闭厨房", "Button"}});
  // Here 按钮列表 lies inside 背景, unlike in the cards of 主页据点.
  TemplateNeeds::Require(据点内页面::卡牌模板, {{"背景", "Image"},
                                                {"背景/标题", "Text"},
                                                {"背景/介绍/介绍文本", "Text"},
                                                {"背景/按钮列表", ""}});
  // The caption of 烹饪按钮 is a child of that button, so its path passes through it, while 烹饪十次
  // declares no caption.
  TemplateNeeds::Require(据点内页面::套餐模板, {{"背景", "Image"},
                                                {"背景/材料价值提醒", "Text"},
                                                {"背景/成品概率", "Text"},
                                                {"背景/烹饪按钮", "Button"},
                                                {"背景/烹饪按钮/按钮文本", "Text"},
                                                {"背景/烹饪十次", "Button"}});
  TemplateNeeds::Require(据点改名::模板,
                         {{"", "据点改名"}, {"输入框", "InputField"}, {"确定", "Button"}});

  // Gathered in a vector, since the marker entries are generated below; these ten are the panel's
  // fixed elements.
  std::vector<engine::TemplateNeed> 地图需要{
      {"", "地图脚本"},     {"地图解锁", "Image"}, {"地图详情", ""},     {"地图名称", "Text"},
      {"划掉小时", "Text"}, {"当前小时", "Text"},  {"解锁文本", "Text"}, {"出发", "Button"},
      {"取消", "Button"},   {"关闭按钮", "Button"}};
  // One marker and one name for every map of the table, 0 to 7.
  for (int i = 0; i < 8; ++i) {
    const std::string 号 = std::to_string(i);
    // For 3 this adds Button, Image and CanvasGroup on "3" and a Text on "Text3", the four that
    // 更新地图UI fetches for each map. Eight rounds add 32 entries to the ten above, 42 in all. 更新地图UI
    // walks the whole map table, so a ninth map needs a higher bound here as well as its marker in
    // the template.
    地图需要.insert(地图需要.end(),
                    {{号, "Button"}, {号, "Image"}, {号, "CanvasGroup"}, {"Text" + 号, "Text"}});
  }
  TemplateNeeds::Require(地图脚本::模板, 地图需要);
  // The six Buttons are the six names 点击 compares against. The two advance buttons also need a
  // CanvasGroup, because 判断玩家油量 fades them as well as disabling them.
  TemplateNeeds::Require(远行页面::模板, {{"", "远行页面"},
                                          {"远行路程", "Text"},
                                          {"已行", "Image"},
                                          {"当前位置", "Image"},
                                          {"休息1小时", "Button"},
                                          {"休息10小时", "Button"},
                                          {"前进1小时", "Button"},
                                          {"前进1小时", "CanvasGroup"},
                                          {"前进10小时", "Button"},
                                          {"前进10小时", "CanvasGroup"},
                                          {"油桶空投", "Button"},
                                          {"飞过去", "Button"}});
  // "01", "02", "11" and "12" are names compared as text, so a leading zero counts.
  TemplateNeeds::Require(设置::模板, {{"", "设置"},
                                      {"音乐", "Text"},
                                      {"音效", "Text"},
                                      {"每日倒计时", "Text"},
                                      {"礼包码输入框", "InputField"},
                                      {"01", "Button"},
                                      {"02", "Button"},
                                      {"11", "Button"},
                                      {"12", "Button"},
                                      {"领取礼包码按钮", "Button"},
                                      {"新手礼包", "Button"},
                                      {"每日礼包", "Button"},
                                      {"关闭按钮", "Button"},
                                      {"返回主页面", "Button"}});
}
