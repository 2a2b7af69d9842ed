/*
 * Walks from an object up through its parents to combine the canvas groups on the way, passing
 * over objects that have none.
 */
#include "engine/ui/canvas_group.h"

#include <algorithm>

namespace engine::ui {

void CanvasGroup::set_alpha(float alpha) {
  alpha_ = std::clamp(alpha, 0.f, 1.f);
}

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
  float alpha = 1;
  for (const GameObject* at = &object; at; at = at->parent()) {
    const RectTransform* rt = RectTransform::Find(*at);
    const CanvasGroup* group = rt ? rt->parts().canvasGroup : nullptr;
    if (!group) continue;
    alpha *= group->alpha_;
    // This group is already counted, so the break leaves out only those above it. Alphas 0.5 and
    // 0.8 give 0.4, but 0.5 if the lower group, with 0.5, ignores its parents.
    if (group->ignore_parent_groups_) break;
  }
  return alpha;
}

bool CanvasGroup::GroupsAllowInteraction(const GameObject& object) {
  for (const GameObject* at = &object; at; at = at->parent()) {
    const RectTransform* rt = RectTransform::Find(*at);
    const CanvasGroup* group = rt ? rt->parts().canvasGroup : nullptr;
    if (!group) continue;
    if (!group->interactable_) return false;
    if (group->ignore_parent_groups_) break;
  }
  return true;
}

}  // namespace engine::ui
