/*
 * Supplies the vector, rectangle and transform arithmetic for placing UI elements. A Rect stores
 * one corner and a size and derives its other edges from them. An Affine carries points from one
 * space to another, with Bounds doing so for a whole Rect, and Inverse leads back. Transforms
 * chain by multiplication, where the right-hand one is applied first.
 */
#pragma once
// Plain 2D geometry for the UI: vectors, axis-aligned rectangles and affine transforms.
#include <algorithm>
#include <cmath>

namespace engine::ui {

struct Vec2 {
  float x = 0, y = 0;
  // Index 0 is x and every other index is y; there is no range check.
  float operator[](int axis) const { return axis == 0 ? x : y; }
  float& operator[](int axis) { return axis == 0 ? x : y; }
  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
  friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  friend Vec2 operator*(float s, Vec2 a) { return {a.x * s, a.y * s}; }
  Vec2& operator+=(Vec2 b) { return *this = *this + b; }
  Vec2& operator-=(Vec2 b) { return *this = *this - b; }
  bool operator==(const Vec2&) const = default;
  float length() const { return std::sqrt(x * x + y * y); }
};

// x, y is the lower-left corner (y up).
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  Vec2 min() const { return {x, y}; }
  Vec2 max() const { return {x + width, y + height}; }
  Vec2 size() const { return {width, height}; }
  Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  bool Contains(Vec2 p) const {
    // All four edges count as inside, so a point on the border between two touching rectangles is
    // in both.
    return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }
  Rect Intersect(const Rect& o) const {
    const float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    const float x1 = std::min(xMax(), o.xMax()), y1 = std::min(yMax(), o.yMax());
    // Rectangles that do not overlap give a size of zero, not a negative one: x spans 0 to 10 and
    // 20 to 30 give x 20, width 0.
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
  }
  bool operator==(const Rect&) const = default;
};

// p' = (a*x + c*y + tx, b*x + d*y + ty)
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  // Scales first, then turns counter-clockwise, then translates. With 90 degrees, scale 2 and
  // translation (5, 0), the point (1, 0) lands at about (5, 2).
  static Affine Compose(Vec2 translation, float degrees, Vec2 scale) {
    const float rad = degrees * 3.14159265358979f / 180.f;
    const float cs = degrees == 0 ? 1.f : std::cos(rad), sn = degrees == 0 ? 0.f : std::sin(rad);
    return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, translation.x, translation.y};
  }
  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  friend Affine operator*(const Affine& m, const Affine& n) {
    return {m.a * n.a + m.c * n.b, m.b * n.a + m.d * n.b,          m.a * n.c + m.c * n.d,
            m.b * n.c + m.d * n.d, m.a * n.tx + m.c * n.ty + m.tx, m.b * n.tx + m.d * n.ty + m.ty};
  }
  Affine Inverse() const {
    const float det = a * d - b * c;
    // A transform flattened by a zero scale has no inverse; the result then maps every point to
    // the origin instead of dividing by zero.
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    const float id = 1.f / det;
    return {d * id, -b * id, -c * id, a * id, (c * ty - d * tx) * id, (b * tx - a * ty) * id};
  }
  // Lengths of the transformed unit axes, and the rotation of the x axis in degrees.
  Vec2 Scale() const { return {std::sqrt(a * a + b * b), std::sqrt(c * c + d * d)}; }
  float RotationDegrees() const { return std::atan2(b, a) * 180.f / 3.14159265358979f; }
  bool Axial() const { return b == 0 && c == 0; }
  // The axis-aligned bounds of a transformed rectangle.
  Rect Bounds(const Rect& r) const {
    if (Axial()) {
      const float x0 = a * r.x + tx, x1 = a * r.xMax() + tx, y0 = d * r.y + ty,
                  y1 = d * r.yMax() + ty;
      // A negative scale swaps the edges, hence min and abs: with a = -1, x from 0 to 10 becomes x
      // -10, width 10.
      return {std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)};
    }
    // After a turn any corner can be the outermost, so all four are compared. A 10 x 10 square
    // turned by 45 degrees has bounds about 14.14 wide.
    const Vec2 p[4] = {Apply(r.min()), Apply({r.xMax(), r.y}), Apply(r.max()),
                       Apply({r.x, r.yMax()})};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const Vec2& q : p) {
      x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y0 = std::min(y0, q.y),
      y1 = std::max(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
  }
};

}  // namespace engine::ui
