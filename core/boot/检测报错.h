#pragma once
// The error overlay: collects every error and exception logged while it lives (message, stack,
// a blank line) into its text. A tap unfolds it over its parent; another folds it back into a
// small strip at the top-left corner. A group transparency on the overlay keeps it hidden and
// out of the way of touches until the first error arrives.
#include "engine/core/behaviour.h"

namespace engine::ui {
class RectTransform;
class Text;
}  // namespace engine::ui

class 检测报错 : public engine::Behaviour {
 public:
  static constexpr const char* 模板 = "预制体/检测报错";

  engine::ui::Text* debug_text = nullptr;  // the first text below the overlay
  bool b1 = false;                         // unfolded
  engine::ui::RectTransform* rt = nullptr;

  void 切换();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  int 订阅_ = 0;
};
