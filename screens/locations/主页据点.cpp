#include "screens/locations/主页据点.h"

#include <algorithm>
#include <vector>

#include "core/events/事件.h"
#include "core/events/事件名.h"
#include "core/widgets/图标移动.h"
#include "core/配置.h"
#include "data/资源.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/system.h"
#include "engine/ui/text.h"
#include "screens/locations/僵尸据点.h"
#include "screens/locations/建筑据点.h"
#include "screens/locations/载具据点.h"
#include "screens/界面.h"
#include "world/saves/存档.h"
#include "world/据点类型.h"
#include "world/据点规则.h"
#include "world/数字文本.h"
#include "world/玩家.h"
#include "world/玩家状态值.h"

监听表 主页据点::事件监听() {
  return {{事件名::更新探索按钮, 监听(this, &主页据点::更新探索按钮)},
          {事件名::关闭主页据点, 监听(this, &主页据点::关闭主页据点)},
          {事件名::更新据点列表, 监听(this, &主页据点::更新据点列表)},
          {事件名::更新据点UI, 监听(this, &主页据点::更新据点UI)},
          {事件名::移动道具携程, 监听(this, &主页据点::移动道具携程)},
          {事件名::更新载具UI, 监听(this, &主页据点::更新卡牌文本)}};
}

void 主页据点::结束() {
  for (const auto& 图标 : 飞行图标_) {
    if (图标) engine::GameObject::Destroy(图标.get());
  }
}

void 主页据点::Update() {
  // Frames are needed only while the card of a new place is in view, and then only when it will
  // have been seen long enough: the still page sleeps.
  const int64_t 还差 = 看新卡牌();
  RestUntil(还差 > 0 ? engine::Engine::current().timeUs() + 还差 : kRestForever);
}

namespace {
// Whether at least half of the card lies in the view and the middle of that part is the card's
// for a finger (no other screen or dialog covers it).
bool 看得见(engine::GameObject& 卡牌, const engine::ui::Rect& 视野) {
  if (!卡牌.activeInHierarchy()) return false;
  const engine::ui::Rect 框 = engine::ui::RectTransform::Of(卡牌).worldBounds();
  const engine::ui::Rect 可见 = 框.Intersect(视野);
  if (可见.width <= 0 || 可见.height <= 0 || 框.width * 框.height <= 0) return false;
  if (可见.width * 可见.height * 2 < 框.width * 框.height) return false;
  const engine::GameObject* 命中 = engine::ui::EventSystem::current().Raycast(可见.center());
  return 命中 && (命中 == &卡牌 || 命中->IsDescendantOf(&卡牌));
}
}  // namespace

int64_t 主页据点::看新卡牌() {
  const auto 角色 = wj();
  auto* 滚动 = 获取组件<engine::ui::ScrollRect>("据点滚动");
  if (!角色 || !滚动) return 0;
  const engine::ui::Rect 视野 = 滚动->viewport().worldBounds();
  bool 看过了 = false;
  int64_t 还差 = 0;
  for (const auto& [索引, 卡牌] : 据点字典) {
    const auto 地点 = 角色->据点列表.find(索引);
    if (!卡牌 || 地点 == 角色->据点列表.end() || !地点->second->新发现) continue;
    if (!看得见(*卡牌, 视野)) continue;
    int64_t& 微秒 = 在视野微秒_[索引];
    微秒 += engine::Engine::current().deltaUs();
    if (微秒 < 看过微秒) {
      还差 = 还差 > 0 ? std::min(还差, 看过微秒 - 微秒) : 看过微秒 - 微秒;
      continue;
    }
    在视野微秒_.erase(索引);
    据点规则::看过(*角色, 索引);
    设新标记(*卡牌, false);
    看过了 = true;
  }
  if (看过了) 存档::单例().保存存档();
  return 还差;
}

