#pragma once
// Templates the existing screens open whose panel classes are still to be written. Each path is
// spelt here once; when its screen is written the constant moves to that class as its 模板.
// Until the game ships a template, opening it opens nothing.
namespace 待建模板 {
inline constexpr const char* 据点内面板 = "预制体/主页/据点内面板";
inline constexpr const char* 玩家弹窗 = "预制体/玩家弹窗";
inline constexpr const char* 背包 = "预制体/背包/背包";
}  // namespace 待建模板
