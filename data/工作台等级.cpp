/*
 * Rounds the researched cost down: research 100 turns 升级 10 into 7.
 */
#include "data/工作台等级.h"

#include <cmath>

std::int32_t 工作台等级::计算后升级材料(std::int32_t 研究) const {
  const float R = static_cast<float>(研究);
  return static_cast<std::int32_t>(
      std::floor((R / (R + 100.f) * -0.5f + 1.f) * static_cast<float>(升级)));
}
