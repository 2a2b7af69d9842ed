/*
 * Runs the backpack panel: it lists item stacks as tiles, tracks the selected one, and passes use
 * and discard to 背包规则 before refreshing the texts and saving. One 初始化 opens the normal mode with
 * category tabs; the other opens the equipment mode, which lists one kind of item and closes after
 * a use. Both reach 建列表, where the first tile built becomes the selection. 点击 then acts on that
 * selection, whose stack, tile image and count text are separate members that have to change
 * together.
 */
#include "screens/backpack/背包.h"

#include <utility>

#include "core/events/事件.h"
#include "core/events/事件名.h"
#include "core/ui/UI.h"
#include "core/widgets/操作数量.h"
#include "core/方法.h"
#include "core/配置.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "screens/界面.h"
#include "world/saves/存档.h"
#include "world/玩家.h"
#include "world/玩家状态值.h"
#include "world/背包规则.h"

void 背包::开始() {
  for (int i = 0; i < 背包规则::分类数; ++i) {
    auto* 页签 = 获取组件<engine::ui::Toggle>(std::to_string(i));
    if (!页签) throw 面板查找错误(g->name(), std::to_string(i));
    页签->onValueChanged().AddListener(*this, [this, i](bool 开) {
      // Skips the event of the tab being turned off, a tab already shown, and changes that arrive
      // before 初始化 has set the mode.
      if (!开 || i == 显示分类 || !已初始化_) return;
      界面::播放按钮音效();
      显示分类 = i;
      初始化背包物品();
    });
  }
}

void 背包::初始化() {
  显示 = 普通模式;
  显示分类 = 0;
  已初始化_ = true;
  更新载重文本();
  初始化丢弃按钮();
  初始化背包物品();
}

void 背包::初始化(const std::string& v) {
  显示装备文本 = v;
  显示 = 装备模式;
  // Serves only to light the matching tab in 建列表; the items themselves are chosen by v.
  显示分类 = 背包规则::装备分类;
  已初始化_ = true;
  更新载重文本();
  获取对象("丢弃")->SetActive(false);
  界面::设置文本(*获取对象("使用文本"), "切换");
  显示装备背包(v);
}

void 背包::初始化丢弃按钮() {
  const auto 角色 = wj();
  获取对象("丢弃")->SetActive(true);
  界面::设置文本(*获取对象("丢弃文本"),
                 角色 && 角色->主页类型 != 主页类型值::据点列表 ? "放置" : "丢弃");
  界面::设置文本(*获取对象("使用文本"), "使用");
}

void 背包::初始化背包物品() {
  const auto 角色 = wj();
  if (!角色) return;
  建列表(背包规则::分类物品(*角色, 显示分类));
}

void 背包::显示装备背包(const std::string& v) {
  const auto 角色 = wj();
  if (!角色) return;
  建列表(背包规则::类别物品(*角色, v));
}

void 背包::建列表(const std::vector<std::shared_ptr<道具>>& 物品) {
  // A tab without items leaves nothing selected: the buttons never act on a stack whose tile is
  // gone.
  默认选中格子 = nullptr;
  默认选中道具 = nullptr;
  选中格子数量文本 = nullptr;
  已装备武器文本 = nullptr;
  已装备防具文本 = nullptr;
  物品字典.clear();
  // Set silently because it only mirrors 显示分类; neither this tab nor one its group turns off
  // reports a change.
  if (auto* 页签 = 获取组件<engine::ui::Toggle>(std::to_string(显示分类)))
    页签->SetIsOnWithoutNotify(true);
  engine::GameObject* 列表 = 获取对象("物品列表");
  方法::单例().清理(列表, 方法::清理子对象);
  // Runs while nothing is selected, so an empty list shows the description and buttons for no
  // item. Otherwise the first tile's 选中 refreshes them again.
  更新道具介绍();
  for (const auto& r : 物品) {
    engine::GameObject* 格子 = 界面::实例化(物品模板);
    if (!格子) return;
    界面::放入(*格子, *列表);
    物品字典[r->索引] = 格子;
    更新道具对象(r, *格子);
  }
}

