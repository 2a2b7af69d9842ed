#pragma once
// The first-time hint layer: on a slot's first visit to a screen of the hint table
// (配置/首次提示, keyed by the name of the screen's template), a card on the pop-up layer says
// what the screen is for and which button to try first. Nothing of it takes a touch, so it never
// stands in the way: the next touch anywhere closes it, reaches what lies under it as well, and
// the slot remembers the hint as seen (提示规则). Screens that open together show their hints
// one after the other, each card at the height the table gives for its screen (a share of the
// screen's height under "NAME.位置"); a hint whose screen has gone before it was seen is dropped
// unseen, to show on the next visit.
#include <deque>
#include <memory>
#include <string>

#include "core/ui/面板.h"
#include "engine/core/ref.h"

class 首次提示 : public 面板 {
 public:
  static constexpr const char* 模板 = "预制体/首次提示";
  static constexpr const char* 文本配置 = "配置/首次提示";

  // Runs for every panel as it starts (面板::开始钩子): a screen with a hint, on the current
  // slot's first visit, has its hint shown now or after the ones before it.
  static void 到访(面板& 屏);
  // The hint text of a screen; empty when the screen has none.
  static std::string 文本(const std::string& 屏);

  // The screen whose hint is on show, empty when none is.
  const std::string& 当前屏() const { return 当前_.屏; }

 protected:
  void 开始() override;
  void Update() override;

 private:
  struct 待看 {
    std::string 屏;
    engine::Ref<engine::GameObject> 对象;
    std::weak_ptr<玩家> 角色;
  };
  void 排队(待看 项);
  // Shows the first waiting hint whose screen and slot are still there; closes when none is.
  void 显示下一个();
  // Puts the card at the height the table gives for the screen ("屏.位置").
  void 放置提示框(const std::string& 屏);
  // The hint is still wanted: its screen is open and its slot is the current one.
  bool 仍要(const 待看& 项) const;

  待看 当前_;
  std::deque<待看> 队列_;
};
