/*
 * Shows the current character's attributes and spends points on them. 初始化 builds one row for each
 * name from 角色规则::属性展示名称, keeping the value texts by name and the add buttons in a list. After
 * that a purchase rewrites only its own row, the points text and the dimming of the buttons. 角色规则
 * decides whether a point can be spent; the panel shows the result, raises the events and saves.
 */
#include "screens/characters/玩家属性.h"

#include "ads/Ads.h"
#include "core/events/事件.h"
#include "core/events/事件名.h"
#include "core/方法.h"
#include "core/配置.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "screens/界面.h"
#include "world/saves/存档.h"
#include "world/属性表.h"
#include "world/玩家.h"
#include "world/角色规则.h"

void 玩家属性::初始化() {
  更新等级文本();
  更新强化点文本();
  初始化属性();
  界面::移到(*获取对象("属性介绍面板"), 隐藏位置);
}

void 玩家属性::更新等级文本() {
  if (const auto 角色 = wj()) 界面::设置文本(*获取对象("等级"), 角色规则::等级文本(*角色));
}

void 玩家属性::更新强化点文本() {
  if (const auto 角色 = wj()) 界面::设置文本(*获取对象("强化点"), 角色规则::强化点文本(*角色));
  更新加点按钮();
}

void 玩家属性::初始化属性() {
  // The two containers are emptied along with the rows they refer to, so a second call starts
  // afresh instead of collecting old buttons.
  方法::单例().清理(获取对象("属性列表"), 方法::清理子对象);
  属性文本.clear();
  加点按钮.clear();
  for (const auto& 名称 : 角色规则::属性展示名称()) {
    engine::GameObject* 行 = 界面::实例化(属性模板);
    if (!行) return;
    界面::放入(*行, *获取对象("属性列表"));
    engine::GameObject& 文本 = 界面::子对象(*行, "文本");
    属性文本[名称] = 文本.GetComponent<engine::ui::Text>();
    // The name is captured by copy, because the loop's reference is gone by the time of a tap.
    文本.GetComponent<engine::ui::Button>()->onClick().AddListener(
        *this, [this, 名称] { 显示介绍(名称); });
    auto* 加 = 界面::子对象(*行, "文本/按钮").GetComponent<engine::ui::Button>();
    加->onClick().AddListener(*this, [this, 名称] { 加点(名称); });
    说明受阻(*加, [] { return 配置::值(文本配置, "加点受阻_没有强化点"); });
    加点按钮.emplace_back(加);
    更新属性(名称);
  }
  更新加点按钮();
}

// Without a point to spend every add button is dimmed.
void 玩家属性::更新加点按钮() {
  const auto 角色 = wj();
  const bool 有点 = 角色 && 角色->可用强化点() > 0;
  for (const auto& 加 : 加点按钮) {
    if (加) 加->set_interactable(有点);
  }
}

void 玩家属性::更新属性(const std::string& s1) {
  const auto 角色 = wj();
  const auto 文本 = 属性文本.find(s1);
  if (!角色 || 文本 == 属性文本.end() || !文本->second) return;
  // A name for which the character has no field shows 0.
  const int* 值 = 角色规则::属性字段(*角色, s1);
  文本->second->set_text(s1 + "：" + std::to_string(值 ? *值 : 0));
}

void 玩家属性::显示介绍(const std::string& 名称) {
  界面::播放按钮音效();
  界面::设置文本(*获取对象("属性介绍文本"), 属性表::属性介绍排版(名称));
  界面::移到(*获取对象("属性介绍面板"), 显示位置);
}

// Each point bought is saved at once, so a quit right after keeps it.
void 玩家属性::加点(const std::string& 名称) {
  界面::播放按钮音效();
  const auto 角色 = wj();
  // A refused point changes nothing, so no event is raised and nothing is saved.
  if (!角色 || !角色规则::加点(*角色, 名称)) return;
  更新属性(名称);
  更新强化点文本();
  // A raised maximum shows on the main page's bar at once.
  if (名称 == "生命") 事件::单例().触发事件(事件名::更新生命UI);
  // The event names do not match the attribute names: 精力 refreshes 疲劳, 灵力 refreshes 饥饿 and 体力
  // refreshes 水分.
  if (名称 == "精力") 事件::单例().触发事件(事件名::更新疲劳UI);
  if (名称 == "灵力") 事件::单例().触发事件(事件名::更新饥饿UI);
  if (名称 == "体力") 事件::单例().触发事件(事件名::更新水分UI);
  存档::单例().保存存档();
}

void 玩家属性::点击(const std::string& 名称) {
  if (名称 == "关闭按钮") {
    界面::播放按钮音效();
    关闭();
  } else if (名称 == "属性介绍面板") {
    界面::播放按钮音效();
    界面::移到(*获取对象("属性介绍面板"), 隐藏位置);
  } else if (名称 == "分配点增加") {
    界面::播放按钮音效();
    // The character is looked up when the callback runs, not when the button is pressed.
    Ads::PlayAd(Ads::Callback("分配点增加", 绑定([this] {
                                if (const auto 角色 = wj()) 角色规则::点数广告奖励(*角色);
                                更新强化点文本();
                                存档::单例().保存存档();
                              })));
  }
}
