/*
 * Paints shapes into a float canvas of premultiplied pixels. The rounded-box, circle and line
 * methods describe their shape as a signed distance to FillDistance, which turns it into coverage
 * and asks a Paint for the colour. Polygons, glows and the two Draw overloads work out their own
 * coverage. Every path ends in Blend, the one place that clips to the canvas and writes pixels, so
 * later calls lie over earlier ones. Save converts the result back to straight alpha and encodes
 * it.
 */
#include "tools/art/picture.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string>

#include "tools/art/qoi.h"

namespace art {

// Takes 0xRRGGBB, so 0xff8000 gives r 1, g about 0.5 and b 0. Bits above the low 24 are ignored,
// since alpha comes separately.
Rgba Hex(uint32_t rgb, float alpha) {
  return {((rgb >> 16) & 0xff) / 255.f, ((rgb >> 8) & 0xff) / 255.f, (rgb & 0xff) / 255.f, alpha};
}

Rgba Mix(Rgba a, Rgba b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

// The white end carries c's own alpha, so a translucent colour stays as translucent as it was.
Rgba Lighter(Rgba c, float amount) {
  return Mix(c, {1, 1, 1, c.a}, amount);
}
Rgba Darker(Rgba c, float amount) {
  return Mix(c, {0, 0, 0, c.a}, amount);
}

Picture::Picture(int width, int height)
    : width_(width), height_(height), pixels_(size_t(width) * height, Rgba{0, 0, 0, 0}) {}

Picture::Paint Picture::Flat(Rgba c) {
  return [c](float, float) { return c; };
}

Picture::Paint Picture::Vertical(Rgba top, Rgba bottom) {
  return [top, bottom](float, float v) { return Mix(top, bottom, std::clamp(v, 0.f, 1.f)); };
}

// The edge colour is reached half a box away from the middle, at the midpoint of each side.
// Corners lie farther out, at about 1.41 after doubling, and the clamp holds them at the edge
// colour.
Picture::Paint Picture::Radial(Rgba centre, Rgba edge) {
  return [centre, edge](float u, float v) {
    const float du = u - 0.5f, dv = v - 0.5f;
    return Mix(centre, edge, std::clamp(std::sqrt(du * du + dv * dv) * 2, 0.f, 1.f));
  };
}

// Takes a straight colour and composites it over the premultiplied pixel. Positions off the canvas
// are dropped here, so callers may pass shapes that hang over the border.
void Picture::Blend(int x, int y, Rgba c, float coverage) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || coverage <= 0) return;
  const float a = std::clamp(c.a * coverage, 0.f, 1.f);
  Rgba& p = pixels_[size_t(y) * width_ + x];
  p.r = c.r * a + p.r * (1 - a);
  p.g = c.g * a + p.g * (1 - a);
  p.b = c.b * a + p.b * (1 - a);
  p.a = a + p.a * (1 - a);
}

// Visits the pixels of bounds plus a one-pixel margin for the soft edge, clipped to the canvas.
// Paint gets positions relative to paint_box, which can fall slightly outside 0..1 in that margin.
// With the default inner box of zero size, every visited pixel is measured.
void Picture::FillDistance(Box bounds, const std::function<float(float, float)>& distance,
                           const Paint& paint, Box paint_box, Box inner, Inner inner_is) {
  const int x0 = std::max(0, int(std::floor(bounds.x)) - 1);
  const int y0 = std::max(0, int(std::floor(bounds.y)) - 1);
  const int x1 = std::min(width_, int(std::ceil(bounds.x + bounds.w)) + 1);
  const int y1 = std::min(height_, int(std::ceil(bounds.y + bounds.h)) + 1);
  // The pixels whose centres lie inside 'inner' are known without the distance: fully covered,
  // or not at all.
  const int ix0 = int(std::ceil(inner.x - 0.5f)), ix1 = int(std::floor(inner.x + inner.w - 0.5f));
  // Rounding picks pixels by their centres: an inner box from y 10 with height 20 gives rows 10 to
  // 29, whose centres run from 10.5 to 29.5.
  const int iy0 = int(std::ceil(inner.y - 0.5f)), iy1 = int(std::floor(inner.y + inner.h - 0.5f));
  for (int y = y0; y < y1; ++y) {
    const bool inner_row = inner.w > 0 && inner.h > 0 && y >= iy0 && y <= iy1;
    for (int x = x0; x < x1; ++x) {
      const float px = x + 0.5f, py = y + 0.5f;
      float coverage;
      if (inner_row && x >= ix0 && x <= ix1) {
        if (inner_is == Inner::kEmpty) {
          // Jumps to the last pixel of the hollow; the loop's own increment then steps past it, so
          // the middle of a large frame costs almost nothing.
          x = ix1;
          continue;
        }
        coverage = 1;
      } else {
        // The edge ramp is one pixel wide: a centre on the outline gets 0.5, one half a pixel
        // inside gets 1 and one half a pixel outside gets 0.
        coverage = std::clamp(0.5f - distance(px, py), 0.f, 1.f);
      }
      if (coverage <= 0) continue;
      Blend(x, y, paint((px - paint_box.x) / paint_box.w, (py - paint_box.y) / paint_box.h),
            coverage);
    }
  }
}

