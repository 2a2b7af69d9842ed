/*
 * Moves one projectile and resolves its hit. 初始化 fixes side, damage, range and direction, and sets
 * 开始移动 last; Update and OnTriggerEnter2D do nothing until then. Whichever comes first, the range
 * or a hit, destroys the object.
 */
#include "battle/攻击文本.h"

#include "battle/单位.h"
#include "battle/战斗.h"
#include "engine/core/engine.h"
#include "engine/platform/app.h"
#include "engine/ui/layout.h"

void 攻击文本::初始化(战斗* 战, int 攻击者阵营, int 攻击伤害, float 飞行速度, int 攻击距离,
                      engine::ui::Vec2 攻击目标位置) {
  z = 战;
  速度 = 飞行速度;
  阵营 = 攻击者阵营;
  敌对阵营 = 攻击者阵营 == 0 ? 1 : 0;
  伤害 = 攻击伤害;
  const auto 屏幕 = engine::Engine::current().services().app->Screen();
  距离 = 缩放距离(static_cast<float>(屏幕.height), 攻击距离);
  v2 = 攻击目标位置;
  起始位置 = rt->localPosition();
  // Only the direction of the target vector counts: (3, 4) becomes (0.6, 0.8), so a distant target
  // does not speed up the flight.
  方向 = 归一(v2);
  engine::ui::RebuildLayout(*rt);
  if (auto* 盒 = g->GetComponent<engine::ui::BoxTrigger>()) 盒->set_size(rt->rect().size());
  开始移动 = true;
}

int 攻击文本::缩放距离(float 屏幕高度, int 攻击距离) {
  if (屏幕高度 <= 0) return 攻击距离;
  return static_cast<int>(参考屏幕高度 / 屏幕高度 * static_cast<float>(攻击距离));
}

engine::ui::Vec2 攻击文本::归一(engine::ui::Vec2 v) {
  const float 长 = v.length();
  if (长 < 1e-5f) return {0, 0};
  return {v.x / 长, v.y / 长};
}

void 攻击文本::Update() {
  if (!z || !z->游戏开始 || !开始移动) return;
  const engine::ui::Vec2 现在 = rt->localPosition();
  if ((现在 - 起始位置).length() >= static_cast<float>(距离)) {
    engine::GameObject::Destroy(g);
    return;
  }
  rt->set_localPosition(现在 + 方向 * (速度 * engine::Engine::current().deltaTime()));
}

void 攻击文本::OnTriggerEnter2D(engine::ui::BoxTrigger& other) {
  // Contacts after the first hit are ignored once destruction has begun, so one projectile damages
  // at most one unit.
  if (!开始移动 || destroying()) return;
  engine::GameObject& 对象 = other.gameObject();
  if (对象.tag() != 战斗::阵营标签(敌对阵营)) return;
  auto* 目标 = 对象.GetComponent<单位>();
  if (!目标) return;
  目标->被攻击(伤害);
  engine::GameObject::Destroy(g);
}
