/*
 * Shows an item icon where the item appeared and moves it to the bag. 生成 opens the template and
 * lays it out through 布置, which lifts the icon clear of buttons and then reparents it to the bag,
 * so its anchored position becomes the offset still to travel. Both flights shrink that offset
 * towards zero: Update by speed, 定时飞行 over a given time.
 */
#include "core/widgets/图标移动.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/ui/UI.h"
#include "core/ui/资源路径.h"
#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

engine::GameObject* 图标移动::生成(int 道具索引, engine::GameObject& 出现处,
                                   engine::GameObject& 背包, const std::string& 数量,
                                   const std::string& 模板) {
  // Capturing by reference works only because 立即 runs the initialiser before 打开 returns; after a
  // background load the references would dangle.
  return UI::打开(
      模板, &出现处, 打开时机::立即(),
      [&](engine::GameObject& 图标) { 布置(图标, 道具索引, 出现处, 背包, 数量); }, 放置::原样());
}

namespace {

void 收集按钮(engine::GameObject& 对象, std::vector<engine::ui::Rect>& 按钮) {
  if (!对象.activeSelf()) return;
  if (auto* 变换 = engine::ui::RectTransform::Find(对象)) {
    const engine::ui::Parts& 部件 = 变换->parts();
    if (部件.selectable && 部件.graphic) 按钮.push_back(变换->worldBounds());
  }
  for (size_t i = 0; i < 对象.childCount(); ++i) 收集按钮(*对象.child(i), 按钮);
}

// Lifts the icon, placed where the item appeared, above every control there it would cover (a
// card's buttons), so that the player sees what came and can still read and press them.
void 让开按钮(engine::GameObject& 图标, engine::GameObject& 出现处) {
  std::vector<engine::ui::Rect> 按钮;
  for (size_t i = 0; i < 出现处.childCount(); ++i) {
    if (出现处.child(i) != &图标) 收集按钮(*出现处.child(i), 按钮);
  }
  auto& 矩形 = engine::ui::RectTransform::Of(图标);
  const float 间隙 = 8 * 矩形.worldMatrix().Scale().y;  // 8 units above
  // A lift can push the icon into a higher button, so the test repeats; each lift clears at least
  // one button for good, which bounds the passes. With a gap of 8, an icon spanning 0 to 50 over
  // buttons at 0 to 40 and 60 to 100 rises to 48, then to 108.
  for (size_t 次 = 0; 次 <= 按钮.size(); ++次) {
    const engine::ui::Rect 框 = 矩形.worldBounds();
    float 抬到 = 框.y;
    for (const engine::ui::Rect& 处 : 按钮) {
      const engine::ui::Rect 交 = 框.Intersect(处);
      if (交.width > 0 && 交.height > 0) 抬到 = std::max(抬到, 处.yMax() + 间隙);
    }
    if (抬到 <= 框.y) return;
    矩形.set_position(矩形.position() + engine::ui::Vec2{0, 抬到 - 框.y});
  }
}

}  // namespace

void 图标移动::布置(engine::GameObject& 图标, int 道具索引, engine::GameObject& 出现处,
                    engine::GameObject& 背包, const std::string& 数量) {
  engine::GameObject* 文本 = 图标.FindChild("数量文本");
  auto* 字 = 文本 ? 文本->GetComponent<engine::ui::Text>() : nullptr;
  if (字) {
    字->set_text(数量);
  } else if (!数量.empty()) {
    engine::log().Error("flying icon: \"" + 图标.name() + "\" has no text \"数量文本\"");
  }
  if (auto* 图 = 图标.GetComponent<engine::ui::Image>()) {
    图->set_sprite(资源路径::道具图标(道具索引));
    // The size must be set before 让开按钮 measures the icon's bounds.
    图->SetNativeSize();
  }
  图标.SetParent(&出现处, false);
  auto& 矩形 = engine::ui::RectTransform::Of(图标);
  矩形.set_localScale(1);
  矩形.set_anchoredPosition({0, 0});
  让开按钮(图标, 出现处);
  // Keeps the world position, so the icon does not jump when its parent changes.
  图标.SetParent(&背包, true);
  矩形.set_localScale(1);
}

图标移动* 图标移动::飞向背包(int 道具索引, engine::GameObject& 出现处, engine::GameObject& 背包,
                             const std::string& 数量, const std::string& 模板) {
  engine::GameObject* 图标 = 生成(道具索引, 出现处, 背包, 数量, 模板);
  if (!图标) return nullptr;
  auto* 飞 = 图标->AddComponent<图标移动>();
  飞->初始化();
  return 飞;
}

void 图标移动::Update() {
  if (!开始移动) return;
  const engine::ui::Vec2 位置 = rt->anchoredPosition();
  // Arrival writes exact zeros below, so this comparison holds on the next update and the icon is
  // destroyed then.
  if (位置.x == 0 && 位置.y == 0) {
    engine::GameObject::Destroy(g);
    return;
  }
  const float 距离 = std::hypot(位置.x, 位置.y);
  const float 步长 = 速度 * engine::Engine::current().deltaTime();
  if (距离 <= 步长) {
    rt->set_anchoredPosition({0, 0});
  } else {
    // From (300, 400) with a step of 50, the distance 500 gives 0.9 and the icon moves to (270,
    // 360).
    const float 余 = (距离 - 步长) / 距离;
    rt->set_anchoredPosition({位置.x * 余, 位置.y * 余});
  }
}

engine::Task 图标移动::定时飞行(engine::Ref<engine::GameObject> 图标, int64_t 微秒,
                                std::function<void(engine::GameObject&)> 到达) {
  auto& 矩形 = engine::ui::RectTransform::Of(*图标);
  const engine::ui::Vec2 起点 = 矩形.anchoredPosition();
  // Counted in whole microseconds: summed float seconds drift past the end by a frame.
  int64_t 已过 = 0;
  while (true) {
    co_await engine::next_frame();
    // The icon may be destroyed during the wait; 矩形 must not be touched then, and 到达 is not
    // called.
    if (!图标) co_return;
    已过 += engine::Engine::current().deltaUs();
    if (已过 >= 微秒) break;
    const float 比 = std::clamp(static_cast<float>(已过) / static_cast<float>(微秒), 0.0f, 1.0f);
    矩形.set_anchoredPosition({起点.x * (1 - 比), 起点.y * (1 - 比)});
  }
  到达(*图标);
}
