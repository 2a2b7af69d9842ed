/*
 * Checks where a clip's length comes from and how a player component spends it. The tests write
 * small sound files under a temporary resource root, load them by path without the extension, and
 * compare the duration or play the clip. Playback goes to the headless audio device, whose sounds
 * run in game time, so a test steps frames and then asks whether the player still sounds.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>

#include "engine/audio/audio_player.h"
#include "engine/audio/headless_audio.h"
#include "engine/core/engine.h"
#include "tests/support/fixture_files.h"

namespace {

// A headless engine whose only resource root is a fresh temporary folder.
class AudioTest : public ::testing::Test {
 protected:
  // The random folder name keeps runs that overlap from sharing files. The engine has to exist
  // before the resource root can be added to it.
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("lingxu-audio-" + std::to_string(std::random_device{}()));
    root_ = dir_ / "resources";
    std::filesystem::create_directories(root_);
    auto services = engine::MakeHeadlessServices(dir_, 1);
    services.log->set_echo(false);
    engine_ = std::make_unique<engine::Engine>(std::move(services));
    eng().resources().AddRoot(root_);
  }
  // The engine goes before the folder it was built on. The error_code overload keeps a failed
  // removal from throwing out of the teardown.
  void TearDown() override {
    engine_.reset();
    std::error_code error;
    std::filesystem::remove_all(dir_, error);
  }
  engine::Engine& eng() { return *engine_; }
  engine::HeadlessAudioDevice& device() {
    // The cast holds because SetUp built the engine from headless services.
    return static_cast<engine::HeadlessAudioDevice&>(*eng().services().audio);
  }
  std::filesystem::path dir_, root_;
  std::unique_ptr<engine::Engine> engine_;
};

TEST_F(AudioTest, ClipDurationComesFromTheFileHeader) {
  fixture_files::WriteWav(root_ / "声音/短.wav", 0.25);
  fixture_files::WriteText(root_ / "声音/坏.wav", "not a wave file");
  fixture_files::WriteText(root_ / "声音/曲.ogg", "OggS but nothing a reader understands");

  auto clip = eng().resources().Load<engine::AudioClip>("声音/短");
  ASSERT_TRUE(clip);
  EXPECT_DOUBLE_EQ(clip->duration, 0.25);
  EXPECT_EQ(clip->path, "声音/短");
  // A file that exists but cannot be measured still loads, with the fallback length. Only the
  // missing path below gives no clip.
  EXPECT_DOUBLE_EQ(eng().resources().Load<engine::AudioClip>("声音/坏")->duration,
                   engine::kFallbackClipSeconds);
  EXPECT_DOUBLE_EQ(eng().resources().Load<engine::AudioClip>("声音/曲")->duration,
                   engine::kFallbackClipSeconds);
  EXPECT_FALSE(eng().resources().Load<engine::AudioClip>("声音/无"));
}

TEST_F(AudioTest, OggDurationFromTheLastGranulePosition) {
  // An identification header at 44100 Hz and a last page whose granule position is 88200.
  std::string bytes = "OggS";
  // With the four letters before it this makes 28 bytes: Ogg's 27-byte page header and a one-entry
  // segment table.
  bytes.append(24, '\0');
  bytes += std::string("\x01vorbis", 7);
  bytes.append(4, '\0');                    // version
  bytes.push_back(1);                       // channels
  // Little-endian 0x0000AC44 is 44100. The explicit length keeps the NUL bytes, at which a plain C
  // string would end.
  bytes += std::string("\x44\xac\0\0", 4);  // 44100
  bytes.append(8, '\0');
  bytes += "OggS";
  bytes.push_back(0);
  // Header type 4 marks the last page of an Ogg stream.
  bytes.push_back(4);
  // Little-endian 0x00015888 is 88200 samples, and 88200 / 44100 gives the 2.0 seconds expected
  // below.
  bytes += std::string("\x88\x58\x01\0\0\0\0\0", 8);  // 88200
  bytes.append(16, '\0');
  fixture_files::WriteText(root_ / "曲.ogg", bytes);
  EXPECT_DOUBLE_EQ(eng().resources().Load<engine::AudioClip>("曲")->duration, 2.0);
}

TEST_F(AudioTest, PlayerSoundsForTheClipsDurationInGameTime) {
  // The sound lasts 0.1 s, whatever its file name says.
  fixture_files::WriteWav(root_ / "一秒.wav", 0.1);
  auto* object = engine::GameObject::Create("播放");
  auto* player = object->AddComponent<engine::AudioPlayer>();
  EXPECT_FALSE(player->isPlaying());
  player->Play();  // no clip: nothing
  EXPECT_FALSE(player->isPlaying());

  player->set_clip(eng().resources().Load<engine::AudioClip>("一秒"));
  // Volume is clamped: 3 reads back as 1.
  player->set_volume(3);
  EXPECT_FLOAT_EQ(player->volume(), 1);
  player->Play();
  EXPECT_TRUE(player->isPlaying());
  eng().RunFrames(3);  // 0.05 s
  player->Pause();
  EXPECT_FALSE(player->isPlaying());
  eng().RunFrames(30);  // a paused span does not count
  player->UnPause();
  EXPECT_TRUE(player->isPlaying());
  // Three frames before the pause and two after it make 5 × 16667 = 83335 us, still short of
  // 100000.
  eng().RunFrames(2);
  EXPECT_TRUE(player->isPlaying());
  eng().RunFrames(1);  // 6 frames of 16667 us: past 0.1 s
  EXPECT_FALSE(player->isPlaying());

  player->set_loop(true);
  player->Play();
  // Sixty frames are about a second, ten times the clip, so only looping can keep it sounding.
  eng().RunFrames(60);
  EXPECT_TRUE(player->isPlaying());
  player->Stop();
  EXPECT_FALSE(player->isPlaying());

  // Stop ends the sound but keeps the channel, which is given back once the object is destroyed.
  EXPECT_EQ(device().openChannels(), 1u);
  engine::GameObject::Destroy(object);
  eng().Tick();
  EXPECT_EQ(device().openChannels(), 0u);
}

}  // namespace
