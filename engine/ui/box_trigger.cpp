/*
 * Keeps each trigger box registered with the UI system from waking to destruction, and works out
 * the world rectangle it covers.
 */
#include "engine/ui/box_trigger.h"

#include "engine/ui/system.h"

namespace engine::ui {

void BoxTrigger::Awake() {
  Widget::Awake();
  id_ = System::current().AddTrigger(this);
}

void BoxTrigger::OnDestroy() {
  // The system can be gone by now; find then gives null and the removal is skipped.
  if (System* system = System::find()) system->RemoveTrigger(id_);
  id_ = 0;
  Widget::OnDestroy();
}

bool BoxTrigger::Live() const {
  return id_ != 0 && enabled_ && !destroying() && gameObject().activeInHierarchy();
}

Rect BoxTrigger::WorldBox() const {
  const RectTransform& rt = rectTransform();
  Rect local = rt.rect();
  if (size_) {
    const Vec2 c = local.center();
    local = {c.x - size_->x * 0.5f, c.y - size_->y * 0.5f, size_->x, size_->y};
  }
  return rt.worldMatrix().Bounds(local);
}

}  // namespace engine::ui
