/*
 * Scrolls a content rectangle behind a viewport by changing its anchored position, and works out
 * the bars that show where it stands. Dragging, showing an element and setting a position each
 * compute a shift in screen pixels, hand it to MoveContent, which drops the axes that do not
 * scroll, and then call Clamp to close gaps at the edges. The scroll position is not stored
 * separately but derived from the world bounds of content and view. Here y grows upwards, so the
 * vertical axis starts at yMax.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>

namespace engine::ui {
namespace {

// The track lies along the far edge across the axis (x for the vertical bar, y for the
// horizontal one) and runs the length of the view along it, both inset from the edges; the thumb
// runs from where the view starts in the content. `scale` is screen pixels per canvas unit.
std::optional<ScrollRect::Indicator> IndicatorAlong(bool vertical, const Rect& view,
                                                    const Rect& box, Vec2 scale) {
  const float unit_along = vertical ? scale.y : scale.x, unit_across = vertical ? scale.x : scale.y;
  const float view_length = vertical ? view.height : view.width;
  const float content_length = vertical ? box.height : box.width;
  const float range = content_length - view_length;
  // Content that overshoots by less than a canvas unit does not scroll to speak of.
  if (range <= unit_along || content_length <= 0) return std::nullopt;
  const float inset_along = ScrollRect::kIndicatorInset * unit_along;
  const float track_length = view_length - 2 * inset_along;
  if (track_length <= 0) return std::nullopt;
  const float thickness = ScrollRect::kIndicatorWidth * unit_across;
  const float inset_across = ScrollRect::kIndicatorInset * unit_across;
  // The thumb is to the track as the view is to the content: at scale 1, a view of 400 on content
  // of 1000 has a track of 388 and a thumb of 155.2. The outer min keeps the minimum thumb from
  // outgrowing a short track, which would make the travel below negative.
  const float thumb_length =
      std::min(track_length, std::max(ScrollRect::kIndicatorMinThumb * unit_along,
                                      track_length * view_length / content_length));
  // How far into the content the view has moved, 0 at the start (top / left) and 1 at the end.
  const float moved = vertical ? box.yMax() - view.yMax() : view.x - box.x;
  const float travel = (track_length - thumb_length) * std::clamp(moved / range, 0.f, 1.f);
  ScrollRect::Indicator bar;
  if (vertical) {
    bar.track = {view.xMax() - inset_across - thickness, view.y + inset_along, thickness,
                 track_length};
    // The rectangle is placed by its lower edge, so both the travel and the thumb's own length
    // come off the track's top.
    bar.thumb = {bar.track.x, bar.track.yMax() - travel - thumb_length, thickness, thumb_length};
  } else {
    bar.track = {view.x + inset_along, view.y + inset_across, track_length, thickness};
    bar.thumb = {bar.track.x + travel, bar.track.y, thumb_length, thickness};
  }
  return bar;
}

}  // namespace

RectTransform& ScrollRect::viewport() const {
  RectTransform* set = viewport_.get();
  return set ? *set : rectTransform();
}

void ScrollRect::MoveContent(Vec2 screen_delta) {
  RectTransform* content = content_.get();
  if (!content) return;
  if (!horizontal_) screen_delta.x = 0;
  if (!vertical_) screen_delta.y = 0;
  if (screen_delta == Vec2{}) return;
  const RectTransform* parent = content->parentTransform();
  // The anchored position is in the parent's units, so the pixel distance goes back through the
  // parent's matrix, as a vector to leave its translation out: under a parent scaled by 2, 10
  // pixels become 5 units.
  const Vec2 local =
      parent ? parent->worldMatrix().Inverse().ApplyVector(screen_delta) : screen_delta;
  content->set_anchoredPosition(content->anchoredPosition() + local);
}

void ScrollRect::Clamp() {
  RectTransform* content = content_.get();
  if (!content) return;
  const Rect view = viewport().worldBounds(), box = content->worldBounds();
  Vec2 shift;
  // x: the left edge leads; y: the top edge leads.
  if (box.width <= view.width || box.x > view.x) {
    shift.x = view.x - box.x;
  } else if (box.xMax() < view.xMax()) {
    shift.x = view.xMax() - box.xMax();
  }
  if (box.height <= view.height || box.yMax() < view.yMax()) {
    shift.y = view.yMax() - box.yMax();
  } else if (box.y > view.y) {
    shift.y = view.y - box.y;
  }
  MoveContent(shift);
}

void ScrollRect::ShowInView(const RectTransform& element) {
  if (!content_) return;
  const Rect view = viewport().worldBounds(), box = element.worldBounds();
  Vec2 shift;
  if (horizontal_) {
    if (box.x < view.x || box.width > view.width) {
      shift.x = view.x - box.x;
    } else if (box.xMax() > view.xMax()) {
      shift.x = view.xMax() - box.xMax();
    }
  }
  if (vertical_) {
    if (box.yMax() > view.yMax() || box.height > view.height) {
      shift.y = view.yMax() - box.yMax();
    } else if (box.y < view.y) {
      shift.y = view.y - box.y;
    }
  }
  MoveContent(shift);
  Clamp();
}

Vec2 ScrollRect::normalizedPosition() const {
  const RectTransform* content = content_.get();
  if (!content) return {};
  const Rect view = viewport().worldBounds(), box = content->worldBounds();
  const float range_x = box.width - view.width, range_y = box.height - view.height;
  // y is turned round so that 1 is the top: content 1000 high in a view of 400, its top 150 above
  // the view's, gives 1 - 150 / 600 = 0.75. Content that fits reports (0, 1), the top-left.
  return {range_x > 0 ? (view.x - box.x) / range_x : 0.f,
          range_y > 0 ? 1 - (box.yMax() - view.yMax()) / range_y : 1.f};
}

void ScrollRect::set_normalizedPosition(Vec2 position) {
  const RectTransform* content = content_.get();
  if (!content) return;
  const Rect view = viewport().worldBounds(), box = content->worldBounds();
  // With the range floored at zero, content that fits is sent to the top-left whatever the
  // position; a position outside 0 to 1 is brought back by the Clamp below.
  const float range_x = std::max(0.f, box.width - view.width),
              range_y = std::max(0.f, box.height - view.height);
  const float want_x = view.x - position.x * range_x;               // box.x wanted
  const float want_top = view.yMax() + (1 - position.y) * range_y;  // box.yMax() wanted
  MoveContent({want_x - box.x, want_top - box.yMax()});
  Clamp();
}

std::optional<ScrollRect::Indicator> ScrollRect::verticalIndicator() const {
  const RectTransform* content = content_.get();
  if (!vertical_ || !content) return std::nullopt;
  const RectTransform& view = viewport();
  return IndicatorAlong(true, view.worldBounds(), content->worldBounds(),
                        view.worldMatrix().Scale());
}

std::optional<ScrollRect::Indicator> ScrollRect::horizontalIndicator() const {
  const RectTransform* content = content_.get();
  if (!horizontal_ || !content) return std::nullopt;
  const RectTransform& view = viewport();
  return IndicatorAlong(false, view.worldBounds(), content->worldBounds(),
                        view.worldMatrix().Scale());
}

void ScrollRect::DrawIndicators(DrawList& list, float alpha, bool clipped, const Rect& clip) const {
  if (alpha <= 0) return;
  for (const auto& bar : {verticalIndicator(), horizontalIndicator()}) {
    if (!bar) continue;
    DrawCommand command;
    command.kind = DrawCommand::Kind::Rect;
    command.source = &gameObject();
    command.clipped = clipped;
    command.clip = clip;
    command.rect = bar->track;
    // The track gets a quarter of the thumb's alpha: the default 0.6 gives 0.15 at full group
    // alpha.
    command.color = {indicator_color_.r, indicator_color_.g, indicator_color_.b,
                     indicator_color_.a * alpha * 0.25f};
    list.commands.push_back(command);
    command.rect = bar->thumb;
    command.color.a = indicator_color_.a * alpha;
    list.commands.push_back(command);
  }
}

void ScrollRect::OnDrag(const PointerEvent& event) {
  MoveContent(event.delta);
  Clamp();
}

}  // namespace engine::ui
