/*
 * Derives category, road speed, dismantling yield and load limit from an item's fields without
 * changing them.
 */
#include "data/道具.h"

#include <cmath>

std::int32_t 道具::类别索引() const {
  if (类别 == "消耗品") return 0;
  if (类别 == "医疗") return 1;
  if (类别 == "稀有品") return 2;
  if (类别 == "武器" || 类别 == "防具") return 3;
  if (类别 == "材料") return 4;
  return 5;
}

float 道具::速度按燃料(std::int32_t 燃料数量) const {
  if (油耗 > 0 && 燃料数量 <= 0) return 1;
  if (油耗 <= 0 && 耐久 <= 0) return 1;
  return _速度;
}

std::int32_t 道具::拆卸() const {
  return static_cast<std::int32_t>(std::floor(static_cast<float>(价值) / 100.f));
}

// With 后勤 50 and 载重 100 the factor is about 1.333, so the result is 133.
std::int32_t 道具::计算后载重上限(std::int32_t 后勤) const {
  const float L = static_cast<float>(后勤);
  return static_cast<std::int32_t>(std::floor((L / (L + 100.f) + 1.f) * static_cast<float>(载重)));
}
