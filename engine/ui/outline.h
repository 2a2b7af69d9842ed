#pragma once
// An outline around the graphic of the same object (text or image).
#include "engine/core/color.h"
#include "engine/ui/widget.h"

namespace engine::ui {

class Outline final : public Widget {
 public:
  Color effectColor() const { return color_; }
  void set_effectColor(Color c) { color_ = c; }
  Vec2 effectDistance() const { return distance_; }  // units of the element
  void set_effectDistance(Vec2 d) { distance_ = d; }

 protected:
  void Attach(Parts& parts) override { parts.outline = this; }
  void Detach(Parts& parts) override {
    if (parts.outline == this) parts.outline = nullptr;
  }

 private:
  Color color_{0, 0, 0, 0.5f};
  Vec2 distance_{1, 1};
};

}  // namespace engine::ui
