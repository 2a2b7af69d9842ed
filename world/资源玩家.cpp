// 资源::玩家, the current slot's character. Alone in its file so that a test or a benchmark can
// link its own stand-in instead.
#include "data/资源.h"
#include "world/saves/存档数据.h"

std::shared_ptr<玩家> 资源::玩家() const {
  return cd ? cd->玩家() : nullptr;
}
