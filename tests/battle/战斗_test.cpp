#include <gtest/gtest.h>

#include <iostream>

#include "tests/battle/战斗夹具.h"

namespace {

class 战斗Test : public 战斗夹具 {};

TEST_F(战斗Test, Explore) {
  const auto 尸潮 = 加尸潮(3);
  前往消灭(*尸潮);
  std::cout << game().Print("遭遇尸潮") << "\n";
  下车战斗();
  game().Frames(2);
  std::cout << game().Print("战斗/敌人剩余") << game().Print("战斗/敌人刷新点") << "\n";
  game().Hold(540, 1500);
  game().Seconds(5);
  std::cout << game().Print("战斗/敌人剩余") << game().Print("战斗/玩家刷新点") << "\n";
  game().Seconds(20);
  game().Release();
  game().Frames(5);
  std::cout << game().Print("战斗胜利") << "\n";
}

}  // namespace
