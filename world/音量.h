#pragma once
// The music and effects volumes of the settings panel: steps of 1 from 0 to 10 (the player hears
// a tenth of the setting). A setting between two steps (an edited preference) moves by 1 and stops
// at the bounds.
#include <algorithm>

namespace 音量 {

inline constexpr float 最小 = 0;
inline constexpr float 最大 = 10;

// One step down while above 最小.
constexpr float 调低(float 音量) {
  return 音量 > 最小 ? std::max(音量 - 1, 最小) : 音量;
}
// One step up while below 最大.
constexpr float 调高(float 音量) {
  return 音量 < 最大 ? std::min(音量 + 1, 最大) : 音量;
}

}  // namespace 音量
