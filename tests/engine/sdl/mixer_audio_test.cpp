// The SDL_mixer device on SDL's dummy audio driver (which consumes sound in real time): a clip
// plays, pauses, resumes and stops on its channel, finishes by itself when played once, and
// keeps going when looped; music-length clips stream, one at a time.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "engine/audio/audio_clip.h"
#include "engine/sdl/mixer_audio_device.h"
#include "tests/support/fixture_files.h"

namespace {

namespace fs = std::filesystem;

// Polls until the condition holds or two seconds have passed.
template <class F>
bool Within(F condition) {
  // Up to 200 checks with 10 ms sleeps between them give the two seconds; a condition that already
  // holds returns without sleeping.
  for (int i = 0; i < 200; ++i) {
    if (condition()) return true;
    SDL_Delay(10);
  }
  // One last check, so that a condition that came true during the final sleep still counts.
  return condition();
}

TEST(MixerAudio, PlaysPausesStopsAndFinishes) {
  // SDL reads this variable when audio is initialised, so it must be set before Open; the 1
  // replaces a value already in the environment.
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  const fs::path dir =
      fs::temp_directory_path() / ("lingxu-mixer-" + std::to_string(std::random_device{}()));
  fixture_files::WriteWav(dir / "short.wav", 0.1);
  // The cast passes a null pointer through, so a failed read is caught by the assertion below.
  auto clip = std::static_pointer_cast<engine::AudioClip>(engine::ReadAudioClip(dir / "short.wav"));
  ASSERT_TRUE(clip);

  std::string why;
  auto device = engine::sdl::MixerAudioDevice::Open(why);
  ASSERT_TRUE(device) << why;
  const auto once = device->OpenChannel(), looped = device->OpenChannel();
  device->Play(once, clip, 0.5f, false);
  device->Play(looped, clip, 0.5f, true);
  EXPECT_TRUE(device->IsPlaying(once));
  device->Pause(once);
  // A paused channel counts as not playing, so false alone does not mean the clip has ended;
  // resuming tells the two apart.
  EXPECT_FALSE(device->IsPlaying(once));
  device->Resume(once);
  EXPECT_TRUE(device->IsPlaying(once));
  EXPECT_TRUE(Within([&] { return !device->IsPlaying(once); })) << "a clip played once ends";
  // Both channels started the same clip together, so once the first has ended, only looping can
  // keep this one going.
  EXPECT_TRUE(device->IsPlaying(looped)) << "a looped clip goes on";
  device->Stop(looped);
  EXPECT_FALSE(device->IsPlaying(looped));
  device->CloseChannel(once);
  EXPECT_FALSE(device->IsPlaying(once));
  device.reset();
  std::error_code error;
  fs::remove_all(dir, error);
}

TEST(MixerAudio, LongClipsStreamOneAtATimeAndAnotherLongOneIsDecodedBesideIt) {
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  const fs::path dir =
      fs::temp_directory_path() / ("lingxu-mixer-" + std::to_string(std::random_device{}()));
  fixture_files::WriteWav(dir / "music.wav", 9);
  fixture_files::WriteWav(dir / "other.wav", 9);
  auto music =
      std::static_pointer_cast<engine::AudioClip>(engine::ReadAudioClip(dir / "music.wav"));
  auto other =
      std::static_pointer_cast<engine::AudioClip>(engine::ReadAudioClip(dir / "other.wav"));
  ASSERT_TRUE(music && other);

  std::string why;
  auto device = engine::sdl::MixerAudioDevice::Open(why);
  ASSERT_TRUE(device) << why;
  const auto first = device->OpenChannel(), second = device->OpenChannel();
  device->Play(first, music, 0.5f, true);
  // SDL_mixer has a single music stream; asking it directly shows which way the clip is played,
  // which IsPlaying cannot tell.
  EXPECT_TRUE(Mix_PlayingMusic()) << "streamed";
  EXPECT_TRUE(device->IsPlaying(first));
  device->Pause(first);
  EXPECT_FALSE(device->IsPlaying(first));
  device->Resume(first);
  // The first channel holds the music stream again, so this clip has to play beside it as an
  // ordinary sound.
  device->Play(second, other, 0.5f, false);
  EXPECT_TRUE(device->IsPlaying(first));
  EXPECT_TRUE(device->IsPlaying(second)) << "decoded whole while the first streams";
  device->Stop(first);
  EXPECT_FALSE(device->IsPlaying(first));
  EXPECT_FALSE(Mix_PlayingMusic());
  // With the music stream silent, this channel's sound cannot be coming from it.
  EXPECT_TRUE(device->IsPlaying(second));
  device->Play(first, music, 0.5f, false);
  EXPECT_TRUE(device->IsPlaying(first)) << "the stream plays again";
  // The device is destroyed with both channels still in use, and before the clips' files are
  // removed.
  device.reset();
  std::error_code error;
  fs::remove_all(dir, error);
}

}  // namespace
