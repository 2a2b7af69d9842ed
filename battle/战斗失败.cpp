/*
 * Dresses one panel for two cases, told apart by 失败类型: a character that fell, who may revive or
 * delete the slot, and a fled battle, where the restart button merely closes. A fall comes in
 * through 打开失败面板 and 初始化2, a flight through 初始化1. Each way out clears 失败 in 资源.
 */
#include "battle/战斗失败.h"

#include "ads/Ads.h"
#include "core/events/事件名.h"
#include "core/ui/UI.h"
#include "core/widgets/确认框.h"
#include "core/方法.h"
#include "core/配置.h"
#include "core/音效.h"
#include "data/资源.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "world/saves/存档.h"
#include "world/saves/存档数据.h"
#include "world/战斗规则.h"
#include "world/玩家.h"

void 战斗失败::打开失败面板() {
  方法::单例().加载<engine::GameObject>(模板, [](engine::GameObject* 对象) {
    if (!对象) return;
    auto& 共享 = 资源::单例();
    engine::GameObject* 战斗父级 = 共享.战斗父级.get();
    engine::GameObject* 父级 = 战斗父级 ? 战斗父级->parent() : nullptr;
    auto* 面 = 对象->GetComponent<战斗失败>();
    // Checked after loading, since the main page or the player may have gone in the meantime.
    if (!父级 || !面 || !共享.玩家()) {
      // No main page to show it on: the next main page shows it for the fallen character.
      engine::GameObject::Destroy(对象);
      共享.失败 = false;
      return;
    }
    UI::铺满(*对象, *父级);
    面->初始化2();
  });
}

// 失败类型 stays at its default, 倒下, which the click handling then relies on.
void 战斗失败::初始化2() {
  设置文本("标题", "游戏失败");
  设置文本("失败按钮文本", "删档重开");
  设置文本("说明", 倒下说明());
  获取组件<engine::ui::Button>("满血复活")->set_interactable(true);
  StartCoroutine(倒计时());
}

void 战斗失败::初始化1(int v) {
  失败类型 = v;
  设置文本("标题", "战斗失败");
  设置文本("失败按钮文本", v != 倒下 ? "确定" : "删档重开");
  设置文本("说明", v != 倒下 ? 配置::值(文本配置, "失败说明_逃跑") : 倒下说明());
  // After fleeing, revival is dimmed and no countdown starts, so the button relabelled 确定 works at
  // once.
  获取组件<engine::ui::Button>("满血复活")->set_interactable(v == 倒下);
  设置文本("倒计时", "");
  if (v == 倒下) StartCoroutine(倒计时());
}

std::string 战斗失败::倒下说明() const {
  const auto 角色 = wj();
  return 配置::填入(配置::值(文本配置, "失败说明_倒下"),
                    {角色 && 角色->所在地图 ? 角色->所在地图->名字 : std::string(),
                     角色 ? 角色->时间文本() : std::string()});
}

engine::Task 战斗失败::倒计时() {
  auto* 重开 = 获取组件<engine::ui::Button>("删档重开");
  // Disabled before the first wait, so no click gets in early; the label then shows 5, 4, 3, 2, 1
  // for a second each.
  重开->set_interactable(false);
  for (int n = 倒计时秒数; n > 0; --n) {
    设置文本("倒计时", std::to_string(n));
    co_await engine::seconds(1);
  }
  设置文本("倒计时", "");
  重开->set_interactable(true);
}

std::string 战斗失败::受阻原因(const std::string& 名称) {
  if (名称 == "满血复活" && 失败类型 != 倒下) return 配置::值(文本配置, "复活受阻_逃跑");
  if (名称 == "删档重开") return 配置::值(文本配置, "重开受阻_倒计时");
  return {};
}

void 战斗失败::点击(const std::string& 名称) {
  音效::单例().播放音效("按钮音效/按钮");
  auto& 共享 = 资源::单例();
  if (名称 == "满血复活") {
    Ads::PlayAd(Ads::Callback("战斗失败.满血复活", 绑定([this] {
                                // The player is read again because this runs from the advert's
                                // callback, not at the click. The flag is cleared and the revived
                                // state saved before the panel closes.
                                const auto 角色 = wj();
                                if (!角色) return;
                                战斗规则::复活(*角色);
                                事件::单例().触发事件(事件名::更新探索按钮);
                                资源::单例().失败 = false;
                                存档::单例().保存存档();
                                关闭();
                              })));
  } else if (名称 == "删档重开") {
    if (失败类型 != 倒下) {
      共享.失败 = false;
      关闭();
    } else if (const auto 角色 = wj()) {
      // The slot goes for good: the dialog names it, and the revival is still there on cancel.
      确认框::打开(确认框::文案("删档重开", {std::to_string(角色->等级 ? 角色->等级->等级 : 0),
                                             角色->所在地图 ? 角色->所在地图->名字 : std::string(),
                                             角色->时间文本()}),
                   绑定([] {
                     // Captures nothing from the panel, so it does not depend on the panel still
                     // being there.
                     auto& 资 = 资源::单例();
                     资.失败 = false;
                     if (资.cd) 资.cd->删除存档();
                     事件::单例().触发事件(事件名::回首页);
                   }));
    }
  }
  音效::单例().播放背景音乐("游戏配乐/主页面城市据点内");
}

void 战斗失败::设置文本(const char* 名称, const std::string& 文本) {
  获取组件<engine::ui::Text>(名称)->set_text(文本);
}
