// Resource names stay inside the roots: absolute names and ".." components load as missing, even
// where a file of that name exists outside the root.
#include "engine/resources/resources.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Builds a root folder with two text files and a third file beside the root, then asks for names
// that stay inside and names that lead out. Each refused name is tried through Resolve, Load and
// LoadAsync, so that no way of asking skips the check; IsResourceName is then tested by itself,
// without files.
class 资源名 : public ::testing::Test {
 protected:
  void SetUp() override {
    目录_ =
        std::filesystem::temp_directory_path() / ("lingxu-resources-" + std::to_string(::getpid()));
    // Process ids are used again, so a folder of this name may be left from a run that was
    // stopped.
    std::filesystem::remove_all(目录_);
    std::filesystem::create_directories(根() / "XML");
    写(根() / "XML" / "甲.txt", "内");
    写(根() / "a..b.txt", "点点");
    写(目录_ / "外.txt", "外面");
  }
  void TearDown() override { std::filesystem::remove_all(目录_); }

  std::filesystem::path 根() const { return 目录_ / "根"; }
  const std::filesystem::path& 目录() const { return 目录_; }

 private:
  static void 写(const std::filesystem::path& 文件, const std::string& 文本) {
    std::ofstream(文件, std::ios::binary) << 文本;
  }
  std::filesystem::path 目录_;
};

TEST_F(资源名, AbsoluteNamesAndParentComponentsAreRefused) {
  engine::Resources 资源({根()});
  EXPECT_EQ(资源.Load<engine::TextAsset>("XML/甲")->text, "内");
  EXPECT_EQ(资源.Load<engine::TextAsset>("a..b")->text, "点点");  // dots inside a name are fine

  const std::string 外 = (目录() / "外").string();
  // Shows that the outside file is there, so the refusals below come from the name and not from a
  // missing file.
  ASSERT_TRUE(std::filesystem::exists(外 + ".txt"));
  // "XML/../XML/甲" would end at the file loaded above, inside the root, and is refused all the
  // same: the ".." component decides, not where the path ends.
  for (const std::string& 名 :
       {外, std::string("../外"), std::string("XML/../../外"), std::string("XML\\..\\..\\外"),
        std::string("XML/../XML/甲"), std::string("..")}) {
    EXPECT_FALSE(资源.Resolve<engine::TextAsset>(名)) << 名;
    EXPECT_FALSE(资源.Load<engine::TextAsset>(名)) << 名;
    const auto 请求 = 资源.LoadAsync<engine::TextAsset>(名);
    资源.Pump();
    EXPECT_TRUE(请求->done()) << 名;
    EXPECT_FALSE(请求->asset()) << 名;
  }
}

TEST(IsResourceName, TakesRelativeNamesOnly) {
  // "..a" and "b.." only contain two dots; a component is refused when it is exactly "..".
  for (const char* 名 : {"XML/道具", "图片/3", "a..b", "..a/b", "a/b..", "./XML/道具"})
    EXPECT_TRUE(engine::IsResourceName(名)) << 名;
  // Backslashes and drive letters are refused on every platform, not only where they separate
  // paths.
  for (const char* 名 :
       {"", "/etc/passwd", "\\share\\x", "C:/x", "c:x", "..", "../x", "a/../b", "a/..", "a\\..\\b"})
    EXPECT_FALSE(engine::IsResourceName(名)) << 名;
}

}  // namespace
