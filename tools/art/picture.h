#pragma once
// A small RGBA painter for the generated art: anti-aliased rounded rectangles, circles and
// polygons with flat or gradient fills, strokes, and blending of rendered glyphs. Coordinates are
// pixels with the origin at the top-left corner, y down, as in the files it writes.
#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

namespace art {

struct Rgba {
  float r = 0, g = 0, b = 0, a = 1;  // 0..1, straight alpha
};
Rgba Hex(uint32_t rgb, float alpha = 1);
Rgba Mix(Rgba a, Rgba b, float t);
Rgba Lighter(Rgba c, float amount);  // towards white
Rgba Darker(Rgba c, float amount);   // towards black

struct Box {
  float x, y, w, h;
};

class Picture {
 public:
  Picture(int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }

  // Colour for a pixel centre, given its position relative to the shape's box (0..1 each way).
  using Paint = std::function<Rgba(float u, float v)>;
  static Paint Flat(Rgba c);
  static Paint Vertical(Rgba top, Rgba bottom);
  static Paint Radial(Rgba centre, Rgba edge);

  void FillRoundedBox(Box box, float radius, const Paint& paint);
  void StrokeRoundedBox(Box box, float radius, float line, Rgba colour);
  void FillCircle(float cx, float cy, float radius, const Paint& paint);
  void StrokeCircle(float cx, float cy, float radius, float line, Rgba colour);
  // A convex or concave polygon, filled by the even-odd rule with 4x4 supersampling.
  void FillPolygon(const std::vector<SDL_FPoint>& points, Rgba colour);
  void Line(float x0, float y0, float x1, float y1, float width, Rgba colour);
  // Soft light around a point: alpha falls from strength at the centre to 0 at radius.
  void Glow(float cx, float cy, float radius, Rgba colour, float strength);

  // Composites an ARGB surface scaled into box (bilinear), with an extra opacity.
  void Draw(SDL_Surface* surface, Box box, float opacity = 1);
  void Draw(const Picture& picture, float x, float y, float opacity = 1);

  // Writes the picture as PNG when the file's name ends in ".png" (for other programs, such as
  // the desktop's menus), otherwise as QOI; creates the folders on the way. Throws on failure.
  void Save(const std::filesystem::path& file) const;

 private:
  // Blends colour over a pixel with the given coverage (0..1).
  void Blend(int x, int y, Rgba colour, float coverage);
  // Fills where the signed distance (negative inside) of a pixel centre says, anti-aliased.
  // Pixel centres inside 'inner' are taken as fully covered or as outside the shape, unmeasured.
  enum class Inner { kCovered, kEmpty };
  void FillDistance(Box bounds, const std::function<float(float, float)>& distance,
                    const Paint& paint, Box paint_box, Box inner = {0, 0, 0, 0},
                    Inner inner_is = Inner::kCovered);

  int width_, height_;
  std::vector<Rgba> pixels_;  // premultiplied
};

}  // namespace art
