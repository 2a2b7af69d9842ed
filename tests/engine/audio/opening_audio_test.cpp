/*
 * Checks an audio device that can be used before the real output is ready. Until a promised device
 * arrives, channels play silently in game time; then their clips, volumes and states are carried
 * over to it. The tests play the part of the opener by fulfilling the promise when it suits them,
 * with a headless device standing for the real one, or with an error text instead of a device.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/opening_audio_device.h"
#include "engine/core/engine.h"

namespace {

using engine::AudioClip;
using engine::HeadlessAudioDevice;
using engine::OpeningAudioDevice;

// Only the length is filled in, which is enough for silent playback to know when a sound ends.
std::shared_ptr<const AudioClip> Clip(double seconds) {
  auto clip = std::make_shared<AudioClip>();
  clip->duration = seconds;
  return clip;
}

// A headless engine for the game time the silent channels play in, a device still opening and
// the device it will open.
class OpeningAudioTest : public ::testing::Test {
 protected:
  // The device gets its future here, while each test decides when, and with what, the promise is
  // fulfilled.
  OpeningAudioTest() {
    auto services = engine::MakeHeadlessServices(std::filesystem::temp_directory_path(), 1);
    services.log->set_echo(false);
    engine_ = std::make_unique<engine::Engine>(std::move(services));
    device_.Open(opening_.get_future());
  }
  // Tick takes microseconds, so 0.5 becomes a single tick of 500000.
  void Seconds(double seconds) { engine_->Tick(int64_t(seconds * 1e6)); }

  std::unique_ptr<engine::Engine> engine_;
  std::promise<OpeningAudioDevice::Opened> opening_;
  OpeningAudioDevice device_;
  const std::shared_ptr<HeadlessAudioDevice> real_ = std::make_shared<HeadlessAudioDevice>();
};

TEST_F(OpeningAudioTest, ChannelsCarryOnOnTheDeviceOnceItHasOpened) {
  const auto music = Clip(60), click = Clip(0.1), chime = Clip(5);
  // Declarators are initialized from left to right, so the channels open in this order. The real
  // device numbers them 1 to 4 in the same order after the handover.
  const auto looping = device_.OpenChannel(), paused = device_.OpenChannel(),
             finished = device_.OpenChannel(), stopped = device_.OpenChannel();
  device_.Play(looping, music, 0.5f, true);
  device_.Play(paused, chime, 0.8f, false);
  device_.Pause(paused);
  device_.Play(finished, click, 1, false);
  device_.Play(stopped, chime, 0.3f, false);
  device_.Stop(stopped);
  // Half a second outlasts the click of 0.1 s but not the chime of 5 s or the music of 60 s.
  Seconds(0.5);
  EXPECT_TRUE(device_.IsPlaying(looping)) << "plays silently meanwhile";
  EXPECT_FALSE(device_.IsPlaying(finished)) << "a short sound has ended meanwhile";
  EXPECT_EQ(real_->openChannels(), 0u);

  opening_.set_value({real_, ""});
  device_.HandOverIfOpened();  // as the frame loop does, with no call from the game
  // Ended and stopped channels are handed over too, because the game still holds them and may play
  // on them again.
  ASSERT_EQ(real_->openChannels(), 4u);
  EXPECT_TRUE(device_.IsPlaying(looping));
  EXPECT_EQ(real_->playingChannels(), 1u) << "the looping music only";
  const HeadlessAudioDevice::State* music_state = real_->Find(1);
  ASSERT_TRUE(music_state);
  EXPECT_EQ(music_state->clip, music);
  EXPECT_FLOAT_EQ(music_state->volume, 0.5f);
  EXPECT_TRUE(music_state->loop);
  EXPECT_TRUE(real_->Find(2)->paused) << "waits paused";
  EXPECT_FALSE(real_->Find(3)->started) << "an ended sound does not play again";
  EXPECT_FALSE(real_->Find(4)->started);
  EXPECT_FLOAT_EQ(real_->Find(4)->volume, 0.3f);

  device_.Resume(paused);
  EXPECT_TRUE(device_.IsPlaying(paused));
  device_.CloseChannel(looping);
  EXPECT_FALSE(real_->Find(1)) << "closed on the real device";
  const auto later = device_.OpenChannel();
  device_.Play(later, click, 1, false);
  // A channel opened after the handover goes straight to the real device as its fifth.
  EXPECT_TRUE(real_->IsPlaying(5));
  EXPECT_TRUE(device_.IsPlaying(later));
}

TEST_F(OpeningAudioTest, AFailedOpeningLeavesTheGameSilentAndSaysWhy) {
  const auto channel = device_.OpenChannel();
  // HandOverIfOpened is not called in this test: the device calls that follow are enough to bring
  // the reason into the log.
  opening_.set_value({nullptr, "no sound output: no device"});
  device_.Play(channel, Clip(2), 1, false);
  EXPECT_TRUE(device_.IsPlaying(channel));
  Seconds(3);
  EXPECT_FALSE(device_.IsPlaying(channel));
  EXPECT_TRUE(
      engine_->services().log->Contains("no sound output: no device; playing without sound"));
}

// Open is never called and no engine is built here. The clip loops, so it has no end to wait for
// and only Stop silences it.
TEST(OpeningAudio, NeverOpenedStaysSilent) {
  OpeningAudioDevice device;
  const auto channel = device.OpenChannel();
  device.Play(channel, Clip(1), 1, true);
  EXPECT_TRUE(device.IsPlaying(channel));
  device.Stop(channel);
  EXPECT_FALSE(device.IsPlaying(channel));
}

}  // namespace
