/*
 * Lets the player fight a horde or slip past it. Fighting records the horde and this card's object
 * in 资源 and opens the encounter; going past pays the trip, closes the card and saves.
 */
#include "screens/locations/僵尸据点.h"

#include "core/events/事件.h"
#include "core/events/事件名.h"
#include "core/ui/UI.h"
#include "core/ui/资源路径.h"
#include "data/资源.h"
#include "screens/界面.h"
#include "world/saves/存档.h"
#include "world/战斗入口.h"
#include "world/据点外观.h"
#include "world/据点类型.h"
#include "world/玩家.h"

void 僵尸据点::初始化(std::shared_ptr<据点> r) {
  主页据点父::初始化(r);
  换背景(资源路径::首个图片(据点外观::卡牌图片(*r)));
  生成交互按钮(r, "前往消灭", nullptr, [this, r](engine::GameObject*) { 前往消灭(r); });
  生成交互按钮(r, "绕过", nullptr, [this, r](engine::GameObject*) { 绕过(r); });
}

// The horde encounter is its own screen (the battle layer's), which settles the fight and this
// card.
void 僵尸据点::前往消灭(const std::shared_ptr<据点>& 尸潮) {
  界面::播放按钮音效();
  auto& 共享 = 资源::单例();
  共享.操作据点 = 尸潮;
  共享.操作对象 = g;
  战斗入口::打开遭遇尸潮(尸潮);
}

void 僵尸据点::绕过(const std::shared_ptr<据点>& 尸潮) {
  界面::播放按钮音效();
  const auto 费 = 据点规则::绕过(*wj(), *尸潮);
  // An empty result means the way past was refused: the card stays open and nothing is saved.
  if (!费) {
    事件::单例().触发事件(事件名::弹条, "负重已满");
    return;
  }
  显示路费(*费);
  关闭();
  事件::单例().触发事件(事件名::更新探索按钮);
  存档::单例().保存存档();
}
