/*
 * Lets the player enter a home or building, or delete it. Entering is refused when the load is too
 * heavy; otherwise the inside page opens, and its setup callback settles the trip, fills the page,
 * saves and fires 关闭主页据点. Deleting waits for a confirmation that lists the losses.
 */
#include "screens/locations/建筑据点.h"

#include "core/events/事件.h"
#include "core/events/事件名.h"
#include "core/ui/UI.h"
#include "core/ui/资源路径.h"
#include "core/widgets/确认框.h"
#include "core/配置.h"
#include "data/资源.h"
#include "screens/locations/据点内页面.h"
#include "screens/main/游戏主页.h"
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
  UI::打开<据点内页面>(
      据点内页面::模板, 资源::单例().场景父级.get(), 打开时机::立即(),
      [&角色, &地点](据点内页面& 页) {
        // The entry comes before 页.初始化 because that looks up the location the player stands in.
        if (const auto 费 = 据点规则::进入(*角色, *地点)) 显示路费(*费);
        页.初始化();
        存档::单例().保存存档();
        事件::单例().触发事件(事件名::关闭主页据点);
      },
      放置::留边(游戏主页::场景边距));
}

namespace {

// The confirmation of deleting 地点: its name, and every line of what goes with it; the home
// with its warning.
确认内容 删除确认(const 据点& 地点) {
  const auto 损失 = 据点规则::删除会失去(地点);
  auto 内容 = 确认框::文案(损失.是家 ? "删除家" : "删除据点", {地点.名称});
  for (const auto& [项, 数] : {std::pair{"工作台", 损失.工作台}, std::pair{"产出", 损失.产出},
                               std::pair{"物品", 损失.物品}, std::pair{"幸存者", 损失.幸存者}}) {
    // Zero counts are left out: 2 benches and nothing else add a single line.
    if (数 > 0)
      内容.提示 += "\n" + 配置::填入(配置::值(确认框::文本, std::string("删除据点.") + 项),
                                     {std::to_string(数)});
  }
  return 内容;
}

}  // namespace

void 建筑据点::删除据点(const std::shared_ptr<据点>& 地点) {
  界面::播放按钮音效();
  // The confirmation keeps only the number, so the deletion goes by 索引.
  const int 索引 = 地点->索引;
  确认框::打开(删除确认(*地点), 绑定([this, 索引] {
                 if (const auto 角色 = wj()) 据点规则::删除(*角色, 索引);
                 存档::单例().保存存档();
                 关闭();
               }));
}
