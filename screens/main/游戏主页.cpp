/*
 * Drives the main page: it draws the readouts from the current character, fills the scene area
 * with one sub-page and turns button names into actions. 初始化 draws everything once; afterwards the
 * subscribed events run the same 更新 methods, which read the character afresh and do nothing while
 * there is none. 更新载具UI also stores the repair count that 修理 later uses, so the two depend on each
 * other. Presses end with a save.
 */
#include "screens/main/游戏主页.h"

#include <algorithm>

#include "core/events/事件.h"
#include "core/events/事件名.h"
#include "core/ui/UI.h"
#include "core/widgets/图标移动.h"
#include "core/方法.h"
#include "core/音效.h"
#include "data/资源.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/locations/主页据点.h"
#include "screens/settings/设置.h"
#include "screens/travel/地图脚本.h"
#include "screens/travel/远行页面.h"
#include "screens/待建模板.h"
#include "screens/界面.h"
#include "world/saves/存档.h"
#include "world/saves/深拷贝.h"
#include "world/世界钩子.h"
#include "world/数字文本.h"
#include "world/玩家.h"
#include "world/玩家状态值.h"
#include "world/载具规则.h"

namespace {

// Both placeholders must be in the format: find would otherwise give npos and replace would throw
// std::out_of_range. "生命：{0}/{1}" with 30 and 100 becomes "生命：30/100".
std::string 替换(std::string 格式, int 甲, int 乙) {
  格式.replace(格式.find("{0}"), 3, std::to_string(甲));
  格式.replace(格式.find("{1}"), 3, std::to_string(乙));
  return 格式;
}

}  // namespace

监听表 游戏主页::事件监听() {
  return {{事件名::更新声望UI, 监听(this, &游戏主页::更新声望UI)},
          {事件名::更新时间UI, 监听(this, &游戏主页::更新生存时间UI)},
          {事件名::更新生命UI, 监听(this, &游戏主页::更新生命UI)},
          {事件名::更新疲劳UI, 监听(this, &游戏主页::更新疲劳UI)},
          {事件名::更新饥饿UI, 监听(this, &游戏主页::更新饥饿UI)},
          {事件名::更新水分UI, 监听(this, &游戏主页::更新水分UI)},
          {事件名::更新载具UI, 监听(this, &游戏主页::更新载具UI)},
          {事件名::更换载具, 监听(this, &游戏主页::更换载具)},
          {事件名::生成道具图标, 监听(this, &游戏主页::创建道具)}};
}

void 游戏主页::开始() {
  auto& 共享 = 资源::单例();
  共享.z = this;
  共享.战斗父级 = 获取对象("战斗");
  共享.背包父级 = 获取对象("背包");
  共享.场景父级 = 获取对象("场景");
  共享.顶级父级 = g->parent();
}

void 游戏主页::初始化(int 地图状态) {
  const auto 角色 = wj();
  if (!角色) return;
  const bool 远行中 = 角色->远行中;
  更新生存时间UI();
  更新生命UI();
  更新疲劳UI();
  更新饥饿UI();
  更新水分UI();
  更新载具UI();
  更新声望UI();
  // The character's own travelling flag wins over the state passed in, so a caller handing over
  // 在地图上 still gets the travel page for a character on the road.
  初始化场景元素(远行中 ? 地图状态值::远行中 : 地图状态);
  if (角色->生命() > 0 || 资源::单例().失败) return;
  // A fallen character loaded: the defeat panel opens over this page once it has started.
  资源::单例().失败 = true;
  // The flag is raised before the hook runs, so another 初始化 while it is still set returns above
  // and does not report the defeat twice.
  世界钩子::失败();
}

// Picks one of three outcomes: the travel page with its music, a location page, or nothing for a
// state that is neither travelling nor on the map. On the map, 主页类型 decides between the location
// list, which has to be initialised once its page exists, and the inside panel, which gets no
// further setup here.
void 游戏主页::初始化场景元素(int 地图状态) {
  if (地图状态 == 地图状态值::远行中) {
    音效::单例().播放背景音乐("游戏配乐/远行页面背景音乐");
    UI::打开<远行页面>(远行页面::模板, 获取对象("场景"), 打开时机::立即(),
                       [](远行页面& 页) { 页.初始化(); });
    return;
  }
  if (地图状态 != 地图状态值::在地图上) return;
  if (wj()->主页类型 != 主页类型值::据点列表) {
    加载场景(待建模板::据点内面板, [](engine::GameObject*) {});
  } else {
    加载场景(主页据点::模板, [](engine::GameObject* 页面) {
      if (auto* 列表 = 页面->GetComponent<主页据点>()) 列表->初始化();
    });
  }
}

void 游戏主页::加载场景(const std::string& str, const std::function<void(engine::GameObject*)>& p) {
  // The callback holds p by reference, so it has to run before this method returns. That goes with
  // opening at 立即; a later opening time would need p captured by value.
  UI::打开(
      str, 获取对象("场景"), 打开时机::立即(),
      [&p](engine::GameObject& 页面) {
        if (p) p(&页面);
      },
      放置::留边(场景边距));
}