namespace {
// qx and qy measure from the rectangle that joins the corner centres. For a 100 by 40 box with
// radius 10, the middle gives qx -40 and qy -10, hence -10 - 10 = -20, the distance to the nearest
// long side.
float RoundedBoxDistance(Box b, float radius, float px, float py) {
  const float hw = b.w / 2, hh = b.h / 2;
  const float qx = std::abs(px - (b.x + hw)) - (hw - radius);
  const float qy = std::abs(py - (b.y + hh)) - (hh - radius);
  const float outside = std::hypot(std::max(qx, 0.f), std::max(qy, 0.f));
  return outside + std::min(std::max(qx, qy), 0.f) - radius;
}

// The box inset by d on every side (empty when nothing is left).
Box Inset(Box box, float d) {
  return {box.x + d, box.y + d, std::max(0.f, box.w - 2 * d), std::max(0.f, box.h - 2 * d)};
}
}  // namespace

void Picture::FillRoundedBox(Box box, float radius, const Paint& paint) {
  // A radius above half the shorter side would make the corners overlap, so it is cut down; equal
  // to half, it gives round ends.
  radius = std::min({radius, box.w / 2, box.h / 2});
  FillDistance(
      box, [&](float x, float y) { return RoundedBoxDistance(box, radius, x, y); }, paint, box,
      Inset(box, radius + 1), Inner::kCovered);  // there the distance is below -1
}

void Picture::StrokeRoundedBox(Box box, float radius, float line, Rgba colour) {
  radius = std::min({radius, box.w / 2, box.h / 2});
  FillDistance(
      box,
      [&](float x, float y) {
        return std::abs(RoundedBoxDistance(box, radius, x, y) + line / 2) - line / 2;
      },
      Flat(colour), box, Inset(box, radius + line + 1), Inner::kEmpty);  // inside the line
}

void Picture::FillCircle(float cx, float cy, float radius, const Paint& paint) {
  const Box box{cx - radius, cy - radius, radius * 2, radius * 2};
  FillDistance(
      box, [&](float x, float y) { return std::hypot(x - cx, y - cy) - radius; }, paint, box);
}

void Picture::StrokeCircle(float cx, float cy, float radius, float line, Rgba colour) {
  // The line is centred on radius, unlike StrokeRoundedBox, so it reaches line / 2 beyond it; the
  // box leaves room for that.
  const Box box{cx - radius - line, cy - radius - line, (radius + line) * 2, (radius + line) * 2};
  FillDistance(
      box,
      [&](float x, float y) { return std::abs(std::hypot(x - cx, y - cy) - radius) - line / 2; },
      Flat(colour), box);
}

