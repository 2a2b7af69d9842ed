#include "screens/模板需要.h"

#include <string>
#include <vector>

#include "core/widgets/图标移动.h"
#include "engine/templates/template_needs.h"
#include "screens/locations/主页据点.h"
#include "screens/locations/主页据点父.h"
#include "screens/locations/删除据点.h"
#include "screens/main/游戏主页.h"
#include "screens/settings/设置.h"
#include "screens/title/新建游戏.h"
#include "screens/title/选择存档.h"
#include "screens/title/首页.h"
#include "screens/travel/地图脚本.h"
#include "screens/travel/远行页面.h"

void 登记界面模板需要() {
  using engine::TemplateNeeds;
  TemplateNeeds::Require(首页::模板, {{"继续游戏", "Button"}, {"新建游戏", "Button"}});
  TemplateNeeds::Require(新建游戏::模板, {{"", "新建游戏"}});
  TemplateNeeds::Require(新建游戏::属性模板,
                         {{"文本", "Text"}, {"文本", "Button"}, {"文本/按钮", "Button"}});
  TemplateNeeds::Require(新建游戏::礼包模板, {{"", "Button"}, {"礼包文本", "Text"}});
  TemplateNeeds::Require(选择存档::模板, {{"", "选择存档"}});
  TemplateNeeds::Require(选择存档::存档模板,
                         {{"存档介绍", "Text"}, {"继续按钮", "Button"}, {"删档按钮", "Button"}});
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
                                          {"修理零件", "Text"}});
  TemplateNeeds::Require(
      主页据点::模板,
      {{"", "主页据点"}, {"探索度", "Text"}, {"探索1小时", "Button"}, {"探索10小时", "Button"}});
  TemplateNeeds::Require(主页据点::卡牌模板, {{"背景", "Image"},
                                              {"背景/标题", "Text"},
                                              {"背景/介绍/介绍文本", "Text"},
                                              {"背景/介绍/路程", ""},
                                              {"背景/介绍/路程/划掉小时", "Text"},
                                              {"背景/介绍/路程/当前小时", "Text"},
                                              {"按钮列表", ""}});
  TemplateNeeds::Require(主页据点父::按钮模板, {{"", "Button"}, {"文本", "Text"}});
  TemplateNeeds::Require(删除据点::模板, {{"", "删除据点"}});
  TemplateNeeds::Require(图标移动::模板, {{"数量文本", "Text"}});

  std::vector<engine::TemplateNeed> 地图需要{
      {"", "地图脚本"},     {"地图解锁", "Image"}, {"地图详情", ""},     {"地图名称", "Text"},
      {"划掉小时", "Text"}, {"当前小时", "Text"},  {"解锁文本", "Text"}, {"出发", "Button"},
      {"取消", "Button"},   {"关闭按钮", "Button"}};
  // One marker and one name for every map of the table, 0 to 7.
  for (int i = 0; i < 8; ++i) {
    const std::string 号 = std::to_string(i);
    地图需要.insert(地图需要.end(),
                    {{号, "Button"}, {号, "Image"}, {号, "CanvasGroup"}, {"Text" + 号, "Text"}});
  }
  TemplateNeeds::Require(地图脚本::模板, 地图需要);
  TemplateNeeds::Require(远行页面::模板, {{"", "远行页面"},
                                          {"远行路程", "Text"},
                                          {"休息1小时", "Button"},
                                          {"休息10小时", "Button"},
                                          {"前进1小时", "Button"},
                                          {"前进1小时", "CanvasGroup"},
                                          {"前进10小时", "Button"},
                                          {"前进10小时", "CanvasGroup"},
                                          {"油桶空投", "Button"},
                                          {"飞过去", "Button"}});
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
