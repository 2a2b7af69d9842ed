#pragma once
// A label stating the screen size in pixels and the version, placed by a template.
#include "engine/core/behaviour.h"

namespace engine::ui {
class Text;
}

class 分辨率显示 : public engine::Behaviour {
 public:
  engine::ui::Text* t = nullptr;  // the text of the same object

 protected:
  void Start() override;
};
