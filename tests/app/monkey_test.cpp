// lingxu --headless --monkey N: a short run on the shipped game breaks nothing; content that makes
// a new character break an invariant is reported with the seed, the step and the invariant, and
// the same seed meets it again at the same step.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <string>

#include "engine/resources/roots.h"
#include "tests/support/fixture_files.h"

namespace {

std::string 读(const std::filesystem::path& 文件) {
  std::ifstream in(文件, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class 猴子 : public ::testing::Test {
 protected:
  猴子() { std::filesystem::create_directories(目录_); }
  ~猴子() override {
    std::error_code 错误;
    std::filesystem::remove_all(目录_, 错误);
  }
  // Runs lingxu with the arguments; its output is in 输出().
  int 运行(const std::string& 参数) {
    const std::string 命令 = std::string(LINGXU_EXECUTABLE) + " " + 参数 + " > " +
                             (目录_ / "out.txt").string() + " 2> " + (目录_ / "err.txt").string();
    const int 状态 = std::system(命令.c_str());
    return WIFEXITED(状态) ? WEXITSTATUS(状态) : -1;
  }
  std::string 输出() const { return 读(目录_ / "out.txt"); }
  std::string 错误() const { return 读(目录_ / "err.txt"); }
  const std::filesystem::path& 目录() const { return 目录_; }

 private:
  std::filesystem::path 目录_ = std::filesystem::temp_directory_path() /
                                ("lingxu-monkey-" + std::to_string(std::random_device{}()));
};

TEST_F(猴子, AShortRunOnTheShippedGameIsClean) {
  const auto 数据 = 目录() / "数据";
  EXPECT_EQ(运行("--headless --monkey 200 --seed 5 --data-dir " + 数据.string()), 0) << 错误();
  EXPECT_NE(输出().find("lingxu: monkey: seed 5: 200 taps in "), std::string::npos) << 输出();
  EXPECT_NE(输出().find("no invariant broken"), std::string::npos) << 输出();
  EXPECT_NE(输出().find("创建角色页面"), std::string::npos) << "a game was started: " << 输出();
  EXPECT_NE(输出().find("主城页面"), std::string::npos) << 输出();
  EXPECT_TRUE(std::filesystem::exists(数据 / "cd.txt")) << "the run plays on the folder given";
}

TEST_F(猴子, ABrokenInvariantIsReportedWithSeedAndStep) {
  // The first level takes 100 from each maximum: a new character has a life maximum of 0.
  const auto 内容 = 目录() / "内容";
  std::filesystem::copy(engine::DefaultResourceRoots().back(), 内容,
                        std::filesystem::copy_options::recursive);
  std::string 表 = 读(内容 / "XML" / "等级.xml");
  const std::string 首行 =
      "索引=\"0\" 等级=\"1\" 最大强化点=\"40\" 可分配点=\"0\" 四属性增加=\"0\"";
  const size_t 位置 = 表.find(首行);
  ASSERT_NE(位置, std::string::npos);
  表.replace(位置, 首行.size(),
             "索引=\"0\" 等级=\"1\" 最大强化点=\"40\" 可分配点=\"0\" 四属性增加=\"-100\"");
  fixture_files::WriteText(内容 / "XML" / "等级.xml", 表);

  const std::string 参数 = "--headless --seed 7 --resources " + 内容.string();
  EXPECT_EQ(运行(参数 + " --monkey 5000"), 1) << 错误();
  const std::regex 报告(
      "lingxu: monkey: seed 7, step ([0-9]+) \\([0-9]+ taps\\): invariant \"meters within "
      "their bounds\" broken: 存档字典\\[\"[^\"]+\"\\]: 生命上限: 0, below 1\n");
  std::smatch 所得;
  const std::string 报 = 错误();
  ASSERT_TRUE(std::regex_search(报, 所得, 报告)) << 报;
  EXPECT_NE(报.find("tapped 画布/底层/创建角色页面/开始"), std::string::npos)
      << "the last steps lead to the start of a game: " << 报;

  // The same seed on another folder breaks it at the same step.
  const int 步 = std::stoi(所得[1]);
  ASSERT_GT(步, 1);
  std::filesystem::remove_all(目录() / "重演");
  EXPECT_EQ(运行(参数 + " --data-dir " + (目录() / "重演").string() + " --monkey 5000"), 1);
  EXPECT_NE(错误().find("seed 7, step " + std::to_string(步) + " ("), std::string::npos) << 错误();
}

TEST_F(猴子, TheCommandLineIsChecked) {
  EXPECT_EQ(运行("--headless --monkey 0"), 2);
  EXPECT_NE(错误().find("--monkey needs a number of taps of at least 1, not 0"), std::string::npos)
      << 错误();
  EXPECT_EQ(运行("--monkey 10"), 2);
  EXPECT_NE(错误().find("--monkey runs --headless"), std::string::npos) << 错误();
  EXPECT_EQ(运行("--headless --monkey 10 --script x.txt"), 2);
  EXPECT_NE(错误().find("it takes no --script"), std::string::npos) << 错误();
}

}  // namespace
