#include "core/音效.h"

#include <gtest/gtest.h>

#include "engine/audio/headless_audio.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/fixture_files.h"

namespace {

class 音效Test : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    root_ = dataDir() / "fixture-resources";
    eng().resources().AddRoot(root_);
    fixture_files::WriteWav(root_ / "游戏配乐/曲一.wav", 2.0);
    fixture_files::WriteWav(root_ / "游戏配乐/曲二.wav", 2.0);
    fixture_files::WriteWav(root_ / "按钮音效/短.wav", 0.05);
    fixture_files::WriteWav(root_ / "按钮音效/长.wav", 0.2);
  }
  engine::Preferences& prefs() { return *eng().services().preferences; }
  engine::HeadlessAudioDevice& device() {
    return static_cast<engine::HeadlessAudioDevice&>(*eng().services().audio);
  }
  // Enough frames for a first load to arrive.
  void Settle() { eng().RunFrames(2); }
  std::filesystem::path root_;
};

TEST_F(音效Test, FirstRunUsesFiveAndStoresIt) {
  音效& 声 = 音效::单例();
  声.初始化();
  EXPECT_EQ(声.音乐音量, 5);
  EXPECT_EQ(声.音效音量, 5);
  EXPECT_EQ(prefs().Describe("音乐"), "5");
  EXPECT_EQ(prefs().Describe("音效"), "5");
  EXPECT_EQ(声.播放器->gameObject().name(), "音乐播放器");
  EXPECT_EQ(声.播放器2->name(), "音效播放器");

  声.播放背景音乐("游戏配乐/曲一");
  Settle();
  ASSERT_TRUE(声.播放器->isPlaying());
  EXPECT_FLOAT_EQ(声.播放器->volume(), 0.5f);
  EXPECT_TRUE(声.播放器->loop());
  eng().RunSeconds(5);  // longer than the clip: the music loops
  EXPECT_TRUE(声.播放器->isPlaying());

  // Set up again (the title page does): new players; the old music player stays, silent.
  engine::Ref<engine::AudioPlayer> 旧的 = 声.播放器;
  声.初始化();
  ASSERT_TRUE(旧的);
  EXPECT_NE(声.播放器.get(), 旧的.get());
  EXPECT_FALSE(旧的->isPlaying());
  EXPECT_EQ(device().playingChannels(), 0u);
}

TEST_F(音效Test, StoredVolumesWinAndMusicAtZeroIsSilentAtOnce) {
  prefs().SetFloat("音乐", 8);
  prefs().SetFloat("音效", 2);
  音效& 声 = 音效::单例();
  声.初始化();
  EXPECT_EQ(声.音乐音量, 8);
  EXPECT_EQ(声.音效音量, 2);

  声.播放背景音乐("游戏配乐/曲一");
  Settle();
  EXPECT_FLOAT_EQ(声.播放器->volume(), 0.8f);
  声.设置音量(0);
  EXPECT_FLOAT_EQ(声.播放器->volume(), 0);
  EXPECT_EQ(prefs().Describe("音乐"), "0");
  声.播放背景音乐("游戏配乐/曲二");  // a new track after the change also plays at 0
  Settle();
  EXPECT_EQ(声.播放器->clip()->path, "游戏配乐/曲二");
  EXPECT_FLOAT_EQ(声.播放器->volume(), 0);

  声.暂停背景音乐();
  EXPECT_FALSE(声.播放器->isPlaying());
  声.播放背景音乐("游戏配乐/曲二");  // cached now: starts at once
  EXPECT_TRUE(声.播放器->isPlaying());
  声.停止背景音乐();
  EXPECT_FALSE(声.播放器->isPlaying());
}

TEST_F(音效Test, ChangingEffectVolumeReachesEverySoundingEffect) {
  音效& 声 = 音效::单例();
  声.初始化();
  for (int i = 0; i < 3; ++i) 声.播放音效("按钮音效/长", true);
  Settle();
  ASSERT_EQ(声.音效列表.size(), 3u);
  for (auto& 播放 : 声.音效列表) EXPECT_FLOAT_EQ(播放->volume(), 0.5f);
  声.改变音效音量(9);
  EXPECT_EQ(prefs().Describe("音效"), "9");
  for (auto& 播放 : 声.音效列表) EXPECT_FLOAT_EQ(播放->volume(), 0.9f);
  声.播放音效("按钮音效/短");
  EXPECT_FLOAT_EQ(声.音效列表.back()->volume(), 0.9f);  // cached clip: at once
}

// Two presses in one frame: two players, each removed on the first frame at which it is no
// longer playing, whatever the order in which they finish.
TEST_F(音效Test, EachEffectPlayerGoesOnTheFrameAfterItFinished) {
  音效& 声 = 音效::单例();
  声.初始化();
  struct 记录 {
    engine::Ref<engine::AudioPlayer> 播放;
    int64_t 结束 = 0;  // game time at which the clip has played through
  };
  std::vector<记录> 记录表;
  auto 记下 = [&](double 长度) {
    return [&, 长度](engine::AudioPlayer* 播放) {
      记录表.push_back({播放, eng().timeUs() + static_cast<int64_t>(长度 * 1e6)});
    };
  };
  声.播放音效("按钮音效/长", false, 记下(0.2));
  声.播放音效("按钮音效/短", false, 记下(0.05));
  EXPECT_EQ(声.播放器2->components().size(), 2u);
  for (int 帧 = 0; 帧 < 30; ++帧) {
    eng().Tick();
    for (auto& 项 : 记录表) {
      EXPECT_EQ(static_cast<bool>(项.播放), eng().timeUs() < 项.结束) << "frame " << eng().frame();
    }
  }
  ASSERT_EQ(记录表.size(), 2u);
  EXPECT_TRUE(声.音效列表.empty());
  EXPECT_TRUE(声.播放器2->components().empty());
  EXPECT_EQ(device().openChannels(), 0u);  // the finished players gave their channels back
}

TEST_F(音效Test, StoppedLoopsAndMissingSoundsLeaveNothingBehind) {
  音效& 声 = 音效::单例();
  声.初始化();
  engine::AudioPlayer* 循环的 = nullptr;
  声.播放音效("按钮音效/短", true, [&](engine::AudioPlayer* 播放) { 循环的 = 播放; });
  bool 回调了 = false;
  声.播放音效("按钮音效/没有这个", false, [&](engine::AudioPlayer*) { 回调了 = true; });
  eng().RunSeconds(1);
  ASSERT_NE(循环的, nullptr);
  EXPECT_EQ(声.音效列表.size(), 1u);  // a looping effect stays until stopped
  EXPECT_FALSE(回调了);
  EXPECT_EQ(声.播放器2->components().size(), 1u);
  声.停止音效(循环的);
  eng().Tick();
  EXPECT_TRUE(声.音效列表.empty());
  EXPECT_TRUE(声.播放器2->components().empty());
  声.停止音效(nullptr);

  engine::GameObject::Destroy(声.播放器2.get());  // a destroyed holder is made again
  eng().Tick();
  声.播放音效("按钮音效/短");
  ASSERT_TRUE(声.播放器2);
  EXPECT_EQ(声.音效列表.size(), 1u);
}

}  // namespace
