#pragma once
// The root of a UI tree. It sizes its object to the screen: the reference resolution is
// 1080 x 2160 (portrait) and the canvas is scaled by height, so it is always 2160 units high and
// screen_w * 2160 / screen_h units wide. One canvas unit is scale() screen pixels. Only what
// hangs under a canvas is drawn and takes pointer input.
#include "engine/ui/widget.h"

namespace engine::ui {

class Canvas final : public Widget {
 public:
  static constexpr float kReferenceWidth = 1080;
  static constexpr float kReferenceHeight = 2160;

  // Screen pixels per canvas unit.
  float scale() const { return scale_; }
  Vec2 size() const { return size_; }  // in canvas units
  // Root canvases draw and take input in ascending order; later ones are on top. A canvas
  // nested in another is an ordinary element of its parent's tree.
  int sortingOrder() const { return sorting_order_; }
  void set_sortingOrder(int order) { sorting_order_ = order; }

  // Re-reads the screen size and places the root; the layout phase calls it every frame.
  void Refresh();

 protected:
  void Awake() override;
  void OnDestroy() override;
  void Attach(Parts& parts) override { parts.canvas = this; }
  void Detach(Parts& parts) override {
    if (parts.canvas == this) parts.canvas = nullptr;
  }

 private:
  float scale_ = 1;
  Vec2 size_{kReferenceWidth, kReferenceHeight};
  int sorting_order_ = 0;
};

}  // namespace engine::ui
