// QOI pictures decode to the pixels SDL_image reads from them, every picture the game ships;
// halved, each pixel is its block's average weighted by alpha; a file that is no picture, is cut
// short or claims an absurd size gives no pixels and says why.
#include "engine/sdl/qoi_pictures.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::vector<uint32_t> PixelsOf(SDL_Surface* surface) {
  std::vector<uint32_t> pixels;
  for (int y = 0; y < surface->h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(
        static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
    pixels.insert(pixels.end(), row, row + surface->w);
  }
  return pixels;
}

class QoiPictures : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("lingxu-qoi-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code error;
    fs::remove_all(dir_, error);
  }
  // A QOI file of the given pixels (red, green, blue, alpha), each written whole.
  fs::path Write(const std::string& name, int width, int height,
                 const std::vector<std::vector<uint8_t>>& pixels, size_t keep = SIZE_MAX) {
    std::vector<uint8_t> bytes = {
        'q', 'o', 'i', 'f', 0, 0, 0, uint8_t(width), 0, 0, 0, uint8_t(height), 4, 0};
    for (const auto& p : pixels) bytes.insert(bytes.end(), {0xff, p[0], p[1], p[2], p[3]});
    bytes.insert(bytes.end(), {0, 0, 0, 0, 0, 0, 0, 1});
    bytes.resize(std::min(keep, bytes.size()));
    const fs::path file = dir_ / name;
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return file;
  }
  fs::path dir_;
};

TEST_F(QoiPictures, EveryShippedPictureDecodesAsSdlImageReadsIt) {
  int checked = 0;
  for (const auto& entry : fs::recursive_directory_iterator(LINGXU_GENERATED_RESOURCES)) {
    if (entry.path().extension() != ".qoi") continue;
    std::string why;
    SDL_Surface* ours = engine::sdl::DecodeQoi(entry.path(), 0, why);
    ASSERT_TRUE(ours) << why;
    SDL_Surface* read = IMG_Load(entry.path().c_str());
    ASSERT_TRUE(read) << IMG_GetError();
    SDL_Surface* theirs = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_ARGB8888, 0);
    EXPECT_EQ(ours->w, theirs->w) << entry.path();
    EXPECT_EQ(ours->h, theirs->h) << entry.path();
    EXPECT_TRUE(PixelsOf(ours) == PixelsOf(theirs)) << entry.path();
    SDL_FreeSurface(ours);
    SDL_FreeSurface(theirs);
    SDL_FreeSurface(read);
    ++checked;
  }
  EXPECT_GT(checked, 100);
}

TEST_F(QoiPictures, HalvedEachPixelIsItsBlocksAverageWeightedByAlpha) {
  // Left block: four opaque pixels. Right block: a transparent pixel whose colour must not show,
  // beside three half-transparent ones. The fifth column is left over by the halving.
  const fs::path file = Write("块.qoi", 5, 2,
                              {{0, 0, 0, 255},
                               {100, 0, 0, 255},
                               {255, 255, 255, 0},
                               {0, 0, 200, 128},
                               {9, 9, 9, 255},  //
                               {0, 100, 0, 255},
                               {0, 0, 101, 255},
                               {0, 0, 200, 128},
                               {0, 0, 200, 128},
                               {9, 9, 9, 255}});
  std::string why;
  SDL_Surface* halved = engine::sdl::DecodeQoi(file, 1, why);
  ASSERT_TRUE(halved) << why;
  EXPECT_EQ(halved->w, 2);
  EXPECT_EQ(halved->h, 1);
  const auto pixels = PixelsOf(halved);
  EXPECT_EQ(pixels[0], 0xff191919u);  // (25, 25, 25.25) opaque
  EXPECT_EQ(pixels[1], 0x600000c8u);  // alpha 96 (384 / 4), blue 200 from the coloured ones only
  SDL_FreeSurface(halved);
  SDL_Surface* whole = engine::sdl::DecodeQoi(file, 0, why);
  ASSERT_TRUE(whole) << why;
  EXPECT_EQ(PixelsOf(whole)[3], 0x800000c8u);
  SDL_FreeSurface(whole);
}

TEST_F(QoiPictures, FilesThatAreNoPictureGiveNoPixelsAndSayWhy) {
  const std::vector<std::vector<uint8_t>> four = {
      {1, 2, 3, 255}, {1, 2, 3, 255}, {1, 2, 3, 255}, {1, 2, 3, 255}};
  struct Case {
    fs::path file;
    int halvings;
    const char* reason;
  } const cases[] = {
      {Write("短.qoi", 2, 2, four, 14 + 5 * 3), 0, "cut short"},
      {Write("大.qoi", 255, 255, {}, 14), 0, "cut short"},
      {Write("小.qoi", 2, 2, four), 2, "too small"},
      {dir_ / "无.qoi", 0, "cannot read"},
  };
  for (const Case& c : cases) {
    std::string why;
    EXPECT_FALSE(engine::sdl::DecodeQoi(c.file, c.halvings, why)) << c.file;
    EXPECT_NE(why.find(c.reason), std::string::npos) << why;
    EXPECT_NE(why.find(c.file.filename().string()), std::string::npos) << why;
  }
  std::ofstream(dir_ / "文字.qoi") << "qoif is not enough";
  std::vector<uint8_t> huge = {'q',  'o',  'i',  'f',  0x7f, 0xff, 0xff,
                               0xff, 0x7f, 0xff, 0xff, 0xff, 4,    0};
  std::ofstream(dir_ / "巨.qoi", std::ios::binary)
      .write(reinterpret_cast<const char*>(huge.data()), std::streamsize(huge.size()));
  for (const char* name : {"文字.qoi", "巨.qoi"}) {
    std::string why;
    EXPECT_FALSE(engine::sdl::DecodeQoi(dir_ / name, 0, why)) << name;
    EXPECT_FALSE(why.empty()) << name;
  }
}

}  // namespace
