// Pictures the art tool writes as QOI read back, through SDL_image as the game reads them, to
// exactly the pixels written: runs longer than one code holds and a run that ends the picture,
// colours seen before, small and wrapping differences, large ones, and changes of alpha.
#include "tools/art/qoi.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

// Each case is encoded to QOI in memory, decoded by SDL_image and compared byte for byte with its
// input. rgba holds four bytes per pixel, row by row in R, G, B, A order. The encoder gets only a
// bare pointer and the two sizes, so the vector must hold width * height * 4 bytes. The name
// labels a failure.
struct Case {
  std::string name;
  int width, height;
  std::vector<uint8_t> rgba;
};

std::vector<uint8_t> Repeat(std::vector<uint8_t> pixel, int times) {
  std::vector<uint8_t> out;
  for (int i = 0; i < times; ++i) out.insert(out.end(), pixel.begin(), pixel.end());
  return out;
}

std::vector<uint8_t> Join(std::initializer_list<std::vector<uint8_t>> parts) {
  std::vector<uint8_t> out;
  for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

// A failed load returns no pixels and leaves width and height as the caller set them.
std::vector<uint8_t> Decoded(const std::vector<uint8_t>& file, int& width, int& height) {
  SDL_RWops* bytes = SDL_RWFromConstMem(file.data(), int(file.size()));
  // The 1 makes SDL_image close the stream, also when loading fails.
  SDL_Surface* read = IMG_Load_RW(bytes, 1);
  if (!read) return {};
  // RGBA32 means R, G, B, A in memory on either byte order, matching the layout of the cases.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(read);
  width = rgba->w;
  height = rgba->h;
  std::vector<uint8_t> out;
  // Rows are copied one at a time because pitch may exceed width * 4, and padding must not enter
  // the comparison.
  for (int y = 0; y < rgba->h; ++y) {
    const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
    out.insert(out.end(), row, row + rgba->w * 4);
  }
  SDL_FreeSurface(rgba);
  return out;
}

TEST(Qoi, WhatIsWrittenReadsBackExactly) {
  // The fixed seed gives the same noise on every run.
  std::mt19937 random(7);
  std::vector<uint8_t> noise(37 * 23 * 4);
  for (auto& byte : noise) byte = uint8_t(random());
  std::vector<uint8_t> gradient;
  for (int i = 0; i < 64 * 4; ++i) {
    // The step wraps at 256: i = 85 gives 255 and i = 86 gives 2.
    const auto step = uint8_t(i * 3);
    gradient.insert(gradient.end(), {step, uint8_t(255 - step), uint8_t(step / 2), 255});
  }
  // 200 equal pixels make three runs of 62 and one of 14.
  const std::vector<Case> cases = {
      {"the start colour only, in runs of 62 and a last short one", 20, 10,
       Repeat({0, 0, 0, 255}, 200)},
      {"a run that ends the picture", 10, 1,
       Join({Repeat({9, 8, 7, 255}, 3), Repeat({200, 100, 50, 255}, 7)})},
      {"colours seen before, from the index", 6, 1,
       Join({{10, 20, 30, 255},
             {200, 0, 0, 255},
             {10, 20, 30, 255},
             {200, 0, 0, 255},
             {10, 20, 30, 255},
             {10, 20, 30, 0}})},
      {"differences that wrap past 0 and 255", 4, 1,
       Join({{255, 0, 1, 255}, {0, 255, 0, 255}, {1, 254, 255, 255}, {255, 0, 1, 255}})},
      {"a gradient of small and middling steps", 16, 16, gradient},
      {"alpha that changes", 4, 1,
       Join({{1, 2, 3, 0}, {1, 2, 3, 128}, {90, 2, 3, 128}, {90, 2, 3, 255}})},
      {"noise", 37, 23, noise},
  };
  for (const Case& c : cases) {
    int width = 0, height = 0;
    const auto back = Decoded(art::EncodeQoi(c.width, c.height, c.rgba.data()), width, height);
    EXPECT_EQ(width, c.width) << c.name << ": " << IMG_GetError();
    EXPECT_EQ(height, c.height) << c.name;
    EXPECT_EQ(back, c.rgba) << c.name;
  }
}

}  // namespace
