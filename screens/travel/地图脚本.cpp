/*
 * Draws a marker for each map of the table, shows the details of a tapped one and starts the
 * journey to it. 点击 stores the number of an unlocked map in 地图索引, and 打开地图详情面板 then works out
 * 剩余路程. Both fields wait there until "出发" has loaded the travel page, when 启程 reads them, so the
 * details have to be filled in before a departure.
 */
#include "screens/travel/地图脚本.h"

#include <charconv>

#include "core/events/事件.h"
#include "core/events/事件名.h"
#include "core/ui/UI.h"
#include "core/配置.h"
#include "data/资源.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/travel/远行页面.h"
#include "screens/界面.h"
#include "world/saves/偏好.h"
#include "world/saves/存档.h"
#include "world/玩家.h"
#include "world/远行.h"

namespace {

constexpr float 锁住透明度 = 0.2f;

std::string 月数(int 小时) {
  return "　" + std::to_string(小时) + "月　";
}

// The map number of a marker button "0" to "7"; -1 for any other name.
int 地图号(const std::string& 名称) {
  int 号 = -1;
  // The whole name has to parse: "3" gives 3, "3a" stops before its end and gives -1, and "出发"
  // does not parse at all. 点击 relies on this to tell markers from the other buttons.
  const auto [末, 错] = std::from_chars(名称.data(), 名称.data() + 名称.size(), 号);
  return 错 == std::errc() && 末 == 名称.data() + 名称.size() ? 号 : -1;
}

}  // namespace

void 地图脚本::初始化() {
  更新地图UI();
  const auto 角色 = wj();
  auto* 解锁图 = 获取对象("地图解锁");
  const bool 显示 = 角色 && 远行::显示解锁图片(*角色, 偏好::全地图已解锁());
  解锁图->SetActive(显示);
  if (显示) {
    获取组件<engine::ui::Image>("地图解锁")
        ->set_sprite("图片/地图解锁" + std::to_string(角色->解锁地图数量));
  }
  界面::移到(*获取对象("地图详情"), 隐藏位置);
}

void 地图脚本::更新地图UI() {
  const auto 角色 = wj();
  if (!角色) return;
  const bool 全解锁 = 偏好::全地图已解锁();
  const int 所在 = 角色->所在地图 ? 角色->所在地图->索引 : -1;
  // Markers are named by position while 点击 uses the same number as a table key, so the keys have
  // to run 0, 1, 2 and on.
  int i = 0;
  for (const auto& [索引, 记录] : 资源::单例().地图字典) {
    const std::string 名 = std::to_string(i);
    获取组件<engine::ui::Text>("Text" + 名)->set_text(记录->名字);
    const bool 解锁 = 远行::地图已解锁(*角色, i, 全解锁);
    获取组件<engine::ui::CanvasGroup>(名)->set_alpha(解锁 ? 1.0f : 锁住透明度);
    if (auto* 按钮 = 获取组件<engine::ui::Button>(名)) 按钮->set_interactable(解锁);
    获取组件<engine::ui::Image>(名)->set_sprite(i == 所在 ? "图片/选中地图" : "图片/未选中地图");
    ++i;
  }
}

void 地图脚本::打开地图详情面板() {
  const auto 角色 = wj();
  const auto& 地图表 = 资源::单例().地图字典;
  const auto 记录 = 地图表.find(地图索引);
  if (!角色 || 记录 == 地图表.end()) return;
  界面::移到(*获取对象("地图详情"), 显示位置);
  获取组件<engine::ui::Text>("地图名称")->set_text(记录->second->名字);
  获取组件<engine::ui::Text>("划掉小时")->set_text(月数(记录->second->路程));
  // Kept for 启程, which travels the time shown here instead of working it out again.
  剩余路程 = 远行::远行路程(*角色, *记录->second);
  获取组件<engine::ui::Text>("当前小时")->set_text(月数(剩余路程));
  获取组件<engine::ui::Text>("解锁文本")->set_text(远行::解锁文本(*角色, 地图索引));
}

std::string 地图脚本::受阻原因(const std::string& 名称) {
  // The lock itself is not checked here; a marker's name alone yields the text.
  return 地图号(名称) >= 0 ? 配置::值(文本配置, "地图受阻_未解锁") : std::string();
}

void 地图脚本::点击(const std::string& 名称) {
  if (const int 号 = 地图号(名称); 号 >= 0) {
    const auto 角色 = wj();
    if (角色 && 远行::地图已解锁(*角色, 号, 偏好::全地图已解锁())) {
      地图索引 = 号;
      打开地图详情面板();
    }
  } else if (名称 == "出发") {
    出发();
  } else if (名称 == "取消") {
    界面::移到(*获取对象("地图详情"), 隐藏位置);
  } else if (名称 == "关闭按钮") {
    关闭();
  }
}

// One departure only, however often "出发" is pressed while the travel page loads.
void 地图脚本::出发() {
  if (出发中_ || !wj()) return;
  出发中_ = true;
  UI::打开<远行页面>(远行页面::模板, 资源::单例().场景父级.get(), 打开时机::加载后(this),
                     [this](远行页面& 页) { 启程(页); });
}

void 地图脚本::启程(远行页面& 页) {
  const auto 角色 = wj();
  const auto& 地图表 = 资源::单例().地图字典;
  if (!角色 || !地图表.contains(地图索引)) {
    页.关闭();
    return;
  }
  // The journey enters the player's state first, because 页.初始化 draws from that state and the save
  // below has to contain it.
  远行::出发(*角色, 地图表.at(地图索引), 剩余路程);
  // Departing on the road starts the new journey in place of the one under way.
  for (engine::GameObject* 旧 : 页.g->parent()->children()) {
    if (旧 != 页.g && 旧->GetComponent<远行页面>()) engine::GameObject::Destroy(旧);
  }
  页.初始化();
  事件::单例().触发事件(事件名::关闭主页据点);
  事件::单例().触发事件(事件名::关闭页面);
  存档::单例().保存存档();
  关闭();
}
