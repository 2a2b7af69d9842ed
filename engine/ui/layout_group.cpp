/*
 * Computes how much room rows, columns and grids need and where their children go, one axis per
 * call. Both PreferredSize and Arrange first collect the participating children; Arrange then
 * works out sizes and offsets and hands them to PlaceChild, which writes them into each child's
 * transform. The x pass should come before y, because a flexible grid derives its column count,
 * and so its rows, from the current width.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/layout.h"

namespace engine::ui {

// The returned list is a shared buffer, valid until the next call on this same group. Asking a
// child for its size uses the child's own buffer, so it is unaffected.
const std::vector<RectTransform*>& LayoutGroup::CollectChildren() {
  children_.clear();
  GameObject& object = gameObject();
  for (size_t i = 0; i < object.childCount(); ++i) {
    RectTransform& child = RectTransform::Of(*object.child(i));
    if (TakesPartInLayout(child)) children_.push_back(&child);
  }
  return children_;
}

void LayoutGroup::PlaceChild(RectTransform& child, int axis, float pos, float size) {
  Vec2 anchor_min = child.anchorMin(), anchor_max = child.anchorMax();
  anchor_min[axis] = anchor_max[axis] = axis == 0 ? 0.f : 1.f;  // left edge, top edge
  child.set_anchors(anchor_min, anchor_max);
  Vec2 size_delta = child.sizeDelta();
  // Both anchors now coincide on this axis, so the size delta is the whole size.
  size_delta[axis] = size;
  child.set_sizeDelta(size_delta);
  Vec2 anchored = child.anchoredPosition();
  // Moves from the child's near edge to its pivot. Y points up while pos runs down, hence the
  // minus: pos 10, size 40 and pivot 0.5 give -30.
  anchored[axis] = axis == 0 ? pos + size * child.pivot().x : -(pos + size * (1 - child.pivot().y));
  child.set_anchoredPosition(anchored);
}

namespace {

struct Item {
  float size, flexible;
};

}  // namespace

float LinearLayoutGroup::PreferredSize(int axis) {
  const auto& children = CollectChildren();
  float total = 0;
  for (RectTransform* child : children) {
    const float size =
        control_[axis] ? ui::PreferredSize(*child, axis) : child->rect().size()[axis];
    total = axis == main_axis_ ? total + size : std::max(total, size);
  }
  if (axis == main_axis_ && children.size() > 1)
    total += spacing_ * static_cast<float>(children.size() - 1);
  return total + PaddingSum(axis);
}

void LinearLayoutGroup::Arrange(int axis) {
  const auto& children = CollectChildren();
  // Also keeps size() - 1 below from wrapping around at zero.
  if (children.empty()) return;
  const float available = InnerSize(axis);
  const float align = AlignmentFraction(axis);
  const bool control = control_[axis], expand = expand_[axis];
  if (axis != main_axis_) {
    for (RectTransform* child : children) {
      const float size = !control ? child->rect().size()[axis]
                         : expand ? available
                                  : ui::PreferredSize(*child, axis);
      PlaceChild(*child, axis, InnerStart(axis) + (available - size) * align, size);
    }
    return;
  }
  std::vector<Item> items;
  items.reserve(children.size());
  float used = spacing_ * static_cast<float>(children.size() - 1), weights = 0;
  for (RectTransform* child : children) {
    const float size = control ? ui::PreferredSize(*child, axis) : child->rect().size()[axis];
    // Force expand gives every child a weight of at least 1; a larger flexible size still counts
    // in full.
    const float flexible = std::max(FlexibleSize(*child, axis), expand ? 1.f : 0.f);
    items.push_back({size, flexible});
    used += size;
    weights += flexible;
  }
  const float free = available - used;
  float pos = InnerStart(axis) + (free > 0 && weights <= 0 ? free * align : 0);
  for (size_t i = 0; i < children.size(); ++i) {
    // Free space is split by weight. With 300 available, spacing 10, sizes 50 and 100 and equal
    // weights, 140 is free and the slots are 120 and 170. When free space is negative, children
    // keep their sizes and run past the end.
    const float slot =
        items[i].size + (free > 0 && weights > 0 ? free * items[i].flexible / weights : 0);
    const float size = control ? slot : items[i].size;
    // A child whose size is not controlled keeps it and is aligned within its slot.
    PlaceChild(*children[i], axis, pos + (slot - size) * align, size);
    pos += slot + spacing_;
  }
}

void GridLayoutGroup::Grid(int count, int& columns, int& rows) const {
  const float step = cell_size_.x + spacing_.x;
  switch (constraint_) {
    case Constraint::FixedColumnCount:
      columns = constraint_count_;
      break;
    case Constraint::FixedRowCount:
      // Division rounded up: 7 children in 3 rows need 3 columns.
      columns = std::max(1, (count + constraint_count_ - 1) / constraint_count_);
      break;
    case Constraint::Flexible:
      // N columns have N - 1 gaps, so one spacing is added before dividing: width 320, cells 100
      // and spacing 10 give 330 / 110 = 3. The small term keeps rounding from losing a column that
      // just fits.
      columns =
          step > 0 ? static_cast<int>(std::floor((InnerSize(0) + spacing_.x + 1e-3f) / step)) : 1;
      columns = std::max(1, columns);
      break;
  }
  rows = std::max(1, (count + columns - 1) / columns);
  if (constraint_ == Constraint::FixedRowCount) rows = constraint_count_;
}

float GridLayoutGroup::PreferredSize(int axis) {
  const int count = static_cast<int>(CollectChildren().size());
  int columns = 1, rows = 1;
  Grid(count, columns, rows);
  const int cells = axis == 0 ? std::min(columns, std::max(count, 1)) : rows;
  return static_cast<float>(cells) * cell_size_[axis] +
         static_cast<float>(cells - 1) * spacing_[axis] + PaddingSum(axis);
}

void GridLayoutGroup::Arrange(int axis) {
  const auto& children = CollectChildren();
  const int count = static_cast<int>(children.size());
  if (count == 0) return;
  int columns = 1, rows = 1;
  Grid(count, columns, rows);
  // Counts only occupied cells, so alignment centres what is there: 4 children with 3 fixed rows
  // fill 2 columns and 2 rows, though PreferredSize reserves all 3 rows.
  const int cells =
      axis == 0 ? std::min(columns, count) : std::min(rows, (count + columns - 1) / columns);
  const float needed =
      static_cast<float>(cells) * cell_size_[axis] + static_cast<float>(cells - 1) * spacing_[axis];
  // A grid larger than the group starts at the inner edge whatever the alignment.
  const float start =
      InnerStart(axis) + std::max(0.f, InnerSize(axis) - needed) * AlignmentFraction(axis);
  for (int i = 0; i < count; ++i) {
    const int cell = axis == 0 ? i % columns : i / columns;
    PlaceChild(*children[static_cast<size_t>(i)], axis,
               start + static_cast<float>(cell) * (cell_size_[axis] + spacing_[axis]),
               cell_size_[axis]);
  }
}

}  // namespace engine::ui
