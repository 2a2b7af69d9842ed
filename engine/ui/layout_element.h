#pragma once
// Overrides of the size an element asks of the layout group it is in. Negative means unset.
#include "engine/ui/widget.h"

namespace engine::ui {

class LayoutElement final : public Widget {
 public:
  bool ignoreLayout() const { return ignore_layout_; }
  void set_ignoreLayout(bool on) { ignore_layout_ = on; }
  float preferredSize(int axis) const { return preferred_[axis]; }
  void set_preferredSize(int axis, float size) { preferred_[axis] = size; }
  float flexibleSize(int axis) const { return flexible_[axis]; }
  void set_flexibleSize(int axis, float weight) { flexible_[axis] = weight; }

 protected:
  void Attach(Parts& parts) override { parts.element = this; }
  void Detach(Parts& parts) override {
    if (parts.element == this) parts.element = nullptr;
  }

 private:
  bool ignore_layout_ = false;
  float preferred_[2] = {-1, -1};
  float flexible_[2] = {-1, -1};
};

}  // namespace engine::ui
