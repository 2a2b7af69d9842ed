/*
 * Turns a QOI file into an ARGB8888 surface, shrinking it by a power of two on the way. The whole
 * compressed file is read into memory, then Reader expands it one full-width row at a time into a
 * single reused buffer. Without halving, each row is packed straight into the surface; otherwise
 * rows are added into per-column sums, and an output row is written once a whole block of rows is
 * in. Each pixel depends on those before it, so rows must be read in order from the top.
 */
#include "engine/sdl/qoi_pictures.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

namespace engine::sdl {
namespace {

// The magic, width and height take four bytes each; the last two, channel count and colour space,
// are not looked at.
constexpr size_t kHeaderSize = 14;
// Larger pictures than any the game draws; it keeps a broken header from asking for gigabytes.
constexpr int64_t kMostPixels = int64_t(1) << 26;

struct Pixel {
  uint8_t r, g, b, a;
};

// Each byte is widened before shifting, as a promoted int would overflow into its sign bit at 24.
uint32_t BigEndian(const uint8_t* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

uint32_t Argb(const Pixel& p) {
  return (uint32_t{p.a} << 24) | (uint32_t{p.r} << 16) | (uint32_t{p.g} << 8) | uint32_t{p.b};
}

// Reads the file's pixels in order, a row at a time.
class Reader {
 public:
  // Borrows the bytes, which must outlive the reader.
  Reader(const uint8_t* data, const uint8_t* end) : data_(data), end_(end) {}

  // False when the file ends before the row does. The state is kept in locals meanwhile: the
  // row's bytes may alias anything, and members would be read again after every store.
  bool Row(Pixel* row, int width) {
    const uint8_t* data = data_;
    Pixel previous = previous_;
    int run = run_;
    bool whole = true;
    for (int x = 0; x < width; ++x) {
      // A run may cross rows. With width 10, x 8 and run 5, two pixels are filled here and three
      // wait in run_ for the next row; x moves by n - 1 because the loop adds the last one.
      if (run > 0) {
        const int n = std::min(run, width - x);
        std::fill_n(row + x, n, previous);
        run -= n;
        x += n - 1;
        continue;
      }
      if (data >= end_) {
        whole = false;
        break;
      }
      const uint8_t op = *data++;
      Pixel p = previous;
      if (op == 0xfe || op == 0xff) {
        const int bytes = op == 0xfe ? 3 : 4;
        if (end_ - data < bytes) {
          whole = false;
          break;
        }
        p.r = data[0];
        p.g = data[1];
        p.b = data[2];
        if (op == 0xff) p.a = data[3];
        data += bytes;
      } else if ((op & 0xc0) == 0x00) {
        p = seen_[op];
      } else if ((op & 0xc0) == 0x40) {
        // Each two-bit field means -2 to 1, and the cast wraps modulo 256: red 0 with field 0
        // becomes 254.
        p.r = uint8_t(p.r + ((op >> 4) & 3) - 2);
        p.g = uint8_t(p.g + ((op >> 2) & 3) - 2);
        p.b = uint8_t(p.b + (op & 3) - 2);
      } else if ((op & 0xc0) == 0x80) {
        if (data >= end_) {
          whole = false;
          break;
        }
        const uint8_t next = *data++;
        // Red and blue move relative to green's change. Bytes 0xa5 0x93 give green +5, red 5 - 8 +
        // 9 = +6 and blue 5 - 8 + 3 = 0.
        const int green = (op & 0x3f) - 32;
        p.r = uint8_t(p.r + green - 8 + ((next >> 4) & 0xf));
        p.g = uint8_t(p.g + green);
        p.b = uint8_t(p.b + green - 8 + (next & 0xf));
      } else {
        // At most 61, since 0xfe and 0xff were taken as literal pixels above.
        run = op & 0x3f;  // this pixel and as many more
      }
      // The slot must match the encoder's hash, or later index codes fetch wrong colours. Opaque
      // black goes to 255 * 11 & 63 = 53.
      seen_[unsigned(p.r * 3 + p.g * 5 + p.b * 7 + p.a * 11) & 63] = p;
      previous = p;
      row[x] = p;
    }
    data_ = data;
    previous_ = previous;
    run_ = run;
    return whole;
  }

 private:
  const uint8_t* data_;
  const uint8_t* end_;
  Pixel previous_{0, 0, 0, 255};
  Pixel seen_[64]{};  // all zero, alpha too
  int run_ = 0;
};

}  // namespace

// The caller owns the returned surface and frees it with SDL_FreeSurface. halvings must not be
// negative, as it is used as a shift count.
SDL_Surface* DecodeQoi(const std::filesystem::path& file, int halvings, std::string& why) {
  const std::string name = "picture " + file.string();
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  std::vector<uint8_t> bytes(in ? size_t(std::max<std::streamoff>(in.tellg(), 0)) : 0);
  // Opening at the end gave the size, so the position must go back to the start before reading.
  if (!in || !in.seekg(0) ||
      !in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()))) {
    why = "cannot read " + name;
    return nullptr;
  }
  if (bytes.size() < kHeaderSize || std::memcmp(bytes.data(), "qoif", 4) != 0) {
    why = "cannot decode " + name + ": not a QOI file";
    return nullptr;
  }
  const int64_t width = BigEndian(&bytes[4]), height = BigEndian(&bytes[8]);
  if (width <= 0 || height <= 0 || width * height > kMostPixels) {
    why = "cannot decode " + name + ": it says it is " + std::to_string(width) + " x " +
          std::to_string(height) + " pixels";
    return nullptr;
  }
  const int block = 1 << halvings;
  const int out_w = int(width >> halvings), out_h = int(height >> halvings);
  if (out_w <= 0 || out_h <= 0) {
    why = "cannot decode " + name + ": too small to halve " + std::to_string(halvings) + " times";
    return nullptr;
  }
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, out_w, out_h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) {
    why = "cannot hold " + name + ": " + SDL_GetError();
    return nullptr;
  }
  Reader reader(bytes.data() + kHeaderSize, bytes.data() + bytes.size());
  std::vector<Pixel> pixels(static_cast<size_t>(width));
  // Per output pixel of the row being made: colour weighted by alpha, and alpha.
  std::vector<uint32_t> sums(halvings > 0 ? size_t(out_w) * 4 : 0);
  // Up to four halvings, a colour sum is at most 256 * 255 * 255 = 16646400, under 2^24.
  const uint32_t count = uint32_t(block) * uint32_t(block);
  // Rows left over at the bottom are never decoded: height 7 halved once reads six.
  for (int y = 0; y < out_h * block; ++y) {
    if (!reader.Row(pixels.data(), int(width))) {
      SDL_FreeSurface(out);
      why = "cannot decode " + name + ": the file is cut short";
      return nullptr;
    }
    // Stepped by pitch, since a surface row may be padded; all rows of a block share one output
    // row.
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) +
                                            size_t(y >> halvings) * out->pitch);
    if (halvings == 0) {
      for (int x = 0; x < out_w; ++x) row[x] = Argb(pixels[x]);
      continue;
    }
    // The columns a halving leaves over are not summed.
    const Pixel* p = pixels.data();
    for (uint32_t* sum = sums.data(); sum != sums.data() + sums.size(); sum += 4) {
      uint32_t r = sum[0], g = sum[1], b = sum[2], a = sum[3];
      for (int i = 0; i < block; ++i, ++p) {
        r += uint32_t(p->r) * p->a;
        g += uint32_t(p->g) * p->a;
        b += uint32_t(p->b) * p->a;
        a += p->a;
      }
      sum[0] = r, sum[1] = g, sum[2] = b, sum[3] = a;
    }
    if ((y + 1) % block != 0) continue;
    for (int column = 0; column < out_w; ++column) {
      uint32_t* sum = &sums[size_t(column) * 4];
      const uint32_t alpha = sum[3];
      // Adding half the count rounds to nearest: alphas 255, 255, 0, 0 give (510 + 2) / 4 = 128.
      Pixel made{0, 0, 0, uint8_t((alpha + count / 2) / count)};
      // Colour is divided by the alpha sum, not the pixel count, so transparent neighbours do not
      // darken it; a fully transparent block stays zero and avoids dividing by zero.
      if (alpha > 0) {
        // One division a pixel: the sums stay below 2^24, which a float holds exactly.
        const float per = 1.f / float(alpha);
        made.r = uint8_t(float(sum[0]) * per + 0.5f);
        made.g = uint8_t(float(sum[1]) * per + 0.5f);
        made.b = uint8_t(float(sum[2]) * per + 0.5f);
      }
      row[column] = Argb(made);
      // Cleared so that the next block of rows starts afresh.
      sum[0] = sum[1] = sum[2] = sum[3] = 0;
    }
  }
  return out;
}

}  // namespace engine::sdl
