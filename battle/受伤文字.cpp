/*
 * Works out the whole path once, at setup, and then replays it by index, so a step is just a
 * lookup. The flag b holds Update back until setup has filled l, and again once the object has
 * been handed over for destruction.
 */
#include "battle/受伤文字.h"

#include "battle/战斗.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"

namespace {
constexpr int 步数 = 100;
constexpr float 每步透明 = 0.01f;
constexpr int 缩字步 = 3;  // the font shrinks by 1 once, at this step
}  // namespace

void 受伤文字::初始化(战斗* 战) {
  z = 战;
  if (z) {
    if (engine::GameObject* 容器 = z->获取对象("战场容器")) g->SetParent(容器, true);
  }
  // Read after the change of parent, because local coordinates depend on the parent. With the
  // control point 50 right and 50 up, the arc peaks at t = 0.5, 25 above the start (0.5 × 50).
  const engine::ui::Vec2 s = rt->localPosition();
  l = 计算路线(s, s + engine::ui::Vec2{100, 0}, s + engine::ui::Vec2{50, 50});
  cg = g->GetComponent<engine::ui::CanvasGroup>();
  ot = g->GetComponent<engine::ui::Text>();
  n1 = 0;
  f = 0;
  n = 0;
  b = true;
}

std::vector<engine::ui::Vec2> 受伤文字::计算路线(engine::ui::Vec2 startPoint,
                                                 engine::ui::Vec2 endPoint,
                                                 engine::ui::Vec2 controlPoint) {
  std::vector<engine::ui::Vec2> 路线;
  路线.reserve(101);
  路线.push_back(startPoint);
  for (int i = 1; i < 100; ++i)
    路线.push_back(CalculateQuadraticBezierPoint(startPoint, endPoint, controlPoint,
                                                 static_cast<float>(i) * 0.01f));
  路线.push_back(endPoint);
  return 路线;
}

engine::ui::Vec2 受伤文字::CalculateQuadraticBezierPoint(engine::ui::Vec2 startPoint,
                                                         engine::ui::Vec2 endPoint,
                                                         engine::ui::Vec2 controlPoint, float t) {
  const float u = 1 - t;
  return startPoint * (u * u) + controlPoint * (2 * t * u) + endPoint * (t * t);
}

void 受伤文字::Update() {
  if (!b) return;
  if (n >= 步数) {
    engine::GameObject::Destroy(g);
    b = false;
    return;
  }
  // f counts frames, not time: one frame raises it to 0.01 and waits, the next moves and resets
  // it, so 100 steps take 200 frames.
  if (f < 0.01f) {
    f += 0.01f;
    return;
  }
  rt->set_localPosition(l[static_cast<size_t>(n)]);
  if (cg) cg->set_alpha(cg->alpha() - 每步透明);
  f = 0;
  ++n;
  ++n1;
  if (n1 == 缩字步 && ot) ot->set_fontSize(ot->fontSize() - 1);
}
