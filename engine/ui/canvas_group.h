#pragma once
// Group transparency: an alpha multiplied into everything below (groups multiply down the
// tree), and switches for interaction and for catching the pointer in the subtree.
#include "engine/ui/widget.h"

namespace engine::ui {

class CanvasGroup final : public Widget {
 public:
  float alpha() const { return alpha_; }
  void set_alpha(float alpha);  // clamped to [0, 1]
  bool interactable() const { return interactable_; }
  void set_interactable(bool on) { interactable_ = on; }
  bool blocksRaycasts() const { return blocks_raycasts_; }
  void set_blocksRaycasts(bool on) { blocks_raycasts_ = on; }
  // When set, the groups above do not affect this subtree.
  bool ignoreParentGroups() const { return ignore_parent_groups_; }
  void set_ignoreParentGroups(bool on) { ignore_parent_groups_ = on; }

  // The alpha an object is drawn with: the product of the groups at and above it.
  static float EffectiveAlpha(const GameObject& object);
  // False when a group at or above the object turns interaction off.
  static bool GroupsAllowInteraction(const GameObject& object);

 protected:
  void Attach(Parts& parts) override { parts.canvasGroup = this; }
  void Detach(Parts& parts) override {
    if (parts.canvasGroup == this) parts.canvasGroup = nullptr;
  }

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocks_raycasts_ = true;
  bool ignore_parent_groups_ = false;
};

}  // namespace engine::ui
