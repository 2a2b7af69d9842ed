/*
 * Turns floats into display text.
 */
#include "world/数字文本.h"

#include <cmath>
#include <cstdio>

std::string 数字文本::小数(float 值) {
  // Large enough: a long result such as -1.234567e-38 takes 13 characters.
  char 缓冲[32];
  std::snprintf(缓冲, sizeof 缓冲, "%.7g", static_cast<double>(值));
  return 缓冲;
}

std::string 数字文本::百分比(float 值) {
  return std::to_string(std::lround(static_cast<double>(值) * 100.0)) + "%";
}
