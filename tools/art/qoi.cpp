/*
 * Packs RGBA pixels into a QOI byte stream in one pass, using for each pixel the first form that
 * fits: a run, a slot in a table of earlier colours, a small difference, or the full colour. A
 * reader rebuilds the table and the previous pixel from these bytes alone, so both must be updated
 * here in step with it.
 */
#include "tools/art/qoi.h"

#include <array>
#include <cstring>

namespace art {
namespace {

struct Pixel {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Pixel&) const = default;
};

constexpr uint8_t kIndex = 0x00, kDiff = 0x40, kLuma = 0x80, kRun = 0xc0, kRgb = 0xfe, kRgba = 0xff;
// A run is stored as its length minus one, so 62 gives 0xfd; 63 would give 0xfe, which is kRgb.
constexpr int kLongestRun = 62;

int Slot(const Pixel& p) {
  return (p.r * 3 + p.g * 5 + p.b * 7 + p.a * 11) % 64;
}

void BigEndian(std::vector<uint8_t>& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(value >> shift));
}

}  // namespace

std::vector<uint8_t> EncodeQoi(int width, int height, const uint8_t* rgba) {
  std::vector<uint8_t> out = {'q', 'o', 'i', 'f'};
  BigEndian(out, uint32_t(width));
  BigEndian(out, uint32_t(height));
  out.push_back(4);  // channels: red, green, blue, alpha
  out.push_back(0);  // sRGB colours, linear alpha
  std::array<Pixel, 64> seen{};
  Pixel previous{0, 0, 0, 255};
  int run = 0;
  const size_t count = size_t(width) * size_t(height);
  for (size_t i = 0; i < count; ++i) {
    Pixel pixel;
    std::memcpy(&pixel, rgba + i * 4, 4);
    if (pixel == previous) {
      // The last pixel also closes the run, since nothing after the loop would write it.
      if (++run == kLongestRun || i + 1 == count) {
        out.push_back(uint8_t(kRun | (run - 1)));
        run = 0;
      }
      continue;
    }
    if (run > 0) {
      out.push_back(uint8_t(kRun | (run - 1)));
      run = 0;
    }
    const int slot = Slot(pixel);
    if (seen[slot] == pixel) {
      out.push_back(uint8_t(kIndex | slot));
    } else {
      seen[slot] = pixel;
      if (pixel.a == previous.a) {
        // Differences wrap around, as the reader adds them modulo 256.
        const int dr = int8_t(pixel.r - previous.r), dg = int8_t(pixel.g - previous.g),
                  db = int8_t(pixel.b - previous.b);
        const int dr_dg = dr - dg, db_dg = db - dg;
        if (dr >= -2 && dr <= 1 && dg >= -2 && dg <= 1 && db >= -2 && db <= 1) {
          // Each difference is shifted into 0..3: (1, 0, -1) becomes 3, 2, 1 and the byte 0x79.
          out.push_back(uint8_t(kDiff | (dr + 2) << 4 | (dg + 2) << 2 | (db + 2)));
        } else if (dg >= -32 && dg <= 31 && dr_dg >= -8 && dr_dg <= 7 && db_dg >= -8 &&
                   db_dg <= 7) {
          // Red and blue are stored relative to green: differences (10, 12, 9) leave -2 and -3, so
          // the bytes are 0xac and 0x65.
          out.push_back(uint8_t(kLuma | (dg + 32)));
          out.push_back(uint8_t((dr_dg + 8) << 4 | (db_dg + 8)));
        } else {
          out.insert(out.end(), {kRgb, pixel.r, pixel.g, pixel.b});
        }
      } else {
        out.insert(out.end(), {kRgba, pixel.r, pixel.g, pixel.b, pixel.a});
      }
    }
    previous = pixel;
  }
  out.insert(out.end(), {0, 0, 0, 0, 0, 0, 0, 1});  // the end marker
  return out;
}

}  // namespace art
