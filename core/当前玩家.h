#pragma once
// The current slot's character, for the layers below the world that hand it on without knowing
// it (面板::wj, 资源::玩家). The world layer, which alone knows the save data, installs the lookup
// before main(); with nothing installed there is no current character.
#include <memory>

struct 玩家;

namespace 当前玩家 {
// A plain function pointer, so that it holds its value whichever static initialiser runs first.
using 查找 = std::shared_ptr<玩家> (*)();
inline 查找 钩子 = nullptr;

inline std::shared_ptr<玩家> 取() {
  return 钩子 ? 钩子() : nullptr;
}
}  // namespace 当前玩家
