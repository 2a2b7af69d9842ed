#pragma once
// The layout pass: size fitters and layout groups, axis x first over the whole subtree, then
// axis y (so that heights of wrapped text follow the widths just set). Per axis, the fitters run
// deepest first, then the groups place their children from the top down. The layout
// phase runs it over every canvas each frame; RebuildLayout runs it at once on one subtree,
// for code that needs the sizes in the same frame.
#include "engine/ui/rect_transform.h"

namespace engine::ui {

void RebuildLayout(RectTransform& root);
// The size an element asks for along an axis: its layout element override, else its layout
// group's need, else its graphic's preferred size, else 0.
float PreferredSize(RectTransform& element, int axis);
// Its share of free space in a group that sets sizes; 0 unless a layout element gives one.
float FlexibleSize(RectTransform& element, int axis);
// Whether an element takes part in its parent's layout group: active and not ignoring it.
bool TakesPartInLayout(const RectTransform& element);

}  // namespace engine::ui
