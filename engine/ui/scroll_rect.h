#pragma once
// A scroll view: a content rectangle moved inside a viewport by dragging, and kept from being
// dragged past its edges (content smaller than the viewport stays at the top-left). Put a Mask
// on the viewport to clip what lies outside it.
//
// Whenever the content is larger than the viewport along an axis the view scrolls, a scroll
// indicator is drawn over the viewport's edge (right for vertical, bottom for horizontal): a faint
// track and a thumb whose length is the share of the content in view and whose place follows the
// scroll position, so a player can tell that the list goes on and where in it they are.
#include <optional>

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/pointer.h"
#include "engine/ui/widget.h"

namespace engine::ui {

class ScrollRect final : public Widget, public PointerHandler {
 public:
  // Canvas units.
  static constexpr float kIndicatorWidth = 10;
  static constexpr float kIndicatorInset = 6;  // from the viewport's edges
  static constexpr float kIndicatorMinThumb = 48;

  // A scroll indicator in screen pixels.
  struct Indicator {
    Rect track;
    Rect thumb;
  };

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

  // The indicator along the vertical (right edge) or horizontal (bottom edge) axis, as the view
  // stands after layout; none when the view does not scroll that way or the content fits.
  std::optional<Indicator> verticalIndicator() const;
  std::optional<Indicator> horizontalIndicator() const;
  Color indicatorColor() const { return indicator_color_; }
  void set_indicatorColor(Color color) { indicator_color_ = color; }
  // Adds the indicators to a draw list, over the content: the draw pass calls it once the view's
  // subtree is drawn, with the group transparency and the clip of the view's own place.
  void DrawIndicators(DrawList& list, float alpha, bool clipped, const Rect& clip) const;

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
  Color indicator_color_{1, 1, 1, 0.6f};
};

}  // namespace engine::ui
