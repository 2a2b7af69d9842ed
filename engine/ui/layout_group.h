#pragma once
// Layout groups place (and optionally size) the active children of their object. Children are
// anchored at the top-left corner of the group and stacked from there, like a list or a grid.
#include <vector>

#include "engine/ui/alignment.h"
#include "engine/ui/widget.h"

namespace engine::ui {

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Widget {
 public:
  Padding padding() const { return padding_; }
  void set_padding(Padding p) { padding_ = p; }
  Alignment childAlignment() const { return child_alignment_; }
  void set_childAlignment(Alignment a) { child_alignment_ = a; }

  // The size the group needs along an axis to hold its children at their preferred sizes.
  virtual float PreferredSize(int axis) = 0;
  // Places and sizes the children along one axis; the layout runs axis 0, then axis 1.
  virtual void Arrange(int axis) = 0;

 protected:
  void Attach(Parts& parts) override { parts.group = this; }
  void Detach(Parts& parts) override {
    if (parts.group == this) parts.group = nullptr;
  }
  // Children that take part in the layout (active, not ignoring it), in order.
  const std::vector<RectTransform*>& CollectChildren();
  // Anchors child at the group's top-left and puts its rectangle at pos (from the inner edge
  // that the axis starts from: left for x, top for y) with the given size.
  static void PlaceChild(RectTransform& child, int axis, float pos, float size);
  float InnerStart(int axis) const { return axis == 0 ? padding_.left : padding_.top; }
  float PaddingSum(int axis) const {
    return axis == 0 ? padding_.left + padding_.right : padding_.top + padding_.bottom;
  }
  float InnerSize(int axis) const { return rectTransform().rect().size()[axis] - PaddingSum(axis); }
  // Fraction of the free space left before the content along an axis (0 start, 1 end).
  float AlignmentFraction(int axis) const {
    return axis == 0 ? HorizontalFraction(child_alignment_)
                     : VerticalFractionFromTop(child_alignment_);
  }

 private:
  std::vector<RectTransform*> children_;  // reused between passes
  Padding padding_;
  Alignment child_alignment_ = Alignment::UpperLeft;
};

// A row (axis 0) or a column (axis 1) of children.
class LinearLayoutGroup : public LayoutGroup {
 public:
  float spacing() const { return spacing_; }
  void set_spacing(float s) { spacing_ = s; }
  // Whether the group sets the children's size (to their preferred size), per axis.
  bool controlChildSize(int axis) const { return control_[axis]; }
  void set_controlChildSize(int axis, bool on) { control_[axis] = on; }
  // Whether children share the free space (stretched when their size is set), per axis.
  bool childForceExpand(int axis) const { return expand_[axis]; }
  void set_childForceExpand(int axis, bool on) { expand_[axis] = on; }

  float PreferredSize(int axis) override;
  void Arrange(int axis) override;

 protected:
  explicit LinearLayoutGroup(int main_axis) : main_axis_(main_axis) {}

 private:
  int main_axis_;
  float spacing_ = 0;
  bool control_[2] = {true, true};
  bool expand_[2] = {true, true};
};

class HorizontalLayoutGroup final : public LinearLayoutGroup {
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

class VerticalLayoutGroup final : public LinearLayoutGroup {
 public:
  VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

// Cells of one size, filled row by row from the top-left.
class GridLayoutGroup final : public LayoutGroup {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vec2 cellSize() const { return cell_size_; }
  void set_cellSize(Vec2 size) { cell_size_ = size; }
  Vec2 spacing() const { return spacing_; }
  void set_spacing(Vec2 spacing) { spacing_ = spacing; }
  Constraint constraint() const { return constraint_; }
  int constraintCount() const { return constraint_count_; }
  void set_constraint(Constraint c, int count = 1) {
    constraint_ = c, constraint_count_ = count < 1 ? 1 : count;
  }

  float PreferredSize(int axis) override;
  void Arrange(int axis) override;

 private:
  // Columns and rows for a child count at the current width.
  void Grid(int count, int& columns, int& rows) const;

  Vec2 cell_size_{100, 100};
  Vec2 spacing_{};
  Constraint constraint_ = Constraint::Flexible;
  int constraint_count_ = 1;
};

}  // namespace engine::ui
