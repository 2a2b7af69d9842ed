#include "engine/ui/rect_transform.h"

namespace engine::ui {

RectTransform& RectTransform::Of(GameObject& object) {
  if (RectTransform* found = Find(object)) return *found;
  return *object.AddComponent<RectTransform>();
}

RectTransform* RectTransform::Find(const GameObject& object) {
  // The class is final, so comparing the exact type is enough, and much cheaper than a cast;
  // the per-frame passes call this for every element.
  for (const auto& component : object.components()) {
    Component* c = component.get();
    if (typeid(*c) == typeid(RectTransform)) return static_cast<RectTransform*>(c);
  }
  return nullptr;
}

RectTransform* RectTransform::parentTransform() const {
  const GameObject* parent = gameObject().parent();
  if (parent != parent_for_ || !parent_) {
    parent_for_ = parent;
    parent_ = parent ? Find(*parent) : nullptr;
  }
  return parent_.get();
}

Rect RectTransform::parentRect() const {
  const RectTransform* parent = parentTransform();
  return parent ? parent->rect() : Rect{};
}

Vec2 RectTransform::AnchorReference(const Rect& parent) const {
  const Vec2 lo = parent.min() + anchor_min_ * parent.size();
  const Vec2 hi = parent.min() + anchor_max_ * parent.size();
  return lo + (hi - lo) * pivot_;
}

Rect RectTransform::RectIn(const Rect& parent) const {
  const Vec2 span = (anchor_max_ - anchor_min_) * parent.size();
  const Vec2 size = span + size_delta_;
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vec2 RectTransform::offsetMin() const {
  return anchored_ - size_delta_ * pivot_;
}
Vec2 RectTransform::offsetMax() const {
  return anchored_ + size_delta_ * (Vec2{1, 1} - pivot_);
}

void RectTransform::set_offsetMin(Vec2 v) {
  const Vec2 shift = v - offsetMin();
  size_delta_ -= shift;
  anchored_ += shift * (Vec2{1, 1} - pivot_);
}

void RectTransform::set_offsetMax(Vec2 v) {
  const Vec2 shift = v - offsetMax();
  size_delta_ += shift;
  anchored_ += shift * pivot_;
}

void RectTransform::Stretch() {
  set_anchors({0, 0}, {1, 1});
  set_offsetMin({});
  set_offsetMax({});
}

void RectTransform::SetSize(int axis, float size) {
  const Rect parent = parentRect();
  size_delta_[axis] = size - (anchor_max_[axis] - anchor_min_[axis]) * parent.size()[axis];
}

void RectTransform::set_localPosition(Vec2 v) {
  anchored_ += v - localPosition();
}

Affine RectTransform::worldMatrix() const {
  Rect own;
  return WorldMatrixAndRect(own);
}

Affine RectTransform::WorldMatrixAndRect(Rect& own) const {
  // Each level hands its rectangle down to its child, so one walk to the root serves the whole
  // chain: asking every level for its parent's rectangle afresh made the cost grow with the
  // square of the depth (a battle asks for dozens of unit positions a frame).
  const RectTransform* parent = parentTransform();
  Rect parent_rect{};
  const Affine parent_world = parent ? parent->WorldMatrixAndRect(parent_rect) : Affine{};
  own = RectIn(parent_rect);
  const Affine local = Affine::Compose(LocalPositionIn(parent_rect), rotation_, scale_);
  return parent ? parent_world * local : local;
}

void RectTransform::set_position(Vec2 world) {
  const RectTransform* parent = parentTransform();
  set_localPosition(parent ? parent->worldMatrix().Inverse().Apply(world) : world);
}

bool RectTransform::ScreenToLocal(Vec2 screen, Vec2& local) const {
  const Affine world = worldMatrix();
  if (world.a * world.d - world.b * world.c == 0) return false;
  local = world.Inverse().Apply(screen);
  return true;
}

bool RectTransform::Contains(Vec2 screen) const {
  Vec2 local;
  return ScreenToLocal(screen, local) && rect().Contains(local);
}

void RectTransform::OnBeforeParentChange() {
  world_before_ = worldMatrix();
}

void RectTransform::OnAfterParentChange(bool keep_world) {
  if (!keep_world) return;  // the local placement stays as it was, relative to the new parent
  const RectTransform* parent = parentTransform();
  const Affine local = parent ? parent->worldMatrix().Inverse() * world_before_ : world_before_;
  scale_ = local.Scale();
  rotation_ = local.RotationDegrees();
  if (rotation_ > -1e-4f && rotation_ < 1e-4f) rotation_ = 0;
  set_localPosition({local.tx, local.ty});
}

}  // namespace engine::ui
