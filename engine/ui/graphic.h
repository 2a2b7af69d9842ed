#pragma once
// A visible UI component: a colour, whether it catches the pointer, and the size it would like
// for layout. Text and Image are graphics; an object shows at most one.
#include "engine/core/color.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/widget.h"

namespace engine::ui {

// Where an element lands on screen, as the draw pass hands it to its graphic.
struct Placement {
  Vec2 pivot;      // the element's pivot, in screen pixels
  Vec2 scale;      // screen pixels per unit of the element, per axis
  float rotation;  // degrees, counter-clockwise about the pivot
  bool clipped;
  Rect clip;
  float alpha;  // product of the group transparencies above
  Color tint;   // the state colour of a control on the same object

  // A point of the element's own space (unrotated) in screen pixels.
  Vec2 Map(Vec2 local) const { return pivot + local * scale; }
  Rect Map(const Rect& local) const {
    const Vec2 lo = Map(local.min()), hi = Map(local.max());
    return {std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::abs(hi.x - lo.x),
            std::abs(hi.y - lo.y)};
  }
  // The command with the placement filled in, for the element's rectangle.
  DrawCommand Command(DrawCommand::Kind kind, const GameObject& source, const Rect& local,
                      Color color) const;
};

class Graphic : public Widget {
 public:
  Color color() const { return color_; }
  void set_color(Color c) { color_ = c; }
  // Whether the pointer can hit it ("touch target").
  bool raycastTarget() const { return raycast_target_; }
  void set_raycastTarget(bool on) { raycast_target_ = on; }

  // The size it would like along an axis (0 = x, 1 = y), for layout groups and size fitters.
  virtual float PreferredSize(int axis) = 0;
  // Adds its draw commands.
  virtual void Draw(DrawList& list, const Placement& placement) = 0;

 protected:
  void Attach(Parts& parts) override {
    if (!parts.graphic) parts.graphic = this;
  }
  void Detach(Parts& parts) override {
    if (parts.graphic == this) parts.graphic = nullptr;
  }
  // Adds the outline of the object, if it has one, to a command.
  void ApplyOutline(DrawCommand& command, const Placement& placement) const;

 private:
  Color color_;
  bool raycast_target_ = true;
};

}  // namespace engine::ui
