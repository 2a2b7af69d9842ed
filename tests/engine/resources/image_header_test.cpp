// A picture's size comes from its file's header, QOI or PNG; a file that is neither, or too
// short to say, is no picture. A picture name finds either kind of file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/resources/image_asset.h"

namespace {

namespace fs = std::filesystem;

// Writes small files byte by byte and checks the size that is read from their headers, first by
// calling ReadImageHeader on each path and then by loading pictures by name through Resources. The
// files hold a header at most and no pixels, so a reader that needed the whole picture would fail
// here.
void Write(const fs::path& file, const std::vector<unsigned char>& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

TEST(ImageHeader, QoiAndPngGiveTheirSizeAndOtherFilesNone) {
  const fs::path dir =
      fs::temp_directory_path() / ("lingxu-image-header-" + std::to_string(::getpid()));
  // The width is stored high byte first: 0, 0, 1, 44 is 1 * 256 + 44 = 300; the height after it is
  // 3.
  const std::vector<unsigned char> qoi = {'q', 'o', 'i', 'f', 0, 0, 1, 44, 0, 0, 0, 3, 4, 0};
  // Width 0, 0, 2, 0 is 2 * 256 = 512 and height is 7, 24 bytes in all. The short case keeps 20 of
  // them, which hold the width but not the height.
  const std::vector<unsigned char> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13,
                                          'I',  'H', 'D', 'R', 0,    0,    2,    0,    0, 0, 0, 7};
  struct Case {
    const char* name;
    std::vector<unsigned char> bytes;
    int width, height;  // 0: no picture
  } const cases[] = {
      {"图片/甲.qoi", qoi, 300, 3},
      {"图片/乙.png", png, 512, 7},
      {"图片/短.qoi", {'q', 'o', 'i', 'f', 0, 0}, 0, 0},
      {"图片/短.png", std::vector<unsigned char>(png.begin(), png.begin() + 20), 0, 0},
      {"图片/文字.png", {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e'}, 0, 0},
  };
  for (const Case& c : cases) {
    Write(dir / c.name, c.bytes);
    // The cast gives null for an empty result as well as for another asset type, so one check
    // covers both.
    const auto image =
        std::dynamic_pointer_cast<engine::ImageAsset>(engine::ReadImageHeader(dir / c.name));
    if (c.width == 0) {
      EXPECT_FALSE(image) << c.name;
      continue;
    }
    ASSERT_TRUE(image) << c.name;
    EXPECT_EQ(image->width, c.width) << c.name;
    EXPECT_EQ(image->height, c.height) << c.name;
  }

  engine::Resources resources({dir});
  engine::RegisterImageKind(resources);
  // The names carry no extension: the first is found as .qoi, the second as .png.
  ASSERT_TRUE(resources.Load<engine::ImageAsset>("图片/甲"));
  EXPECT_EQ(resources.Load<engine::ImageAsset>("图片/甲")->width, 300);
  EXPECT_EQ(resources.Load<engine::ImageAsset>("图片/乙")->width, 512);
  std::error_code error;
  fs::remove_all(dir, error);
}

}  // namespace