void 主页据点::设新标记(engine::GameObject& 卡牌, bool 新) {
  engine::GameObject& 标记 = 界面::子对象(卡牌, "新标记");
  if (新) 界面::设置文本(界面::子对象(标记, "文本"), 配置::值(文本配置, "新发现标记"));
  标记.SetActive(新);
}

void 主页据点::初始化() {
  据点字典.clear();
  StartCoroutine(更新据点卡牌列表());
}

void 主页据点::更新据点列表() {
  StartCoroutine(更新据点卡牌列表());
}

// Walks the indices the list held when the routine began: a location removed meanwhile is
// skipped, and one added meanwhile is left to the refresh that its change starts.
engine::Task 主页据点::更新据点卡牌列表() {
  更新探索度文本();
  std::vector<int> 索引列表;
  if (const auto 角色 = wj()) {
    for (const auto& [索引, 地点] : 角色->据点列表) 索引列表.push_back(索引);
  }
  // Cards are made while the frame's share of time lasts, the rest on the next frames; cards
  // that exist cost nothing, so a place just found shows on the frame it was found.
  engine::FrameBudget 预算;
  for (const int 索引 : 索引列表) {
    const auto 角色 = wj();
    if (!角色) co_return;
    const auto 项 = 角色->据点列表.find(索引);
    if (项 != 角色->据点列表.end() && !据点字典.contains(索引)) {
      engine::GameObject* 卡牌 = 界面::实例化(卡牌模板);
      if (!卡牌) co_return;
      据点字典[索引] = 卡牌;
      界面::放入(*卡牌, *获取对象("据点列表"));
      更新据点UI(项->second, 卡牌);
      co_await 预算.Pace();
    }
  }
  显示待看卡牌();
}

// A horde just found is what the player must deal with next: its card is scrolled into view.
void 主页据点::显示待看卡牌() {
  const auto 卡牌 = 据点字典.find(待看索引_);
  if (卡牌 == 据点字典.end() || !卡牌->second) return;
  待看索引_ = -1;
  engine::ui::System::current().RunLayout();
  if (auto* 滚动 = 获取组件<engine::ui::ScrollRect>("据点滚动"))
    滚动->ShowInView(engine::ui::RectTransform::Of(*卡牌->second));
}

void 主页据点::更新据点UI(std::shared_ptr<据点> 地点, engine::GameObject* 卡牌) {
  if (!地点 || !卡牌) return;
  填写卡牌(*地点, *卡牌);
  主页据点父* 行为 = nullptr;
  if (地点->类型 == 据点类型::载具) {
    行为 = 卡牌->AddComponent<载具据点>();
  } else if (据点类型::是建筑(地点->类型)) {
    行为 = 卡牌->AddComponent<建筑据点>();
  } else if (据点类型::是尸潮(地点->类型)) {
    行为 = 卡牌->AddComponent<僵尸据点>();
  }
  if (行为) 行为->初始化(地点);
}

// The card's texts. A travel time and a vehicle's speed and space count with the vehicle driven,
// the fuel carried and the logistics skill, so they are filled again whenever those change.
void 主页据点::填写卡牌(const 据点& 地点, engine::GameObject& 卡牌) {
  const auto 角色 = wj();
  if (!角色) return;
  界面::设置文本(界面::子对象(卡牌, "背景/标题"), 地点.名称);
  设新标记(卡牌, 地点.新发现);
  engine::GameObject& 介绍 = 界面::子对象(卡牌, "背景/介绍/介绍文本");
  界面::设置文本(介绍, 地点.介绍(*角色));
  界面::移到(介绍, {0, 0});
  engine::GameObject& 路程 = 界面::子对象(卡牌, "背景/介绍/路程");
  路程.SetActive(地点.类型 != 据点类型::载具);
  if (地点.类型 == 据点类型::载具) return;
  界面::设置文本(界面::子对象(卡牌, "背景/介绍/路程/划掉小时"),
                 "　" + std::to_string(地点.路程) + "月　");
  界面::设置文本(界面::子对象(卡牌, "背景/介绍/路程/当前小时"),
                 std::to_string(据点规则::折后路程(*角色, 地点)) + "月");
}

