#include "screens/hints/首次提示.h"

#include <algorithm>
#include <exception>
#include <map>

#include "core/ui/UI.h"
#include "core/单例.h"
#include "core/配置.h"
#include "engine/core/engine.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "screens/界面.h"
#include "world/saves/存档.h"
#include "world/提示规则.h"
#include "world/玩家.h"

namespace {

// The hint table, read once a run: every panel that starts asks it.
struct 提示表 : 普通单例<提示表> {
  std::map<std::string, std::string> 文本 = 配置::全部(首次提示::文本配置);
};

}  // namespace

std::string 首次提示::文本(const std::string& 屏) {
  const auto& 表 = 提示表::单例().文本;
  const auto 项 = 表.find(屏);
  return 项 == 表.end() ? std::string() : 项->second;
}

void 首次提示::到访(面板& 屏) {
  if (!屏.g || dynamic_cast<首次提示*>(&屏)) return;
  const auto 角色 = 屏.wj();
  if (!角色) return;  // the title, the save list and the new game belong to no slot
  const std::string& 名 = 屏.g->name();
  if (提示规则::已看过(*角色, 名) || !提示规则::该显示(*角色, 名, 文本(名))) return;
  engine::GameObject* 层 = UI::单例().层级[4].get();
  if (!层) return;
  待看 项{名, engine::Ref<engine::GameObject>(屏.g), 角色};
  for (engine::GameObject* 子 : 层->children()) {
    if (auto* 已有 = 子->GetComponent<首次提示>(); 已有 && !子->destroying()) {
      已有->排队(std::move(项));
      return;
    }
  }
  auto* 新 = UI::打开<首次提示>(模板, 层, 打开时机::立即());
  if (!新) return;
  新->g->SetAsFirstSibling();  // below the toasts and every other overlay
  新->排队(std::move(项));
}

void 首次提示::排队(待看 项) {
  if (项.屏 == 当前_.屏) return;
  for (const auto& 等 : 队列_) {
    if (等.屏 == 项.屏) return;
  }
  队列_.push_back(std::move(项));
  if (当前_.屏.empty()) 显示下一个();
}

void 首次提示::开始() {
  界面::设置文本(*获取对象("提示标题"), 配置::值(文本配置, "提示标题"));
  界面::设置文本(*获取对象("提示关闭"), 配置::值(文本配置, "提示关闭"));
}

bool 首次提示::仍要(const 待看& 项) const {
  const auto 角色 = 项.角色.lock();
  return 项.对象 && !项.对象->destroying() && 角色 && 角色 == wj();
}

void 首次提示::显示下一个() {
  当前_ = {};
  while (!队列_.empty()) {
    待看 项 = std::move(队列_.front());
    队列_.pop_front();
    if (!仍要(项)) continue;
    界面::设置文本(*获取对象("提示文本"), 文本(项.屏));
    放置提示框(项.屏);
    当前_ = std::move(项);
    return;
  }
  关闭();
}

void 首次提示::放置提示框(const std::string& 屏) {
  // The card is as tall as its text needs, its centre at the height the table gives as a share
  // of the screen (the middle when it says nothing), and wholly on the screen.
  auto& 框 = engine::ui::RectTransform::Of(*获取对象("提示框"));
  auto* 字 = 获取组件<engine::ui::Text>("提示文本");
  const auto& 字框 = engine::ui::RectTransform::Of(字->gameObject());
  const float 边 = 框.sizeDelta().y - 字框.rect().height;  // heading and last line
  const float 框高 = 边 + 字->Layout().height;
  框.set_sizeDelta({框.sizeDelta().x, 框高});
  float 高度 = 0.5f;
  if (const std::string 值 = 文本(屏 + ".位置"); !值.empty()) {
    try {
      高度 = std::stof(值);
    } catch (const std::exception&) {
      engine::log().Error("首次提示: " + 屏 + ".位置 is not a number: " + 值);
    }
  }
  const float 屏高 = engine::ui::RectTransform::Of(*g).rect().height;
  if (屏高 > 框高) 高度 = std::clamp(高度, 框高 / 2 / 屏高, 1 - 框高 / 2 / 屏高);
  框.set_anchorMin({0.5f, 高度});
  框.set_anchorMax({0.5f, 高度});
}

void 首次提示::Update() {
  RestUntil(kRestForever);  // woken by the frames the touches bring
  if (当前_.屏.empty()) return;
  if (!仍要(当前_)) {
    显示下一个();
    return;
  }
  if (!engine::ui::EventSystem::current().pointerDownThisFrame()) return;
  if (const auto 角色 = 当前_.角色.lock()) {
    提示规则::记为已看(*角色, 当前_.屏);
    存档::单例().保存存档();
  }
  显示下一个();
}