void 背包::更新道具对象(const std::shared_ptr<道具>& r, engine::GameObject& o) {
  auto* 图标 = 界面::子对象(o, "图标").GetComponent<engine::ui::Image>();
  if (图标) {
    图标->set_sprite("图片/" + std::to_string(r->索引));
    图标->SetNativeSize();
  }
  界面::设置文本(界面::子对象(o, "数量"), std::to_string(r->数量));
  if (const auto 角色 = wj()) {
    if (r->索引 == 角色->武器) 更新已装备(已装备武器文本, o);
    if (r->索引 == 角色->防具) 更新已装备(已装备防具文本, o);
  }
  // 建列表 cleared the selection, so the first tile takes it and later ones leave it alone.
  if (!默认选中格子) 选中(r, o);
  // The click handler shares ownership of the stack but holds the tile through a Ref, checked at
  // click time because the tile may have been destroyed by then.
  engine::Ref<engine::GameObject> 格子(&o);
  o.GetComponent<engine::ui::Button>()->onClick().AddListener(*this, [this, r, 格子] {
    if (!格子) return;
    界面::播放按钮音效();
    // Has to come before 选中 overwrites 默认选中格子, or the old tile would keep the selected sprite.
    恢复默认格子();
    选中(r, *格子);
  });
}

void 背包::选中(const std::shared_ptr<道具>& r, engine::GameObject& o) {
  默认选中道具 = r;
  默认选中格子 = o.GetComponent<engine::ui::Image>();
  选中格子数量文本 = 界面::子对象(o, "数量").GetComponent<engine::ui::Text>();
  选中格子();
  更新道具介绍();
}

// Moves the worn mark from the tile that had it to this one. The mark is passed by reference, so
// the same code serves weapon and armour.
void 背包::更新已装备(engine::Ref<engine::ui::Text>& 标记, engine::GameObject& o) {
  if (标记) 标记->set_text("");
  标记 = 界面::子对象(o, "已装备文本").GetComponent<engine::ui::Text>();
  if (标记) 标记->set_text("已装备");
}

void 背包::选中格子() {
  if (默认选中格子) 默认选中格子->set_sprite(选中格子图);
}

void 背包::恢复默认格子() {
  if (默认选中格子) 默认选中格子->set_sprite(未选中格子图);
}

void 背包::更新道具介绍() {
  界面::设置文本(*获取对象("道具介绍文本"), 背包规则::道具介绍(默认选中道具.get()));
  更新按钮();
}

void 背包::更新按钮() {
  const auto 角色 = wj();
  if (!角色) return;
  const bool 选了 = 默认选中道具 && 默认选中道具->数量 > 0;
  const bool 能用 = 背包规则::使用受阻原因(*角色, 默认选中道具.get()) == 背包规则::使用受阻::无;
  // These names must match the ones 点击 and 受阻原因 compare against.
  for (const auto& [名称, 可以] : {std::pair{"使用", 能用}, std::pair{"批量使用", 能用},
                                   std::pair{"丢弃", 选了}, std::pair{"批量丢弃", 选了}}) {
    if (auto* 按钮 = 获取组件<engine::ui::Button>(名称)) 按钮->set_interactable(可以);
  }
}

// Tests the same conditions as 更新按钮 and puts the reason into words. An empty result means the
// action is not blocked, the name is not one of these four, or there is no character.
std::string 背包::受阻原因(const std::string& 名称) {
  const auto 角色 = wj();
  if (!角色) return {};
  if (名称 == "丢弃" || 名称 == "批量丢弃") {
    return 默认选中道具 && 默认选中道具->数量 > 0 ? "" : 配置::值(文本配置, "背包受阻_未选中");
  }
  if (名称 != "使用" && 名称 != "批量使用") return {};
  switch (背包规则::使用受阻原因(*角色, 默认选中道具.get())) {
    case 背包规则::使用受阻::未选中:
      return 配置::值(文本配置, "背包受阻_未选中");
    case 背包规则::使用受阻::不能使用:
      return 配置::值(文本配置, "背包受阻_不能使用");
    case 背包规则::使用受阻::冷却中:
      return 背包规则::冷却提示(*角色);
    case 背包规则::使用受阻::无:
      break;
  }
  return {};
}

void 背包::更新载重文本() {
  if (const auto 角色 = wj()) 界面::设置文本(*获取对象("载重"), 背包规则::载重文本(*角色));
}