void 主页据点::更新卡牌文本() {
  const auto 角色 = wj();
  if (!角色) return;
  for (const auto& [索引, 卡牌] : 据点字典) {
    const auto 地点 = 角色->据点列表.find(索引);
    if (卡牌 && 地点 != 角色->据点列表.end()) 填写卡牌(*地点->second, *卡牌);
  }
}

void 主页据点::更新探索度文本() {
  const auto 角色 = wj();
  if (!角色 || !角色->所在地图) return;
  const auto& 地图 = *角色->所在地图;
  获取组件<engine::ui::Text>("探索度")->set_text(地图.名字 + "探索度：" +
                                                 数字文本::百分比(地图.探索进度()));
  更新探索按钮();
}

void 主页据点::更新探索按钮() {
  const auto 角色 = wj();
  if (!角色 || !角色->所在地图) return;
  const bool 受阻 = !据点规则::可以探索(*角色);
  for (const char* 名称 : {"探索1小时", "探索10小时"}) {
    获取组件<engine::ui::Button>(名称)->set_interactable(!受阻);
    if (auto* 透明 = 获取组件<engine::ui::CanvasGroup>(名称)) 透明->set_alpha(受阻 ? 0.2f : 1.0f);
  }
}

void 主页据点::探索(int 小时) {
  const auto 角色 = wj();
  std::vector<int> 已有尸潮;
  for (const auto& [索引, 地点] : 角色->据点列表) {
    if (据点类型::是尸潮(地点->类型)) 已有尸潮.push_back(索引);
  }
  据点规则::探索(*角色, 小时);
  for (const auto& [索引, 地点] : 角色->据点列表) {
    if (!据点类型::是尸潮(地点->类型) || std::ranges::find(已有尸潮, 索引) != 已有尸潮.end())
      continue;
    std::string 文本 = 配置::值(文本配置, "发现尸潮");
    if (const size_t 位置 = 文本.find("{0}"); 位置 != std::string::npos)
      文本.replace(位置, 3, 地点->名称);
    事件::单例().触发事件(事件名::弹条, 文本);
    待看索引_ = 索引;
  }
  StartCoroutine(更新据点卡牌列表());
}

std::string 主页据点::受阻原因(const std::string& 名称) {
  const auto 角色 = wj();
  if ((名称 != "探索1小时" && 名称 != "探索10小时") || !角色 || !角色->所在地图) return {};
  if (角色->存在尸潮据点()) return 配置::值(文本配置, "探索受阻_尸潮");
  if (!据点规则::可以探索(*角色)) return 配置::值(文本配置, "探索受阻_探索完");
  return {};
}

void 主页据点::点击(const std::string& 名称) {
  界面::播放按钮音效();
  if (名称 == "探索1小时") {
    探索(1);
  } else if (名称 == "探索10小时") {
    探索(10);
  } else if (名称 == "休息1小时") {
    wj()->消耗时间(1, 作息::休息, 1);
  } else if (名称 == "休息10小时") {
    wj()->消耗时间(10, 作息::休息, 1);
  }
  存档::单例().保存存档();
}

void 主页据点::移动道具携程(engine::GameObject* 父级, std::shared_ptr<道具> d) {
  engine::GameObject* 背包 = 资源::单例().背包父级.get();
  if (!父级 || !背包 || !d) return;
  engine::GameObject* 图标 =
      图标移动::生成(d->索引, *父级, *背包, d->数量 > 0 ? "×" + std::to_string(d->数量) : "");
  if (!图标) return;
  std::erase_if(飞行图标_, [](const engine::Ref<engine::GameObject>& 旧) { return !旧; });
  飞行图标_.push_back(图标);
  StartCoroutine(图标移动::定时飞行(
      图标, 图标飞行微秒, [](engine::GameObject& 到了) { engine::GameObject::Destroy(&到了); }));
}
