#pragma once
// The placement of a UI element, in canvas units with y up.
//
// Every UI object carries one. Its rectangle follows the parent's rectangle through two anchors
// (fractions of the parent's size), a pivot (a fraction of its own size), an anchored position
// (the pivot's offset from the anchor reference point) and a size delta (size beyond the anchors'
// span). Offsets min/max are the corners' distances from the anchors. Local position is the
// pivot's position in the parent's space, measured from the parent's pivot.
//
// World space is screen pixels with the origin at the lower-left corner and y up; the canvas root
// maps canvas units to it (canvas.h). Every "screen" point of the UI API is in that space.
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/ui/geometry.h"

namespace engine::ui {

class Graphic;
class LayoutGroup;
class ContentSizeFitter;
class LayoutElement;
class CanvasGroup;
class Mask;
class Outline;
class Canvas;
class ScrollRect;
class Selectable;

// The UI components found on the same object, kept by the components themselves so that the
// per-frame passes need no component search.
struct Parts {
  Graphic* graphic = nullptr;
  LayoutGroup* group = nullptr;
  ContentSizeFitter* fitter = nullptr;
  LayoutElement* element = nullptr;
  CanvasGroup* canvasGroup = nullptr;
  Mask* mask = nullptr;
  Outline* outline = nullptr;
  Canvas* canvas = nullptr;
  ScrollRect* scroll = nullptr;
  Selectable* selectable = nullptr;
};

class RectTransform final : public Component {
 public:
  // The object's rect transform, added when it has none.
  static RectTransform& Of(GameObject& object);
  // The rect transform of the object, or null, without adding one.
  static RectTransform* Find(const GameObject& object);

  Vec2 anchorMin() const { return anchor_min_; }
  Vec2 anchorMax() const { return anchor_max_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 anchoredPosition() const { return anchored_; }
  Vec2 sizeDelta() const { return size_delta_; }
  Vec2 localScale() const { return scale_; }
  float localRotation() const { return rotation_; }  // degrees about z, counter-clockwise
  void set_anchorMin(Vec2 v) { anchor_min_ = v; }
  void set_anchorMax(Vec2 v) { anchor_max_ = v; }
  void set_anchors(Vec2 min, Vec2 max) { anchor_min_ = min, anchor_max_ = max; }
  void set_pivot(Vec2 v) { pivot_ = v; }
  void set_anchoredPosition(Vec2 v) { anchored_ = v; }
  void set_sizeDelta(Vec2 v) { size_delta_ = v; }
  void set_localScale(Vec2 v) { scale_ = v; }
  void set_localScale(float s) { scale_ = {s, s}; }
  void set_localRotation(float degrees) { rotation_ = degrees; }

  Vec2 offsetMin() const;
  Vec2 offsetMax() const;
  void set_offsetMin(Vec2 v);
  void set_offsetMax(Vec2 v);
  // Fills the parent: anchors (0,0)-(1,1), offsets zero.
  void Stretch();
  // Sets the size along one axis (0 = x, 1 = y) keeping the anchors.
  void SetSize(int axis, float size);
  void SetSize(Vec2 size) { SetSize(0, size.x), SetSize(1, size.y); }

  // The rectangle in its own space (the pivot at the origin).
  Rect rect() const { return RectIn(parentRect()); }
  // The same, and the local position, for a given parent rectangle: passes that walk the tree
  // from the top hand each child its parent's rectangle instead of recomputing it.
  Rect RectIn(const Rect& parent) const;
  Vec2 LocalPositionIn(const Rect& parent) const { return AnchorReference(parent) + anchored_; }
  Vec2 size() const { return rect().size(); }
  Vec2 localPosition() const { return LocalPositionIn(parentRect()); }
  void set_localPosition(Vec2 v);

  // World (screen-pixel) placement of the pivot, its scale and rotation.
  Affine worldMatrix() const;
  Vec2 position() const { return worldMatrix().Apply({}); }
  void set_position(Vec2 world);
  // Axis-aligned bounds of the rectangle in world space.
  Rect worldBounds() const {
    Rect own;
    const Affine world = WorldMatrixAndRect(own);
    return world.Bounds(own);
  }
  Vec2 worldCenter() const {
    Rect own;
    const Affine world = WorldMatrixAndRect(own);
    return world.Apply(own.center());
  }

  // A world point in this element's space (relative to its pivot). False when the element is
  // scaled to nothing.
  bool ScreenToLocal(Vec2 screen, Vec2& local) const;
  bool Contains(Vec2 screen) const;

  // The rectangle of the parent (zero for a root), in the parent's space.
  Rect parentRect() const;
  RectTransform* parentTransform() const;

  Parts& parts() { return parts_; }
  const Parts& parts() const { return parts_; }

 private:
  // The world matrix, and this element's rectangle in 'own'.
  Affine WorldMatrixAndRect(Rect& own) const;
  void OnBeforeParentChange() override;
  void OnAfterParentChange(bool keep_world) override;
  Vec2 AnchorReference(const Rect& parent) const;

  Vec2 anchor_min_{0.5f, 0.5f};
  Vec2 anchor_max_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 anchored_{};
  Vec2 size_delta_{100, 100};
  Vec2 scale_{1, 1};
  float rotation_ = 0;
  Affine world_before_{};
  Parts parts_;
  // The parent's rect transform, looked up again when the parent changes.
  mutable Ref<RectTransform> parent_;
  mutable const GameObject* parent_for_ = nullptr;
};

}  // namespace engine::ui
