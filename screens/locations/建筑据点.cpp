#include "screens/locations/建筑据点.h"

#include "core/events/事件.h"
#include "core/events/事件名.h"
#include "core/ui/UI.h"
#include "core/ui/资源路径.h"
#include "data/资源.h"
#include "screens/locations/删除据点.h"
#include "screens/main/游戏主页.h"
#include "screens/待建模板.h"
#include "screens/界面.h"
#include "world/saves/存档.h"
#include "world/据点外观.h"
#include "world/玩家.h"

void 建筑据点::初始化(std::shared_ptr<据点> r) {
  主页据点父::初始化(r);
  换背景(资源路径::首个图片(据点外观::卡牌图片(*r)));
  生成交互按钮(r, "前往探索", nullptr, [this, r](engine::GameObject*) { 前往探索(r); });
  生成交互按钮(r, "删除据点", nullptr, [this, r](engine::GameObject*) { 删除据点(r); });
}

void 建筑据点::前往探索(const std::shared_ptr<据点>& 地点) {
  界面::播放按钮音效();
  const auto 角色 = wj();
  if (角色->负重超了()) {
    事件::单例().触发事件(事件名::弹条, "负重已满");
    return;
  }
  // The inside-location page is its own screen; without its template the player stays here.
  UI::打开(
      待建模板::据点内面板, 资源::单例().场景父级.get(), 打开时机::立即(),
      [&角色, &地点](engine::GameObject&) {
        if (const auto 费 = 据点规则::进入(*角色, *地点)) 显示路费(*费);
        存档::单例().保存存档();
        事件::单例().触发事件(事件名::关闭主页据点);
      },
      放置::留边(游戏主页::场景边距));
}

void 建筑据点::删除据点(const std::shared_ptr<据点>& 地点) {
  界面::播放按钮音效();
  const int 索引 = 地点->索引;
  UI::打开<::删除据点>(::删除据点::模板, 资源::单例().顶级父级.get(), 打开时机::立即(),
                       [this, 索引](::删除据点& 对话框) {
                         const auto 关掉卡牌 = 绑定([this] { 关闭(); });
                         对话框.初始化([索引, 关掉卡牌] {
                           if (const auto 角色 = 资源::单例().玩家()) 据点规则::删除(*角色, 索引);
                           存档::单例().保存存档();
                           关掉卡牌();
                         });
                       });
}
