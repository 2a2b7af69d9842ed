#include "core/widgets/弹条.h"

#include <algorithm>

#include "core/events/事件.h"
#include "core/events/事件名.h"
#include "core/widgets/弹条位置.h"
#include "core/widgets/弹条脚本.h"
#include "core/方法.h"
#include "engine/ui/system.h"
#include "engine/ui/text.h"

监听表 弹条::事件监听() {
  return {{事件名::弹条, 监听(this, &弹条::创建弹条)}};
}

void 弹条::创建弹条(const std::string& str) {
  engine::GameObject* 条 = 方法::单例().加载<engine::GameObject>(弹条模板);
  if (!条) {
    engine::log().Error(std::string("toast: no template \"") + 弹条模板 + "\"");
    return;
  }
  条->SetParent(g, false);
  engine::ui::RectTransform::Of(*条).set_localScale(1);
  engine::GameObject* 文本 = 条->FindChild("文本");
  auto* 字 = 文本 ? 文本->GetComponent<engine::ui::Text>() : nullptr;
  if (!字) {
    engine::log().Error(std::string("toast: template \"") + 弹条模板 +
                        "\" has no text element \"文本\"");
    engine::GameObject::Destroy(条);
    return;
  }
  字->set_text(str);
  安放(*条);
  条->AddComponent<弹条脚本>()->初始化();
}

void 弹条::Update() {
  // Nothing to keep clear without toasts; a frame with toasts checks that the screens under them
  // (a dialog or page opened since) still show every title and control they did not cover.
  if (g->childCount() > 0) 让开();
  RestUntil(kRestForever);
}

engine::ui::Rect 弹条::画面() const {
  return rt->worldBounds();
}

float 弹条::比例() const {
  return rt->rect().height > 0 ? 画面().height / rt->rect().height : 1;  // px per unit
}

std::vector<engine::ui::Rect> 弹条::要让开的() {
  engine::ui::System::current().RunLayout();
  engine::GameObject* 根 = g;
  while (根->parent()) 根 = 根->parent();
  return 弹条位置::要让开的(*根, 画面(), g);
}

void 弹条::让开() {
  const std::vector<engine::ui::Rect> 避开 = 要让开的();
  bool 盖住 = false;
  for (size_t i = 0; i < g->childCount() && !盖住; ++i) {
    engine::GameObject* 条 = g->child(i);
    if (条->destroying() || !条->activeSelf()) continue;
    const engine::ui::Rect 框 = engine::ui::RectTransform::Of(*条).worldBounds();
    for (const engine::ui::Rect& 处 : 避开) {
      const engine::ui::Rect 交 = 框.Intersect(处);
      if (交.width > 0 && 交.height > 0) {
        盖住 = true;
        break;
      }
    }
  }
  if (!盖住) return;
  // Lay the stack out afresh, oldest first, as though each came now.
  for (size_t i = 0; i < g->childCount(); ++i) {
    engine::GameObject* 条 = g->child(i);
    if (!条->destroying() && 条->activeSelf()) 安放(*条, 避开);
  }
}

void 弹条::安放(engine::GameObject& 条) {
  // The screens as they will be drawn this frame, a panel opened by the same click included.
  安放(条, 要让开的());
}

void 弹条::安放(engine::GameObject& 条, std::vector<engine::ui::Rect> 避开) {
  auto& 位置 = engine::ui::RectTransform::Of(条);
  位置.set_anchors({0.5f, 1}, {0.5f, 1});
  位置.set_pivot({0.5f, 1});
  const engine::ui::Rect 画 = 画面();
  const float 比 = 比例();
  float 想要的顶 = 画.yMax() - 首条顶距 * 比;
  // Below the toasts that came before it, clear of them.
  for (size_t i = 0; i < g->childCount(); ++i) {
    engine::GameObject* 旧 = g->child(i);
    if (旧 == &条) break;
    if (旧->destroying() || !旧->activeSelf()) continue;
    const engine::ui::Rect 框 = engine::ui::RectTransform::Of(*旧).worldBounds();
    避开.push_back({框.x, 框.y - 间距 * 比, 框.width, 框.height + 2 * 间距 * 比});
    想要的顶 = std::min(想要的顶, 框.y - 间距 * 比);
  }
  const engine::ui::Vec2 大小 = 位置.size() * 比;
  const float 顶 =
      弹条位置::选顶(避开, 画, 画.center().x - 大小.x / 2, 大小.x, 大小.y, 想要的顶, 搜索步长 * 比);
  位置.set_anchoredPosition({0, (顶 - 画.yMax()) / 比});
}
