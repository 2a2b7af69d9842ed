#pragma once
// Nine-way alignment, shared by text and by the child alignment of layout groups.
namespace engine::ui {

enum class Alignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// 0 = left/top edge, 0.5 = centre, 1 = right/bottom edge.
inline float HorizontalFraction(Alignment a) {
  return static_cast<int>(a) % 3 * 0.5f;
}
inline float VerticalFractionFromTop(Alignment a) {
  return static_cast<int>(a) / 3 * 0.5f;
}

}  // namespace engine::ui
