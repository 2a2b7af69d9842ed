/*
 * Offers the choice between fighting a horde and ramming it. 初始化 records the horde on the player,
 * saves, then works out 损失耐久; the button state, the blocked reason and the victory panel all use
 * that stored value, so 初始化 has to come first.
 */
#include "battle/遭遇尸潮.h"

#include "battle/战斗.h"
#include "battle/战斗胜利.h"
#include "core/events/事件名.h"
#include "core/ui/UI.h"
#include "core/配置.h"
#include "core/音效.h"
#include "data/资源.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "world/saves/存档.h"
#include "world/战斗入口.h"
#include "world/战斗规则.h"
#include "world/玩家.h"

void 遭遇尸潮::初始化(std::shared_ptr<据点> j) {
  const auto 角色 = wj();
  if (!角色 || !j) return;
  角色->遭遇尸潮 = j;
  j_ = j;
  存档::单例().保存存档();  // the horde met is part of the slot from here on
  更新尸潮等级(*j);
  计算损失耐久(*j);
}

void 遭遇尸潮::更新尸潮等级(const 据点& j) {
  获取组件<engine::ui::Text>("尸潮名称")->set_text(std::to_string(j.等级) + "级尸潮");
}

void 遭遇尸潮::计算损失耐久(const 据点& j) {
  const auto 角色 = wj();
  损失耐久 = 战斗规则::载具损失耐久(*角色, j);
  // Without a vehicle the ram value is shown as 0.
  const int 撞击 = 角色->载具 ? 角色->载具->撞击 : 0;
  获取组件<engine::ui::Text>("战斗消耗")
      ->set_text("载具撞击 " + std::to_string(撞击) + "\n\n预估损失耐久<color=#ff0000>" +
                 std::to_string(损失耐久) + "</color>");
  获取组件<engine::ui::Button>("撞过去")->set_interactable(
      战斗规则::可以撞过去(*角色, j, 损失耐久));
}

std::string 遭遇尸潮::受阻原因(const std::string& 名称) {
  const auto 角色 = wj();
  // Other buttons, and a page without a horde, get an empty reason.
  if (名称 != "撞过去" || !角色 || !j_) return {};
  switch (战斗规则::撞击受阻原因(*角色, *j_, 损失耐久)) {
    case 战斗规则::撞击受阻::没有载具:
      return 配置::值(文本配置, "撞击受阻_没有载具");
    case 战斗规则::撞击受阻::有领主:
      return 配置::值(文本配置, "撞击受阻_有领主");
    case 战斗规则::撞击受阻::耐久不足:
      return 配置::值(文本配置, "撞击受阻_耐久不足");
    case 战斗规则::撞击受阻::无:
      break;
  }
  return {};
}

void 遭遇尸潮::点击(const std::string& 名称) {
  音效::单例().播放音效("按钮音效/按钮");
  if (名称 == "下车战斗") {
    UI::打开<战斗>(战斗::模板, 资源::单例().战斗父级.get(), 打开时机::加载后(this),
                   [this](战斗& 战) {
                     // The page closes inside the callback, after the battle is initialised, so it
                     // stays up until the battle can take over.
                     战.初始化(战斗入口::类型_尸潮);
                     关闭();
                   });
  } else if (名称 == "撞过去") {
    事件::单例().触发事件(事件名::更新载具UI);
    UI::打开<战斗胜利>(战斗胜利::模板, g->parent(), 打开时机::加载后(this), [this](战斗胜利& 页) {
      // 损失耐久 belongs to this page, so it is handed over before 关闭.
      页.初始化(损失耐久);
      关闭();
    });
  }
}
