#include "engine/ui/layout.h"

#include "engine/ui/content_size_fitter.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"

namespace engine::ui {
namespace {

void LayoutAxis(RectTransform& rt, int axis) {
  GameObject& object = rt.gameObject();
  if (!object.activeSelf()) return;
  const Parts& parts = rt.parts();
  if (parts.fitter && parts.fitter->fit(axis) == ContentSizeFitter::Fit::Preferred) {
    rt.SetSize(axis, PreferredSize(rt, axis));
  }
  if (parts.group) parts.group->Arrange(axis);
  for (size_t i = 0; i < object.childCount(); ++i) {
    if (RectTransform* child = RectTransform::Find(*object.child(i))) LayoutAxis(*child, axis);
  }
  if (axis == 1 && parts.scroll) parts.scroll->Clamp();
}

}  // namespace

void RebuildLayout(RectTransform& root) {
  LayoutAxis(root, 0);
  LayoutAxis(root, 1);
}

float PreferredSize(RectTransform& element, int axis) {
  const Parts& parts = element.parts();
  if (parts.element && parts.element->preferredSize(axis) >= 0) return parts.element->preferredSize(axis);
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
