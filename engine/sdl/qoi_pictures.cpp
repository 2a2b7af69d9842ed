#include "engine/sdl/qoi_pictures.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

namespace engine::sdl {
namespace {

constexpr size_t kHeaderSize = 14;
// Larger pictures than any the game draws; it keeps a broken header from asking for gigabytes.
constexpr int64_t kMostPixels = int64_t(1) << 26;

struct Pixel {
  uint8_t r, g, b, a;
};

uint32_t BigEndian(const uint8_t* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

uint32_t Argb(const Pixel& p) {
  return (uint32_t{p.a} << 24) | (uint32_t{p.r} << 16) | (uint32_t{p.g} << 8) | uint32_t{p.b};
}

// Reads the file's pixels one at a time, in order.
class Reader {
 public:
  Reader(const uint8_t* data, const uint8_t* end) : data_(data), end_(end) {}

  // False when the file ends before the pixel does.
  bool Next(Pixel& pixel) {
    if (run_ > 0) {
      --run_;
      pixel = previous_;
      return true;
    }
    if (data_ >= end_) return false;
    const uint8_t op = *data_++;
    Pixel p = previous_;
    if (op == 0xfe || op == 0xff) {
      const int bytes = op == 0xfe ? 3 : 4;
      if (end_ - data_ < bytes) return false;
      p.r = data_[0];
      p.g = data_[1];
      p.b = data_[2];
      if (op == 0xff) p.a = data_[3];
      data_ += bytes;
    } else if ((op & 0xc0) == 0x00) {
      p = seen_[op];
    } else if ((op & 0xc0) == 0x40) {
      p.r = uint8_t(p.r + ((op >> 4) & 3) - 2);
      p.g = uint8_t(p.g + ((op >> 2) & 3) - 2);
      p.b = uint8_t(p.b + (op & 3) - 2);
    } else if ((op & 0xc0) == 0x80) {
      if (data_ >= end_) return false;
      const uint8_t next = *data_++;
      const int green = (op & 0x3f) - 32;
      p.r = uint8_t(p.r + green - 8 + ((next >> 4) & 0xf));
      p.g = uint8_t(p.g + green);
      p.b = uint8_t(p.b + green - 8 + (next & 0xf));
    } else {
      run_ = op & 0x3f;  // this pixel and as many more
    }
    seen_[(p.r * 3 + p.g * 5 + p.b * 7 + p.a * 11) % 64] = p;
    previous_ = p;
    pixel = p;
    return true;
  }

 private:
  const uint8_t* data_;
  const uint8_t* end_;
  Pixel previous_{0, 0, 0, 255};
  Pixel seen_[64]{};  // all zero, alpha too
  int run_ = 0;
};

}  // namespace

SDL_Surface* DecodeQoi(const std::filesystem::path& file, int halvings, std::string& why) {
  const std::string name = "picture " + file.string();
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  std::vector<uint8_t> bytes(in ? size_t(std::max<std::streamoff>(in.tellg(), 0)) : 0);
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
  // Per output pixel of the row being made: colour weighted by alpha, and alpha.
  std::vector<uint32_t> sums(halvings > 0 ? size_t(out_w) * 4 : 0);
  const uint32_t count = uint32_t(block) * uint32_t(block);
  Pixel p{};
  for (int y = 0; y < out_h * block; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) +
                                            size_t(y >> halvings) * out->pitch);
    for (int x = 0; x < width; ++x) {
      if (!reader.Next(p)) {
        SDL_FreeSurface(out);
        why = "cannot decode " + name + ": the file is cut short";
        return nullptr;
      }
      const int column = x >> halvings;
      if (column >= out_w) continue;  // the columns a halving leaves over
      if (halvings == 0) {
        row[column] = Argb(p);
        continue;
      }
      uint32_t* sum = &sums[size_t(column) * 4];
      sum[0] += uint32_t(p.r) * p.a;
      sum[1] += uint32_t(p.g) * p.a;
      sum[2] += uint32_t(p.b) * p.a;
      sum[3] += p.a;
    }
    if (halvings == 0 || (y + 1) % block != 0) continue;
    for (int column = 0; column < out_w; ++column) {
      uint32_t* sum = &sums[size_t(column) * 4];
      const uint32_t alpha = sum[3];
      Pixel made{0, 0, 0, uint8_t((alpha + count / 2) / count)};
      if (alpha > 0) {
        made.r = uint8_t((sum[0] + alpha / 2) / alpha);
        made.g = uint8_t((sum[1] + alpha / 2) / alpha);
        made.b = uint8_t((sum[2] + alpha / 2) / alpha);
      }
      row[column] = Argb(made);
      sum[0] = sum[1] = sum[2] = sum[3] = 0;
    }
  }
  return out;
}

}  // namespace engine::sdl
