#pragma once
// A label with the number of rewarded adverts played on this device (preference
// "广告播放次数"), refreshed whenever a reward runs.
#include "engine/core/behaviour.h"

namespace engine::ui {
class Text;
}

class 广告次数显示 : public engine::Behaviour {
 public:
  engine::ui::Text* t = nullptr;  // the text of the same object

  void 更新();

 protected:
  void Start() override;
};
