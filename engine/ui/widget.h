#pragma once
// The base of every UI component (text, image, button, toggle, input field, layout pieces...).
// It makes sure its object has a rect transform and registers itself with the parts of that
// transform in its creation step, so that the per-frame passes find it without a search.
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

class Widget : public Component {
 public:
  RectTransform& rectTransform() const {
    if (!rect_transform_) rect_transform_ = &RectTransform::Of(gameObject());
    return *rect_transform_;
  }

 protected:
  void Awake() override { Attach(rectTransform().parts()); }
  void OnDestroy() override {
    if (RectTransform* rt = RectTransform::Find(gameObject())) Detach(rt->parts());
  }
  virtual void Attach(Parts&) {}
  virtual void Detach(Parts&) {}

 private:
  mutable RectTransform* rect_transform_ = nullptr;
};

}  // namespace engine::ui
