// --resources DIR: the game runs on a copy of the content with a changed table, as a content author
// tries a change without rebuilding, and shows the change; without it, the built content.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "engine/resources/roots.h"
#include "tests/support/fixture_files.h"

namespace {

std::string 读(const std::filesystem::path& 文件) {
  std::ifstream in(文件, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(资源目录, TheGameRunsOnAChangedCopyOfTheContent) {
  const auto 目录 = std::filesystem::temp_directory_path() /
                    ("lingxu-resources-" + std::to_string(std::random_device{}()));
  // The hand-written tree is the last of the built roots.
  const auto 原内容 = engine::DefaultResourceRoots().back();
  ASSERT_TRUE(std::filesystem::exists(原内容 / "XML" / "开局.xml"));
  const auto 内容 = 目录 / "内容";
  std::filesystem::create_directories(目录);
  std::filesystem::copy(原内容, 内容, std::filesystem::copy_options::recursive);
  const auto 开局 = 内容 / "XML" / "开局.xml";
  std::string 表 = 读(开局);
  const size_t 位置 = 表.find("入门行囊");
  ASSERT_NE(位置, std::string::npos);
  表.replace(位置, std::string("入门行囊").size(), "试新行囊");
  fixture_files::WriteText(开局, 表);

  fixture_files::WriteText(目录 / "看礼包.txt",
                           "frames 3\nclick 首页/新建游戏\nframes 3\n"
                           "expect-contains 创建角色页面/礼包列表/礼包[0]/礼包文本 试新行囊\n");
  auto 运行 = [&](const std::string& 参数) {
    const std::string 命令 = std::string(LINGXU_EXECUTABLE) + " --headless --script " +
                             (目录 / "看礼包.txt").string() + " " + 参数 + " > " +
                             (目录 / "out.txt").string() + " 2>&1";
    const int 状态 = std::system(命令.c_str());
    return WIFEXITED(状态) ? WEXITSTATUS(状态) : -1;
  };
  EXPECT_EQ(运行("--resources " + 内容.string()), 0) << 读(目录 / "out.txt");
  EXPECT_EQ(运行(""), 1) << "the built content has the pack's own name";
  EXPECT_EQ(运行("--resources " + (目录 / "无此目录").string()), 2);
  EXPECT_NE(读(目录 / "out.txt").find("--resources needs a folder"), std::string::npos)
      << 读(目录 / "out.txt");
  std::error_code 错误;
  std::filesystem::remove_all(目录, 错误);
}

}  // namespace
