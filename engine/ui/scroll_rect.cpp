#include "engine/ui/scroll_rect.h"

#include <algorithm>

namespace engine::ui {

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
  return {range_x > 0 ? (view.x - box.x) / range_x : 0.f,
          range_y > 0 ? 1 - (box.yMax() - view.yMax()) / range_y : 1.f};
}

void ScrollRect::set_normalizedPosition(Vec2 position) {
  const RectTransform* content = content_.get();
  if (!content) return;
  const Rect view = viewport().worldBounds(), box = content->worldBounds();
  const float range_x = std::max(0.f, box.width - view.width),
              range_y = std::max(0.f, box.height - view.height);
  const float want_x = view.x - position.x * range_x;               // box.x wanted
  const float want_top = view.yMax() + (1 - position.y) * range_y;  // box.yMax() wanted
  MoveContent({want_x - box.x, want_top - box.yMax()});
  Clamp();
}

void ScrollRect::OnDrag(const PointerEvent& event) {
  MoveContent(event.delta);
  Clamp();
}

}  // namespace engine::ui
