#pragma once
// Fit to content: sets its rectangle's size to the preferred size of its content (the layout
// group, else the text or image, on the same object), per axis.
#include "engine/ui/widget.h"

namespace engine::ui {

class ContentSizeFitter final : public Widget {
 public:
  enum class Fit { Unconstrained, Preferred };
  Fit fit(int axis) const { return fit_[axis]; }
  void set_fit(int axis, Fit fit) { fit_[axis] = fit; }
  void set_horizontalFit(Fit fit) { fit_[0] = fit; }
  void set_verticalFit(Fit fit) { fit_[1] = fit; }

 protected:
  void Attach(Parts& parts) override { parts.fitter = this; }
  void Detach(Parts& parts) override {
    if (parts.fitter == this) parts.fitter = nullptr;
  }

 private:
  Fit fit_[2] = {Fit::Unconstrained, Fit::Unconstrained};
};

}  // namespace engine::ui