void Picture::FillPolygon(const std::vector<SDL_FPoint>& points, Rgba colour) {
  if (points.size() < 3) return;
  float miny = points[0].y, maxy = miny;
  for (const auto& p : points) miny = std::min(miny, p.y), maxy = std::max(maxy, p.y);
  // Scanlines with four sub-rows each; spans between crossings add their exact horizontal
  // overlap with every pixel, which anti-aliases the edges.
  constexpr int kRows = 4;
  std::vector<float> coverage(size_t(width_) + 1);
  std::vector<float> crossings;
  for (int y = std::max(0, int(miny)); y < std::min(height_, int(std::ceil(maxy)) + 1); ++y) {
    std::fill(coverage.begin(), coverage.end(), 0.f);
    for (int row = 0; row < kRows; ++row) {
      const float sy = y + (row + 0.5f) / kRows;
      crossings.clear();
      for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const auto &a = points[i], &b = points[j];
        // An edge counts only when its ends lie on different sides of sy. Horizontal edges
        // therefore never divide by zero, a shared corner is not counted twice, and a closed
        // outline gives an even number of crossings to pair up.
        if ((a.y > sy) != (b.y > sy))
          crossings.push_back((b.x - a.x) * (sy - a.y) / (b.y - a.y) + a.x);
      }
      std::sort(crossings.begin(), crossings.end());
      for (size_t k = 0; k + 1 < crossings.size(); k += 2) {
        const float x0 = std::clamp(crossings[k], 0.f, float(width_));
        const float x1 = std::clamp(crossings[k + 1], 0.f, float(width_));
        for (int px = int(x0); px < width_ && px < x1; ++px) {
          // A span from 2.25 to 4.5 adds 0.75 / 4 to pixel 2, 1 / 4 to pixel 3 and 0.5 / 4 to
          // pixel 4. Four full rows add up to 1.
          coverage[size_t(px)] += (std::min(px + 1.f, x1) - std::max(float(px), x0)) / kRows;
        }
      }
    }
    for (int x = 0; x < width_; ++x) Blend(x, y, colour, coverage[size_t(x)]);
  }
}

void Picture::Line(float x0, float y0, float x1, float y1, float width, Rgba colour) {
  const float dx = x1 - x0, dy = y1 - y0, length2 = dx * dx + dy * dy;
  const Box bounds{std::min(x0, x1) - width, std::min(y0, y1) - width, std::abs(dx) + 2 * width,
                   std::abs(dy) + 2 * width};
  FillDistance(
      bounds,
      [&](float x, float y) {
        // The nearest point on the segment, as a fraction of its length. Clamping gives the line
        // round ends, and a segment of zero length becomes a dot of diameter width.
        const float t =
            length2 > 0 ? std::clamp(((x - x0) * dx + (y - y0) * dy) / length2, 0.f, 1.f) : 0;
        return std::hypot(x - (x0 + t * dx), y - (y0 + t * dy)) - width / 2;
      },
      Flat(colour), bounds);
}

void Picture::Glow(float cx, float cy, float radius, Rgba colour, float strength) {
  for (int y = std::max(0, int(cy - radius)); y < std::min(height_, int(cy + radius) + 1); ++y) {
    for (int x = std::max(0, int(cx - radius)); x < std::min(width_, int(cx + radius) + 1); ++x) {
      const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy) / radius;
      // The falloff is squared, so halfway out only a quarter of strength is left and the rim
      // fades without a visible edge.
      if (d < 1) Blend(x, y, colour, strength * (1 - d) * (1 - d));
    }
  }
}

