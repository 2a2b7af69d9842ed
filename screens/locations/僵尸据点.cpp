#include "screens/locations/僵尸据点.h"

#include <algorithm>

#include "core/events/事件.h"
#include "core/events/事件名.h"
#include "core/ui/UI.h"
#include "core/ui/资源路径.h"
#include "data/资源.h"
#include "screens/待建模板.h"
#include "screens/界面.h"
#include "world/据点类型.h"
#include "world/玩家.h"

void 僵尸据点::初始化(std::shared_ptr<据点> r) {
  主页据点父::初始化(r);
  换背景(资源路径::卡牌图片(r->类型 == 据点类型::尸潮 ? "尸潮" : "boss"));
  生成交互按钮(r, "前往消灭", nullptr, [this, r](engine::GameObject*) { 前往消灭(r); });
  生成交互按钮(r, "绕过", nullptr, [this, r](engine::GameObject*) { 绕过(r); });
}

// The horde encounter is its own screen, which settles the fight and this card; until its
// template ships the button opens nothing.
void 僵尸据点::前往消灭(const std::shared_ptr<据点>& r) {
  界面::播放按钮音效();
  auto& 共享 = 资源::单例();
  共享.操作据点 = r;
  共享.操作对象 = g;
  UI::打开(待建模板::遭遇尸潮, 共享.顶级父级.get(), 打开时机::加载后());
}

void 僵尸据点::绕过(const std::shared_ptr<据点>& r) {
  界面::播放按钮音效();
  const auto 角色 = wj();
  if (角色->负重超了()) {
    事件::单例().触发事件(事件名::弹条, "负重已满");
    return;
  }
  if (r->存在领主 && 角色->所在地图) {
    auto& 地图 = *角色->所在地图;
    地图.领主索引列表.push_back(r->领主索引);
    auto& 已出现 = 地图.已出现领主;
    if (auto 位置 = std::find(已出现.begin(), 已出现.end(), r->领主索引); 位置 != 已出现.end())
      已出现.erase(位置);
  }
  // Off the list before paying: spending time writes the save, and only the first write of a
  // frame reaches the file.
  角色->据点列表.erase(r->索引);
  支付路程(*r);
  关闭();
  事件::单例().触发事件(事件名::更新探索按钮);
}
