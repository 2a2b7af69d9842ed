#pragma once
// Clips its subtree to its rectangle: what lies outside is neither drawn nor hit.
#include "engine/ui/widget.h"

namespace engine::ui {

class Mask final : public Widget {
 protected:
  void Attach(Parts& parts) override { parts.mask = this; }
  void Detach(Parts& parts) override {
    if (parts.mask == this) parts.mask = nullptr;
  }
};

}  // namespace engine::ui
