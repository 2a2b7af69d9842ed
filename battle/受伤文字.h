#pragma once
// A damage number: it leaves the unit for the battlefield container and arcs up and to the right
// along a quadratic curve, one step every second frame, fading by 0.01 a step and shrinking its
// font once, and is removed after its 100th step. It keeps running while the battle is paused.
#include <vector>

#include "core/ui/面板.h"
#include "engine/ui/geometry.h"

class 战斗;
namespace engine::ui {
class Text;
class CanvasGroup;
}  // namespace engine::ui

class 受伤文字 : public 面板 {
 public:
  战斗* z = nullptr;
  float f = 0;
  int n = 0;
  int n1 = 0;
  std::vector<engine::ui::Vec2> l;
  engine::ui::Text* ot = nullptr;
  engine::ui::CanvasGroup* cg = nullptr;
  bool b = false;

  void 初始化(战斗* 战);
  // The start point, 99 points of the curve at t = 0.01 to 0.99, and the end point.
  static std::vector<engine::ui::Vec2> 计算路线(engine::ui::Vec2 startPoint,
                                                engine::ui::Vec2 endPoint,
                                                engine::ui::Vec2 controlPoint);
  static engine::ui::Vec2 CalculateQuadraticBezierPoint(engine::ui::Vec2 startPoint,
                                                        engine::ui::Vec2 endPoint,
                                                        engine::ui::Vec2 controlPoint, float t);

 protected:
  void Update() override;
};