void Picture::Draw(SDL_Surface* surface, Box box, float opacity) {
  // Works on a converted copy, which is freed at the end; the caller still owns surface.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb)
    throw std::runtime_error(std::string("cannot convert a glyph surface: ") + SDL_GetError());
  const auto* pixels = static_cast<const uint8_t*>(argb->pixels);
  auto sample = [&](int sx, int sy) {
    sx = std::clamp(sx, 0, argb->w - 1), sy = std::clamp(sy, 0, argb->h - 1);
    const uint32_t v = *reinterpret_cast<const uint32_t*>(pixels + sy * argb->pitch + sx * 4);
    const float a = (v >> 24) / 255.f;
    // premultiplied, so that bilinear filtering does not bleed dark edges
    return Rgba{((v >> 16) & 0xff) / 255.f * a, ((v >> 8) & 0xff) / 255.f * a,
                (v & 0xff) / 255.f * a, a};
  };
  const float scale_x = argb->w / box.w, scale_y = argb->h / box.h;
  for (int y = std::max(0, int(box.y)); y < std::min(height_, int(std::ceil(box.y + box.h))); ++y) {
    for (int x = std::max(0, int(box.x)); x < std::min(width_, int(std::ceil(box.x + box.w)));
         ++x) {
      // Maps pixel centres to texel centres. Shrinking 64 texels to 32 pixels gives scale 2, so
      // pixel 0 samples at 0.5, evenly between texels 0 and 1. Neighbours beyond the rim are
      // clamped in sample.
      const float sx = (x + 0.5f - box.x) * scale_x - 0.5f,
                  sy = (y + 0.5f - box.y) * scale_y - 0.5f;
      const int ix = int(std::floor(sx)), iy = int(std::floor(sy));
      const float fx = sx - ix, fy = sy - iy;
      const Rgba a = sample(ix, iy), b = sample(ix + 1, iy), c = sample(ix, iy + 1),
                 d = sample(ix + 1, iy + 1);
      const Rgba top = Mix(a, b, fx), bottom = Mix(c, d, fx), p = Mix(top, bottom, fy);
      if (p.a <= 0) continue;
      // Blend expects straight alpha, so the premultiplied sample is divided again; the check
      // above keeps that from dividing by zero.
      Blend(x, y, {p.r / p.a, p.g / p.a, p.b / p.a, p.a}, opacity);
    }
  }
  SDL_FreeSurface(argb);
}

// Copies one pixel to one pixel without scaling; fractions in x0 and y0 are cut off.
void Picture::Draw(const Picture& picture, float x0, float y0, float opacity) {
  for (int y = 0; y < picture.height_; ++y) {
    for (int x = 0; x < picture.width_; ++x) {
      const Rgba& p = picture.pixels_[size_t(y) * picture.width_ + x];
      if (p.a > 0) Blend(int(x0) + x, int(y0) + y, {p.r / p.a, p.g / p.a, p.b / p.a, p.a}, opacity);
    }
  }
}

void Picture::Save(const std::filesystem::path& file) const {
  std::filesystem::create_directories(file.parent_path());
  std::vector<uint8_t> rgba(size_t(width_) * height_ * 4);
  for (size_t i = 0; i < pixels_.size(); ++i) {
    const Rgba& p = pixels_[i];
    const float a = std::clamp(p.a, 0.f, 1.f);
    // Undoes the premultiplication: 0.25 at alpha 0.5 becomes 0.5 and is stored as 128. Fully
    // transparent pixels get colour 0 instead of a division by zero.
    auto channel = [a](float premultiplied) {
      return uint8_t(std::lround(std::clamp(a > 0 ? premultiplied / a : 0.f, 0.f, 1.f) * 255));
    };
    rgba[i * 4 + 0] = channel(p.r);
    rgba[i * 4 + 1] = channel(p.g);
    rgba[i * 4 + 2] = channel(p.b);
    rgba[i * 4 + 3] = uint8_t(std::lround(a * 255));
  }
  const std::u8string name = file.u8string();
  const std::string shown(name.begin(), name.end());
  // The comparison is case-sensitive, so any other spelling of the extension takes the QOI path.
  if (file.extension() != ".png") {
    const std::vector<uint8_t> bytes = EncodeQoi(width_, height_, rgba.data());
    std::ofstream out(file, std::ios::binary);
    if (!out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size())))
      throw std::runtime_error("cannot write " + shown);
    return;
  }
  // The surface borrows rgba's memory rather than copying it, so rgba must live until the PNG is
  // written.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), width_, height_, 32,
                                                            width_ * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) throw std::runtime_error(std::string("cannot make a surface: ") + SDL_GetError());
  const int result = IMG_SavePNG(surface, reinterpret_cast<const char*>(name.c_str()));
  SDL_FreeSurface(surface);
  if (result != 0) throw std::runtime_error("cannot write " + shown + ": " + IMG_GetError());
}

}  // namespace art
