#pragma once
// A scroll view: a content rectangle moved inside a viewport by dragging, and kept from being
// dragged past its edges (content smaller than the viewport stays at the top-left). Put a Mask
// on the viewport to clip what lies outside it.
#include "engine/core/ref.h"
#include "engine/ui/pointer.h"
#include "engine/ui/widget.h"

namespace engine::ui {

class ScrollRect final : public Widget, public PointerHandler {
 public:
  RectTransform* content() const { return content_.get(); }
  void set_content(RectTransform* content) { content_ = content; }
  // The visible area; its own rectangle when none is set.
  RectTransform& viewport() const;
  void set_viewport(RectTransform* viewport) { viewport_ = viewport; }
  bool horizontal() const { return horizontal_; }
  void set_horizontal(bool on) { horizontal_ = on; }
  bool vertical() const { return vertical_; }
  void set_vertical(bool on) { vertical_ = on; }

  // 0 = left / bottom end of the content in view, 1 = right / top end.
  Vec2 normalizedPosition() const;
  void set_normalizedPosition(Vec2 position);

  // Moves the content the least along the axes it scrolls so that element, a rectangle inside
  // it, lies in the viewport (its top-left part when it is larger), within the content's bounds.
  // Lay the view out first.
  void ShowInView(const RectTransform& element);

  // Keeps the content within its bounds; the layout pass calls it after laying out the view.
  void Clamp();

  bool HandlesDrag() const override { return true; }
  void OnDrag(const PointerEvent& event) override;

 protected:
  void Attach(Parts& parts) override { parts.scroll = this; }
  void Detach(Parts& parts) override {
    if (parts.scroll == this) parts.scroll = nullptr;
  }

 private:
  // Moves the content by a distance in screen pixels.
  void MoveContent(Vec2 screen_delta);

  Ref<RectTransform> content_;
  Ref<RectTransform> viewport_;
  bool horizontal_ = false;
  bool vertical_ = true;
};

}  // namespace engine::ui
