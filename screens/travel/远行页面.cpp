/*
 * Shows the journey held in the player's state and changes it through rests, advances and two
 * adverts. An advance goes from 点击 through 前进 to 判断远行结束, which either redraws the page or hands
 * over to 远行结束; the instant arrival joins at that last step. 远行结束 does not save, so whoever leads
 * to it has to.
 */
#include "screens/travel/远行页面.h"

#include "ads/Ads.h"
#include "core/events/事件.h"
#include "core/events/事件名.h"
#include "core/ui/UI.h"
#include "core/配置.h"
#include "data/资源.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "screens/locations/主页据点.h"
#include "screens/main/游戏主页.h"
#include "screens/界面.h"
#include "world/saves/存档.h"
#include "world/玩家.h"
#include "world/远行.h"

namespace {
constexpr float 不能前进透明度 = 0.2f;
}  // namespace

void 远行页面::初始化() {
  更新远行UI();
  判断玩家油量();
}

void 远行页面::更新远行UI() {
  const auto 角色 = wj();
  if (!角色 || !角色->所在地图) return;
  获取组件<engine::ui::Text>("远行路程")
      ->set_text("剩余路程：" + std::to_string(角色->所在地图->剩余路程) + "月");
  // The line between the two maps fills up to where the vehicle is.
  const float 进度 = 远行::路途进度(*角色);
  // With 进度 at 0.25 the bar's right anchor sits at a quarter of its parent's width, and the
  // vehicle's two anchors meet at that same point, halfway up.
  engine::ui::RectTransform::Of(*获取对象("已行")).set_anchorMax({进度, 1});
  engine::ui::RectTransform::Of(*获取对象("当前位置")).set_anchors({进度, 0.5f}, {进度, 0.5f});
}

void 远行页面::判断玩家油量() {
  const auto 角色 = wj();
  if (!角色) return;
  const bool 可以 = 远行::可以前进(*角色);
  for (const char* 名称 : {"前进1小时", "前进10小时"}) {
    获取组件<engine::ui::Button>(名称)->set_interactable(可以);
    获取组件<engine::ui::CanvasGroup>(名称)->set_alpha(可以 ? 1.0f : 不能前进透明度);
  }
}

std::string 远行页面::受阻原因(const std::string& 名称) {
  const auto 角色 = wj();
  if ((名称 != "前进1小时" && 名称 != "前进10小时") || !角色 || 远行::可以前进(*角色)) return {};
  return 配置::值(文本配置, "前进受阻_没有燃料");
}

void 远行页面::点击(const std::string& 名称) {
  界面::播放按钮音效();
  const auto 角色 = wj();
  // 前进 uses the player without a null check of its own and depends on this one.
  if (!角色) return;
  if (名称 == "休息1小时") {
    远行::休息(*角色, 1);
  } else if (名称 == "休息10小时") {
    远行::休息(*角色, 10);
  } else if (名称 == "前进1小时") {
    前进(1);
  } else if (名称 == "前进10小时") {
    前进(10);
  } else if (名称 == "油桶空投") {
    油桶空投();
  } else if (名称 == "飞过去") {
    飞过去();
  }
  // This save covers rests and advances. An advert's reward arrives later, so its callback saves
  // for itself.
  存档::单例().保存存档();
}

void 远行页面::前进(int 小时) {
  界面::播放按钮音效();
  const auto 角色 = wj();
  if (!远行::可以前进(*角色)) return;
  const auto 结果 = 远行::前进(*角色, 小时);
  // 耗油 is optional, and no toast appears without it; a value of 3 shows "灵器养料-3".
  if (结果.耗油) 事件::单例().触发事件(事件名::弹条, "灵器养料-" + std::to_string(*结果.耗油));
  事件::单例().触发事件(事件名::更新载具UI);
  // The buttons are refreshed before the arrival check, since that check may close this page.
  判断玩家油量();
  判断远行结束();
}

void 远行页面::判断远行结束() {
  const auto 角色 = wj();
  if (角色 && 角色->所在地图 && 角色->所在地图->剩余路程 > 0) {
    更新远行UI();
  } else {
    远行结束();
  }
}

void 远行页面::远行结束() {
  if (const auto 角色 = wj()) 远行::到达(*角色);
  // The list opens under this page's own parent, after 到达 has updated the player and before this
  // page closes.
  UI::打开<主页据点>(
      主页据点::模板, g->parent(), 打开时机::立即(), [](主页据点& 列表) { 列表.初始化(); },
      放置::留边(游戏主页::场景边距));
  关闭();
}

void 远行页面::油桶空投() {
  界面::播放按钮音效();
  Ads::PlayAd(Ads::Callback("油桶空投", 绑定([this] {
                              if (const auto 角色 = wj()) 远行::空投燃料(*角色);
                              // The 500 is fixed text; the fuel added is decided in 空投燃料, so the
                              // two have to be changed together.
                              事件::单例().触发事件(事件名::弹条, std::string("油+500"));
                              事件::单例().触发事件(事件名::更新载具UI);
                              判断玩家油量();
                              存档::单例().保存存档();
                            })));
}

// Arrives at once, spending no time, fuel or wear; the hours left stay as they were.
void 远行页面::飞过去() {
  界面::播放按钮音效();
  Ads::PlayAd(Ads::Callback("飞过去", 绑定([this] {
                              const auto 角色 = wj();
                              // The journey may have ended by the time the reward runs; without
                              // this test the arrival would happen a second time.
                              if (!角色 || !角色->远行中) return;
                              远行结束();
                              存档::单例().保存存档();
                            })));
}
