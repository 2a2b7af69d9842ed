#include "engine/ui/layout.h"

#include "engine/ui/content_size_fitter.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"

namespace engine::ui {
namespace {

// Fitters first, deepest first, so that a group that keeps its children's sizes sees the sizes
// their fitters give them in this very pass.
void FitAxis(RectTransform& rt, int axis) {
  GameObject& object = rt.gameObject();
  if (!object.activeSelf()) return;
  for (size_t i = 0; i < object.childCount(); ++i)
    FitAxis(RectTransform::Of(*object.child(i)), axis);
  const Parts& parts = rt.parts();
  if (parts.fitter && parts.fitter->fit(axis) == ContentSizeFitter::Fit::Preferred) {
    rt.SetSize(axis, PreferredSize(rt, axis));
  }
}

// Then the groups, from the top, each placing children whose own size is settled.
void ArrangeAxis(RectTransform& rt, int axis) {
  GameObject& object = rt.gameObject();
  if (!object.activeSelf()) return;
  const Parts& parts = rt.parts();
  if (parts.group) parts.group->Arrange(axis);
  for (size_t i = 0; i < object.childCount(); ++i)
    ArrangeAxis(RectTransform::Of(*object.child(i)), axis);
  if (axis == 1 && parts.scroll) parts.scroll->Clamp();
}

}  // namespace

void RebuildLayout(RectTransform& root) {
  for (int axis = 0; axis < 2; ++axis) {
    FitAxis(root, axis);
    ArrangeAxis(root, axis);
  }
}

float PreferredSize(RectTransform& element, int axis) {
  const Parts& parts = element.parts();
  if (parts.element && parts.element->preferredSize(axis) >= 0)
    return parts.element->preferredSize(axis);
  if (parts.group) return parts.group->PreferredSize(axis);
  if (parts.graphic) return parts.graphic->PreferredSize(axis);
  return 0;
}

float FlexibleSize(RectTransform& element, int axis) {
  const LayoutElement* overrides = element.parts().element;
  return overrides && overrides->flexibleSize(axis) >= 0 ? overrides->flexibleSize(axis) : 0;
}

bool TakesPartInLayout(const RectTransform& element) {
  const GameObject& object = element.gameObject();
  if (!object.activeSelf()) return false;
  return !(element.parts().element && element.parts().element->ignoreLayout());
}

}  // namespace engine::ui
