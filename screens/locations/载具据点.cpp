#include "screens/locations/载具据点.h"

#include "core/events/事件.h"
#include "core/events/事件名.h"
#include "core/ui/资源路径.h"
#include "screens/界面.h"
#include "world/存档.h"
#include "world/深拷贝.h"
#include "world/玩家.h"

void 载具据点::初始化(std::shared_ptr<据点> r) {
  主页据点父::初始化(r);
  换背景(资源路径::卡牌图片(std::to_string(r->d->索引)));
  生成交互按钮(r, "替换", nullptr, [this, r](engine::GameObject*) { 替换(r); });
  生成交互按钮(r, "分解", nullptr, [this, r](engine::GameObject*) { 分解(r); });
}

void 载具据点::替换(const std::shared_ptr<据点>& r) {
  const auto 角色 = wj();
  const 道具& 车 = *r->d;
  if (角色->驾驶 < 车.驾驶需求) {
    事件::单例().触发事件(事件名::弹条, 车.名字 + "需要御灵技能达到" + std::to_string(车.驾驶需求));
    return;
  }
  界面::播放按钮音效();
  const auto 旧车 = 角色->载具;
  角色->载具 = 深拷贝(r->d);
  if (旧车) {
    auto 旧车位 = std::make_shared<据点>(旧车);
    旧车位->索引 = r->索引;
    角色->据点列表[r->索引] = 旧车位;
    事件::单例().触发事件(事件名::更新据点UI, 旧车位, g);
  } else {
    // Nothing to leave behind: the vehicle is simply taken.
    角色->据点列表.erase(r->索引);
    关闭();
  }
  事件::单例().触发事件(事件名::更新载具UI);
  // A swap changes the slot like any other action: it reaches the file at once.
  存档::单例().保存存档();
}

void 载具据点::分解(const std::shared_ptr<据点>& r) {
  界面::播放按钮音效();
  const auto 角色 = wj();
  const int 零件数 = r->d->拆卸();
  auto& 零件 = 角色->背包.at(修理零件索引);
  零件->数量 += 零件数;
  auto 显示 = 深拷贝(零件);
  显示->数量 = 零件数;
  角色->据点列表.erase(r->索引);
  事件::单例().触发事件(事件名::移动道具携程, g, 显示);
  // The parts change the repair count and the load on the main page, or its repair button would
  // keep offering the count from before and consume nothing.
  事件::单例().触发事件(事件名::更新载具UI);
  存档::单例().保存存档();
  关闭();
}
