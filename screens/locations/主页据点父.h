#pragma once
// The behaviour of one location card: its action buttons under "按钮列表", and what the player is
// shown of a trip to or past its location (the cost itself is 据点规则::支付路程).
#include <functional>
#include <memory>
#include <string>

#include "core/ui/面板.h"
#include "engine/core/ref.h"
#include "world/据点规则.h"

struct 据点;

class 主页据点父 : public 面板 {
 public:
  static constexpr const char* 按钮模板 = "预制体/游戏主页/据点按钮";
  using 按钮事件 = std::function<void(engine::GameObject*)>;

  engine::Ref<engine::GameObject> 按钮父级;

  virtual void 初始化(std::shared_ptr<据点> r);
  // Loads a button across frames; once it is there: under 按钮父级, labelled v, 事件1 called with
  // it (when given), and a click calls 事件2 with it. Nothing of it runs once the card is gone, so
  // 事件1 and 事件2 may use the card freely.
  void 生成交互按钮(std::shared_ptr<据点> r, const std::string& v, 按钮事件 事件1, 按钮事件 事件2);
  // Shows what a trip took (据点规则::支付路程): the vehicle redrawn, and the fuel burnt as a
  // toast when the vehicle burns fuel.
  static void 显示路费(const 据点规则::路费& 费);

 protected:
  // Sets the card's background sprite at its natural size and removes the old buttons.
  void 换背景(const std::string& 图片);
};
