#pragma once
// Numbers as the game's texts show them.
#include <string>

namespace 数字文本 {
// A float in the general format with at most 7 significant digits: 1.5, 2, 0.3333333.
std::string 小数(float 值);
// A fraction as a whole percentage, halves away from zero: 0.125 → "13%".
std::string 百分比(float 值);
}  // namespace 数字文本
