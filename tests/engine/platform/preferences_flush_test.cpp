// Preferences keep their changes in memory until flushed: the changes of one frame cost one write
// of the file, at the end of the frame; the system's warning that it may stop the game, the
// engine's end and destruction write what is left.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>

#include "engine/core/engine.h"
#include "engine/platform/preferences.h"

namespace {

class PreferencesFlushTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("lingxu-prefs-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir_);
    log_.set_echo(false);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::filesystem::path file() const { return dir_ / engine::Preferences::kFileName; }
  std::string Written() const {
    std::ifstream in(file());
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  std::unique_ptr<engine::Preferences> Open() {
    return std::make_unique<engine::Preferences>(std::make_shared<engine::Files>(dir_), log_);
  }

  std::filesystem::path dir_;
  engine::Log log_;
};

TEST_F(PreferencesFlushTest, 一帧的改动写一次文件) {
  auto prefs = Open();
  prefs->SetInt("音乐", 5);
  prefs->SetFloat("音效", 2.5f);
  prefs->SetString("字体", "甲");
  prefs->DeleteKey("音效");
  EXPECT_FALSE(std::filesystem::exists(file())) << "nothing is written before the flush";
  EXPECT_TRUE(prefs->unwritten());
  ASSERT_TRUE(prefs->Flush());
  EXPECT_FALSE(prefs->unwritten());
  EXPECT_EQ(Written(), "s\t字体\t甲\ni\t音乐\t5\n");

  // A flush without a change, or after setting what is there, writes nothing.
  std::filesystem::remove(file());
  prefs->SetInt("音乐", 5);
  EXPECT_FALSE(prefs->unwritten());
  EXPECT_TRUE(prefs->Flush());
  EXPECT_FALSE(std::filesystem::exists(file()));

  // What a flush wrote is what the next run reads.
  prefs->SetInt("音乐", 6);
  prefs->Flush();
  EXPECT_EQ(Open()->GetInt("音乐"), 6);
}

TEST_F(PreferencesFlushTest, 销毁时写下未写的改动) {
  {
    auto prefs = Open();
    prefs->SetInt("免广告", 1);
    prefs->DeleteAll();
    prefs->SetString("字体", "乙");
  }
  EXPECT_EQ(Written(), "s\t字体\t乙\n");
}

TEST_F(PreferencesFlushTest, 写不成时下次再写) {
  auto prefs = Open();
  prefs->SetInt("音乐", 3);
  std::filesystem::remove_all(dir_);
  EXPECT_FALSE(prefs->Flush());
  EXPECT_TRUE(prefs->unwritten());
  std::filesystem::create_directories(dir_);
  EXPECT_TRUE(prefs->Flush());
  EXPECT_EQ(Written(), "i\t音乐\t3\n");
}

TEST_F(PreferencesFlushTest, 后台写入由下次刷新等待_写不成时记下并重写) {
  auto prefs = Open();
  prefs->SetInt("音乐", 1);
  prefs->FlushInBackground();
  EXPECT_FALSE(prefs->unwritten()) << "handed to the writing thread";
  prefs->SetInt("音乐", 2);
  prefs->FlushInBackground();
  ASSERT_TRUE(prefs->Flush()) << "waits for the writes handed over";
  EXPECT_EQ(Written(), "i\t音乐\t2\n") << "the newest changes are on disk";

  // A background write that fails is logged at the next flush, which writes again.
  std::filesystem::remove_all(dir_);
  prefs->SetInt("音乐", 3);
  prefs->FlushInBackground();
  EXPECT_FALSE(log_.Contains("could not write"));
  EXPECT_FALSE(prefs->Flush()) << "the folder is still gone";
  EXPECT_TRUE(log_.Contains("could not write"));
  EXPECT_TRUE(prefs->unwritten());
  std::filesystem::create_directories(dir_);
  EXPECT_TRUE(prefs->Flush());
  EXPECT_EQ(Written(), "i\t音乐\t3\n");
}

TEST_F(PreferencesFlushTest, 帧末与引擎结束时写入) {
  {
    engine::Engine engine(engine::MakeHeadlessServices(dir_, 1));
    auto& prefs = *engine.services().preferences;
    engine.Tick();
    prefs.SetInt("启动次数", 1);
    prefs.SetInt("全地图解锁", 0);
    EXPECT_FALSE(std::filesystem::exists(file()));
    engine.Tick();
    EXPECT_FALSE(prefs.unwritten()) << "the frame's end handed its changes to the writer";
    prefs.Flush();  // waits for that write
    EXPECT_EQ(Written(), "i\t全地图解锁\t0\ni\t启动次数\t1\n");
    // The system's warning that it may stop the game writes at once, within the frame.
    prefs.SetInt("启动次数", 2);
    engine.services().app->WarnStop();
    EXPECT_EQ(Written(), "i\t全地图解锁\t0\ni\t启动次数\t2\n");
    prefs.SetInt("启动次数", 3);
  }
  EXPECT_EQ(Written(), "i\t全地图解锁\t0\ni\t启动次数\t3\n");
}

}  // namespace
