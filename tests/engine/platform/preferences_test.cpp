// Preferences that cannot be used: a file too large or unreadable is set aside under a numbered
// name and the defaults apply; a float that is not finite reads its default.
#include "engine/platform/preferences.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

namespace {

// Puts hand-written preference files into a fresh temporary folder, opens Preferences on them, and
// checks both what the object answers and which files are left on disk. The file store and the log
// belong to the fixture and are shared by each Preferences object of a test, so set-aside files
// and logged messages add up from step to step.
class PreferencesTest : public ::testing::Test {
 protected:
  PreferencesTest() {
    std::filesystem::create_directories(dir_);
    log_.set_echo(false);
  }
  ~PreferencesTest() override {
    // The overload taking an error code reports failure without throwing; an exception leaving a
    // destructor would end the whole test program.
    std::error_code error;
    std::filesystem::remove_all(dir_, error);
  }
  void Put(const std::string& text) {
    ASSERT_TRUE(files_->Write(engine::Preferences::kFileName, text, false));
  }
  // Must stay declared before files_, which is built from it: members are initialised in
  // declaration order.
  const std::filesystem::path dir_ = std::filesystem::temp_directory_path() /
                                     ("lingxu-prefs-" + std::to_string(std::random_device{}()));
  std::shared_ptr<engine::Files> files_ = std::make_shared<engine::Files>(dir_);
  engine::Log log_;
};

TEST_F(PreferencesTest, FilesSetAsideAreNumberedAndKept) {
  const std::string large(engine::Preferences::kMaxFileBytes + 1, '\n');
  // The order matters: the first text is set aside under the plain name, the second gets -2 and
  // the third -3.
  for (const std::string& text : {std::string("x\tbroken\n"), large, std::string("i\ta\tone\n")}) {
    Put(text);
    engine::Preferences preferences(files_, log_);
    EXPECT_FALSE(preferences.HasKey("a"));
    EXPECT_FALSE(files_->Exists(engine::Preferences::kFileName));
    preferences.SetInt("a", 1);  // the game goes on and stores again
    ASSERT_TRUE(preferences.Flush());
    EXPECT_EQ(engine::Preferences(files_, log_).GetInt("a"), 1);
  }
  EXPECT_EQ(files_->Read("preferences.txt.unreadable"), "x\tbroken\n");
  EXPECT_EQ(files_->Size("preferences.txt.unreadable-2"), large.size());
  EXPECT_EQ(files_->Read("preferences.txt.unreadable-3"), "i\ta\tone\n");
  EXPECT_TRUE(log_.Contains("larger than 1048576 bytes"));
}

TEST_F(PreferencesTest, NumbersThatAreNotFiniteReadTheirDefault) {
  // 1e50 is finite as a double but beyond a float's largest value, about 3.4e38, so it counts as
  // not finite too.
  Put("f\t音乐\tnan\nf\t音效\tinf\nf\t低\t-inf\nf\t大\t1e50\nf\t好\t2.5\n");
  engine::Preferences preferences(files_, log_);
  for (const char* key : {"音乐", "音效", "低", "大"}) {
    EXPECT_FALSE(preferences.HasKey(key)) << key;
    EXPECT_EQ(preferences.GetFloat(key, 5), 5) << key;
  }
  EXPECT_EQ(preferences.GetFloat("好"), 2.5f);
  // Bad numbers cost only their own entries: the file stays in place and its good value is still
  // read.
  EXPECT_FALSE(files_->Exists("preferences.txt.unreadable"));
  preferences.SetFloat("音乐", NAN);
  preferences.SetFloat("音效", INFINITY);
  EXPECT_FALSE(preferences.HasKey("音乐"));
  EXPECT_FALSE(preferences.HasKey("音效"));
}

}  // namespace
