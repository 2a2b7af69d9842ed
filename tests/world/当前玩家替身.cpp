// The current character of the tests: the world reads it through 资源::玩家.
#include "tests/world/当前玩家替身.h"

std::shared_ptr<玩家> 资源::玩家() const { return 当前玩家替身; }