void 游戏主页::点击(const std::string& 名称) {
  界面::播放按钮音效();
  if (名称 == "设置") {
    UI::打开<设置>(设置::模板, g->parent(), 打开时机::立即(), [](设置& 页) { 页.初始化(); });
  } else if (名称 == "角色") {
    打开面板(待建模板::玩家弹窗);
  } else if (名称 == "背包") {
    打开面板(待建模板::背包);
  } else if (名称 == "地图") {
    UI::打开<地图脚本>(地图脚本::模板, g->parent(), 打开时机::立即(),
                       [](地图脚本& 页) { 页.初始化(); });
  } else if (名称 == "修理按钮") {
    修理();
  }
  // Reached by each branch and also by a name that matched none, so a repair is saved in the same
  // press that made it.
  存档::单例().保存存档();
}

// A panel over the whole page; one whose template the game does not ship opens nothing.
void 游戏主页::打开面板(const std::string& 模板) {
  UI::打开(模板, g->parent(), 打开时机::立即());
}

// Passes on the count that 更新载具UI last stored, so the number used is the one on display. The
// redraw afterwards renews the durability text and the count for the next press.
void 游戏主页::修理() {
  const auto 角色 = wj();
  if (!角色) return;
  载具规则::修理(*角色, 修理零件需要数量);
  更新载具UI();
}

void 游戏主页::更新条(const char* 条, const char* 文本, const char* 格式, int 值, int 上限) {
  // The inner max keeps the upper bound from falling below 0, since std::clamp is undefined when
  // its bounds are reversed. With a limit of 100, a value of 130 shows as 100/100 with a full bar
  // and -5 as 0/100; a limit of 0 gives an empty bar without dividing by zero.
  const int 夹后 = std::clamp(值, 0, std::max(上限, 0));
  获取组件<engine::ui::Image>(条)->set_fillAmount(
      上限 > 0 ? static_cast<float>(夹后) / static_cast<float>(上限) : 0.0f);
  获取组件<engine::ui::Text>(文本)->set_text(替换(格式, 夹后, 上限));
}

void 游戏主页::更新生存时间UI() {
  if (const auto 角色 = wj())
    获取组件<engine::ui::Text>("生存时间")->set_text("修炼时间\n" + 角色->时间文本());
}

void 游戏主页::更新生命UI() {
  if (const auto 角色 = wj())
    更新条("生命条", "生命文本", "生命：{0}/{1}", 角色->_生命, 角色->生命上限);
}

void 游戏主页::更新疲劳UI() {
  if (const auto 角色 = wj())
    更新条("疲劳条", "疲劳文本", "精力：{0}/{1}", 角色->_疲劳, 角色->疲劳上限);
}

void 游戏主页::更新饥饿UI() {
  if (const auto 角色 = wj())
    更新条("饥饿条", "饥饿文本", "灵力：{0}/{1}", 角色->_饥饿, 角色->饥饿上限);
}

void 游戏主页::更新水分UI() {
  if (const auto 角色 = wj())
    更新条("水分条", "水分文本", "体力：{0}/{1}", 角色->_水分, 角色->水分上限);
}

void 游戏主页::更新声望UI() {
  if (const auto 角色 = wj())
    获取组件<engine::ui::Text>("声望")->set_text("正邪：" + std::to_string(角色->声望));
}

void 游戏主页::更新载具UI() {
  const auto 角色 = wj();
  if (!角色) return;
  auto* 修理按钮 = 获取对象("修理按钮");
  auto* 载具文本 = 获取组件<engine::ui::Text>("载具文本");
  // Everything below dereferences the vehicle, so a character without one gets a hidden repair
  // button and an empty text, and the method ends here.
  if (!角色->载具) {
    修理按钮->SetActive(false);
    载具文本->set_text("");
    return;
  }
  const 道具& 车 = *角色->载具;
  修理按钮->SetActive(true);
  载具文本->set_text(车.名字 + "　速度：" + 数字文本::小数(载具规则::速度(*角色)) + "　战力：" +
                     std::to_string(车.撞击) + "\n" + "耐久：" + std::to_string(车.耐久) + "/" +
                     std::to_string(车.耐久上限) + "\n" + "空间：" +
                     std::to_string(角色->当前载重()) + "/" + std::to_string(角色->背包载重上限()) +
                     "\n" + "消耗：" + std::to_string(车.油耗) + "/月");
  修理零件需要数量 = 载具规则::修理所需零件(*角色);
  获取组件<engine::ui::Text>("修理零件")->set_text(std::to_string(修理零件需要数量) + "器魂");
}

void 游戏主页::更换载具(std::shared_ptr<道具> 车, std::shared_ptr<据点> 让出) {
  const auto 角色 = wj();
  if (!角色 || !车) return;
  载具规则::换上(*角色, 车, 让出);
  更新载具UI();
  // The event is fired after the swap, so a list that redraws on it finds the new state. It is
  // skipped when the location list is not the sub-page in use.
  if (角色->主页类型 == 主页类型值::据点列表) 事件::单例().触发事件(事件名::更新据点列表);
}

void 游戏主页::创建道具(std::shared_ptr<道具> d, engine::GameObject* ot, int v) {
  if (!ot || !d) return;
  // The count is shown just for v equal to 1: a stack of 3 then flies with "*3", and for other
  // values the icon flies without text.
  图标移动::飞向背包(d->索引, *ot, *获取对象("背包"), v == 1 ? "*" + std::to_string(d->数量) : "");
}
