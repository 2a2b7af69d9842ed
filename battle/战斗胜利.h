#pragma once
// The victory panel: the takings of a won battle, or of ramming a horde with the vehicle, claimed
// once or, after a rewarded advert, twice. A battle won inside a location clears the floor's
// zombie or survivor cards (a survivor battle costs reputation); a horde cleared from the
// location list leaves it and gains reputation by its level.
#include <optional>
#include <string>

#include "core/ui/面板.h"
#include "core/有序字典.h"

class 战斗胜利 : public 面板 {
 public:
  static constexpr const char* 模板 = "预制体/战斗/战斗胜利";
  static constexpr int 撞过去 = 0;
  static constexpr int 丧尸胜利 = 1;
  static constexpr int 人物胜利 = 2;

  int 胜利类型 = 丧尸胜利;
  有序字典<int, int> 道具字典;
  int 载具损失耐久 = 0;

  // After a battle: v 1 zombies beaten, 2 survivors beaten.
  void 初始化2(int v);
  // After ramming a horde that costs the vehicle v durability.
  void 初始化(int v);
  void 初始化奖励();
  std::string 计算奖励();
  void 点击(const std::string& 名称) override;
  void 领取奖励(int 奖励倍数);

 private:
  bool 已领取_ = false;
};
