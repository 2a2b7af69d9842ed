#pragma once
// The journey between two maps, in the main page's scene area: the hours left, resting, advancing
// 1 or 10 hours (time, fuel and wear), and two adverts: a fuel airdrop and an instant arrival. On
// arrival the location list of the new map takes its place. The journey itself is the player's
// state (world/远行.h), so the main page reopens this page for a saved journey.
#include <string>

#include "core/ui/面板.h"

class 远行页面 : public 面板 {
 public:
  static constexpr const char* 模板 = "预制体/主页/远行页面";
  static constexpr const char* 文本配置 = "配置/界面";

  void 初始化();
  // "剩余路程：{0}月" with the hours left.
  void 更新远行UI();
  // The advance buttons work, at full opacity, while the vehicle uses no fuel or has some left.
  void 判断玩家油量();
  void 点击(const std::string& 名称) override;
  // Why the advance buttons are dimmed: no fuel left.
  std::string 受阻原因(const std::string& 名称) override;
  // The hours left are over: the arrival, or the next step's text.
  void 判断远行结束();
  // Arrives on the new map: the location list replaces this page.
  void 远行结束();

 private:
  void 前进(int 小时);
  void 油桶空投();
  void 飞过去();
};
