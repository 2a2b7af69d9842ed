#pragma once
// What the world asks of the layers above it without knowing them. The screens install the
// defeat panel opener at boot and the save manager installs the save request; with nothing
// installed (tests, tools, the benchmark) the world only changes its own state.
#include <functional>

namespace 世界钩子 {
// Opens the defeat panel over the current page ("预制体/战斗/战斗失败" under the parent of
// 资源.战斗父级, then 战斗失败.初始化2). Called once when life reaches 0 outside battle.
inline std::function<void()> 打开失败面板;
// Asks the save manager to write the save file (存档.保存存档). Spending time ends with it.
inline std::function<void()> 保存存档;

inline void 失败() {
  if (打开失败面板) 打开失败面板();
}
inline void 请求保存() {
  if (保存存档) 保存存档();
}
}  // namespace 世界钩子
