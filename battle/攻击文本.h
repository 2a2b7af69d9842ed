#pragma once
// A projectile: a text flying in a straight line at a fixed speed until it touches a unit of the
// opposing side, which takes its damage, or until it has flown its range. Ranges are given for a
// screen 2160 pixels high and scaled to the screen. It stops while the battle is paused.
#include "core/ui/面板.h"
#include "engine/ui/box_trigger.h"
#include "engine/ui/geometry.h"

class 战斗;

class 攻击文本 : public 面板, public engine::ui::TriggerListener {
 public:
  static constexpr float 参考屏幕高度 = 2160;

  bool 开始移动 = false;
  int 阵营 = 0;
  int 敌对阵营 = 1;
  int 伤害 = 0;
  int 距离 = 0;
  engine::ui::Vec2 v2;
  engine::ui::Vec2 方向;
  float 速度 = 0;
  战斗* z = nullptr;
  engine::ui::Vec2 起始位置;

  void 初始化(战斗* 战, int 攻击者阵营, int 攻击伤害, float 飞行速度, int 攻击距离,
              engine::ui::Vec2 攻击目标位置);
  // The travel distance of a range on a screen of that height: trunc(2160 / height × range).
  static int 缩放距离(float 屏幕高度, int 攻击距离);
  // The unit vector of v, or zero for a vector shorter than 1e-5.
  static engine::ui::Vec2 归一(engine::ui::Vec2 v);

  void OnTriggerEnter2D(engine::ui::BoxTrigger& other) override;

 protected:
  void Update() override;
};
