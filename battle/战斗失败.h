#pragma once
// The defeat panel, its body saying what happened and what the buttons do: after the player's life
// reached 0 (anywhere), a revival at full life for a rewarded advert or, once a five-second
// countdown has run, deleting the slot and starting over; after fleeing a battle, one "确定" that
// only closes. 资源.失败 keeps a second panel from opening until this one is done.
#include "core/ui/面板.h"
#include "engine/core/coroutine.h"

class 战斗失败 : public 面板 {
 public:
  static constexpr const char* 模板 = "预制体/战斗/战斗失败";
  static constexpr int 倒下 = 0;
  static constexpr int 逃跑 = 1;
  static constexpr int 倒计时秒数 = 5;
  static constexpr const char* 文本配置 = "配置/界面";

  int 失败类型 = 倒下;

  // After death.
  void 初始化2();
  // After a battle: v 1 the player fled.
  void 初始化1(int v);
  void 点击(const std::string& 名称) override;
  // Why a button is dimmed: no revival after fleeing, no restart before the countdown ends.
  std::string 受阻原因(const std::string& 名称) override;

  // Opens the panel after death over the parent of 资源.战斗父级, once the template has loaded;
  // with no main page to show it on, the guard is cleared so that the next main page shows it.
  static void 打开失败面板();

 private:
  engine::Task 倒计时();
  // What happened and what the two buttons do, for a character that fell.
  std::string 倒下说明() const;
  void 设置文本(const char* 名称, const std::string& 文本);
};
