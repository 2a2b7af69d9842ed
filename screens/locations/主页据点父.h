#pragma once
// The behaviour of one location card: its action buttons under "按钮列表", and the travel cost
// (time, wear, fuel) of reaching or passing its location.
#include <functional>
#include <memory>
#include <string>

#include "core/ui/面板.h"
#include "engine/core/ref.h"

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
  void 载具消耗耐久(int 折后路程);
  void 载具扣油(int 折后路程);
  // floor(路程 / vehicle speed): the travel time, wear and fuel of going to or past r.
  static int 折后路程(const 据点& r);
  // Spends the discounted distance as work time, then vehicle wear, then fuel.
  void 支付路程(const 据点& r);

 protected:
  // Sets the card's background sprite at its natural size and removes the old buttons.
  void 换背景(const std::string& 图片);
};