void 背包::点击(const std::string& 名称) {
  if (名称.empty()) return;
  界面::播放按钮音效();
  if (名称 == "关闭按钮") {
    离开();
  } else if (名称 == "丢弃") {
    if (默认选中道具 && 显示 == 普通模式) 丢弃道具(1);
  } else if (名称 == "批量丢弃") {
    if (默认选中道具 && 显示 == 普通模式) 打开数量框(true);
  } else if (名称 == "使用") {
    if (默认选中道具) 使用道具(1);
  } else if (名称 == "批量使用") {
    if (!默认选中道具) return;
    // Choosing equipment always uses one piece, so the quantity box is skipped.
    if (显示 == 装备模式) {
      使用道具(1);
    } else {
      打开数量框(false);
    }
  }
}

// Both the main page and the battle make a new panel at every opening and never show an old one
// again, so leaving destroys the panel rather than leave one hidden behind per opening.
void 背包::离开() {
  关闭();
}

void 背包::打开数量框(bool 丢弃) {
  // The limit is the count at opening time; 使用道具 compares the amount with the stack again when the
  // box answers.
  const int 最高 = 默认选中道具->数量;
  UI::打开<操作数量>(操作数量::模板, g, 打开时机::立即(), [this, 丢弃, 最高](操作数量& 框) {
    框.初始化(绑定([this, 丢弃](int n) {
                if (丢弃) {
                  丢弃道具(n);
                } else {
                  使用道具(n);
                }
              }),
              最高);
  });
}

void 背包::使用道具(int v) {
  const auto 角色 = wj();
  if (!角色 || !默认选中道具 || 默认选中道具->数量 < v) return;
  // A copy of its own, so the stack stays reachable below even if 默认选中道具 is reset.
  const auto 选中道具 = 默认选中道具;
  const auto 用途 = 背包规则::使用(*角色, *选中道具, 显示 == 装备模式 ? 1 : v);
  if (用途 == 背包规则::用途::装备) {
    if (auto 格子 = 物品字典.find(选中道具->索引); 格子 != 物品字典.end() && 格子->second)
      更新已装备(选中道具->类别 == "武器" ? 已装备武器文本 : 已装备防具文本, *格子->second);
  } else if (用途 == 背包规则::用途::消耗) {
    // May clear the selection when the stack is used up; the calls below accept an empty one.
    更新选中数量();
  }
  if (显示 == 装备模式) {
    // The equipment events go out before 离开 closes the panel, whatever 用途 came back.
    事件::单例().触发事件(事件名::更新装备);
    事件::单例().触发事件(事件名::更新玩家装备);
    离开();
  } else {
    if (用途 == 背包规则::用途::装备) {
      事件::单例().触发事件(事件名::更新玩家装备);
      事件::单例().触发事件(事件名::更新装备);
    }
    更新载重文本();
    更新道具介绍();
  }
  事件::单例().触发事件(事件名::更新载具UI);
  存档::单例().保存存档();
}

void 背包::丢弃道具(int 丢弃数量) {
  const auto 角色 = wj();
  if (!角色 || !默认选中道具) return;
  // Copies the worn indices before the discard, since 丢弃 may change them on the character itself.
  const std::pair 穿着{角色->武器, 角色->防具};
  背包规则::丢弃(*角色, *默认选中道具, 丢弃数量);  // a pile put down on a floor redraws itself
  if (穿着 != std::pair{角色->武器, 角色->防具}) {
    // The last worn piece went: the default is worn, in the battle too.
    事件::单例().触发事件(事件名::更新玩家装备);
    事件::单例().触发事件(事件名::更新装备);
  }
  更新选中数量();
  更新道具介绍();
  更新载重文本();
  事件::单例().触发事件(事件名::更新载具UI);
  存档::单例().保存存档();
}

// Brings the selected tile in line with its stack. Using 2 of 5 rewrites the count as 3; using all
// 5 destroys the tile and leaves nothing selected, without moving on to a neighbour.
void 背包::更新选中数量() {
  if (!默认选中道具) return;
  if (默认选中道具->数量 > 0) {
    if (选中格子数量文本) 选中格子数量文本->set_text(std::to_string(默认选中道具->数量));
    return;
  }
  if (auto 格子 = 物品字典.find(默认选中道具->索引); 格子 != 物品字典.end()) {
    if (格子->second) engine::GameObject::Destroy(格子->second.get());
    物品字典.erase(格子);
  }
  默认选中格子 = nullptr;
  默认选中道具 = nullptr;
  选中格子数量文本 = nullptr;
  // With the selection empty, this disables the use and discard buttons until another tile is
  // clicked.
  更新道具介绍();
}
