/*
 * Starts the game's services, loads the data and shows the title page. 开始 does the one-time work
 * and then calls 初始化, which the event 回首页 runs again on each return to the title. The flag 数据可用
 * records whether loading succeeded; 更新继续游戏 and 点击 both consult it, so a failed load leaves the
 * page visible but its two game buttons closed.
 */
#include "screens/title/首页.h"

#include "core/events/事件.h"
#include "core/events/事件名.h"
#include "core/ui/UI.h"
#include "core/方法.h"
#include "core/配置.h"
#include "core/音效.h"
#include "data/资源.h"
#include "engine/core/engine.h"
#include "engine/platform/log.h"
#include "engine/platform/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "screens/title/存档提示.h"
#include "screens/title/新建游戏.h"
#include "screens/title/选择存档.h"
#include "screens/界面.h"
#include "world/saves/存档数据.h"

namespace {

void 存入缺省(const char* 键) {
  auto& 偏好 = *engine::Engine::current().services().preferences;
  // Writes 0 only where the key is absent, so a value stored in an earlier run is kept.
  if (!偏好.HasKey(键)) 偏好.SetInt(键, 0);
}

}  // namespace

监听表 首页::事件监听() {
  return {{事件名::回首页, 监听(this, &首页::初始化)}};
}

void 首页::开始() {
  auto& 服务 = engine::Engine::current().services();
  服务.app->SetMultiTouch(false);
  方法::单例().设置游戏帧数(60);
  音效::单例().初始化();
  try {
    资源::单例().初始化资源();
    // Set after 初始化资源 has returned, so an exception from it leaves the flag false.
    数据可用 = true;
    存档提示::需要时打开();  // a save file that could not be read is never set aside silently
  } catch (const std::exception& 错误) {
    // The error page says what is wrong; the page stays, but nothing that needs the tables or
    // the save data can be pressed.
    engine::log().Exception(std::string("首页: ") + 错误.what());
    engine::Engine::current().ReportContentError(错误.what());
  }
  存入缺省("全地图解锁");
  存入缺省("广告播放次数");
  // Runs after a failed load too, since it is what places the page on screen and dims the buttons.
  初始化();
}

void 首页::初始化() {
  if (engine::GameObject* 父级 = g->parent()) {
    for (engine::GameObject* 兄弟 : 父级->children()) {
      // Everything beside the page is destroyed except the page itself and objects named "首页", so
      // a screen that must survive a return to the title cannot be its sibling.
      if (兄弟 != g && 兄弟->name() != "首页") engine::GameObject::Destroy(兄弟);
    }
  }
  音效::单例().播放背景音乐("游戏配乐/主页面城市据点内");
  界面::移到(*获取对象("开发人员页面"), 隐藏位置);
  更新继续游戏();
  rt->set_anchoredPosition(显示位置);
  rt->set_localScale(1);
  g->SetAsLastSibling();
}

void 首页::更新继续游戏() {
  // The order of the tests matters: the dictionary is read only once the save data is known to
  // exist.
  const bool 有存档 = 数据可用 && 资源::单例().cd && !资源::单例().cd->存档字典.empty();
  if (auto* 透明 = 获取组件<engine::ui::CanvasGroup>("继续游戏"))
    透明->set_alpha(有存档 ? 1.0f : 0.2f);
  if (auto* 按钮 = 获取组件<engine::ui::Button>("新建游戏")) 按钮->set_interactable(数据可用);
  if (auto* 按钮 = 获取组件<engine::ui::Button>("继续游戏")) 按钮->set_interactable(有存档);
  if (auto* 透明 = 获取组件<engine::ui::CanvasGroup>("新建游戏"); 透明 && !数据可用)
    透明->set_alpha(0.2f);
}

std::string 首页::受阻原因(const std::string& 名称) {
  // With the data unavailable no reason is given, as "no slot yet" would be the wrong explanation.
  if (名称 == "继续游戏" && 数据可用) return 配置::值(文本配置, "继续受阻_没有存档");
  return {};
}

void 首页::点击(const std::string& 名称) {
  界面::播放按钮音效();
  if (!数据可用 && (名称 == "新建游戏" || 名称 == "继续游戏")) return;
  if (名称 == "新建游戏") {
    UI::打开<新建游戏>(新建游戏::模板, g->parent(), 打开时机::立即(),
                       [](新建游戏& 页) { 页.初始化(); });
  } else if (名称 == "继续游戏") {
    // Checked again at the press because 选择存档 reads the save data without testing it.
    if (!资源::单例().cd || 资源::单例().cd->存档字典.empty()) return;
    UI::打开<选择存档>(选择存档::模板, g->parent(), 打开时机::立即(),
                       [](选择存档& 页) { 页.初始化(); });
  } else if (名称 == "开发人员") {
    界面::移到(*获取对象("开发人员页面"), 显示位置);
  } else if (名称 == "回到主页") {
    界面::移到(*获取对象("开发人员页面"), 隐藏位置);
  } else if (名称 == "退出游戏") {
    方法::单例().退出游戏();
  } else if (名称 == "一键加群") {
    方法::单例().一键加群();
  }
}
