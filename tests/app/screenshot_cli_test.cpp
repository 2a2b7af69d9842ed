// lingxu --screenshot: the executable boots the game offscreen, runs the script and writes the
// last frame as a PNG at the window's size, also when a step of the script fails; adverts answer
// as the script says.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;

struct PngSize {
  uint32_t width = 0, height = 0;
};

// The size from the PNG header; zero when the file is not a PNG.
PngSize ReadPngSize(const fs::path& file) {
  unsigned char header[24] = {};
  std::ifstream in(file, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(header), sizeof header) || header[1] != 'P' ||
      header[12] != 'I')
    return {};
  auto big = [&](int at) {
    return uint32_t(header[at]) << 24 | uint32_t(header[at + 1]) << 16 |
           uint32_t(header[at + 2]) << 8 | header[at + 3];
  };
  return {big(16), big(20)};
}

class ScreenshotCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("lingxu-shot-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code error;
    fs::remove_all(dir_, error);
  }
  int Run(const std::string& script_text) {
    std::ofstream(dir_ / "script.txt") << script_text;
    const std::string command =
        std::string(LINGXU_EXECUTABLE) + " --screenshot " + (dir_ / "shot.png").string() +
        " --script " + (dir_ / "script.txt").string() + " --data-dir " + (dir_ / "data").string() +
        " --seed 3 2> " + (dir_ / "stderr.txt").string();
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  fs::path dir_;
};

TEST_F(ScreenshotCommand, WritesTheLastFrameAtTheWindowSize) {
  ASSERT_EQ(Run("frames 3\nexpect-exists 画布 true\n"), 0);
  const PngSize size = ReadPngSize(dir_ / "shot.png");
  EXPECT_EQ(size.width, 540u);
  EXPECT_EQ(size.height, 1080u);
}

TEST_F(ScreenshotCommand, AFailedStepStillLeavesTheScreenshot) {
  EXPECT_EQ(Run("expect-exists 画布/不存在 true\n"), 1);
  EXPECT_EQ(ReadPngSize(dir_ / "shot.png").width, 540u);
}

TEST_F(ScreenshotCommand, AdvertsAnswerAsTheScriptSays) {
  // Activating a gift pack needs a watched advert: only a scripted answer lets the pack light up.
  EXPECT_EQ(Run("frames 3\nclick 首页/新建游戏\nframes 2\nadvert reward\nclick "
                "创建角色页面/礼包列表/礼包[4]\n"
                "frames 3\nexpect-alpha 创建角色页面/礼包列表/礼包[4] 1\n"),
            0);
}

}  // namespace
