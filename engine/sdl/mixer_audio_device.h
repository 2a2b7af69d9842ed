#pragma once
// The audio device of the desktop: SDL_mixer, one mixer channel per sounding player. Short
// clips are decoded once and kept for the run, so that the second play of a sound starts at
// once. Long ones (music) are streamed from their file as they play, neither decoded whole on
// the frame thread nor kept decoded; SDL_mixer streams one at a time, so a long clip started
// while another streams is decoded whole instead.
#include <map>
#include <memory>
#include <string>

#include "engine/audio/audio_device.h"
#include "engine/sdl/mixer_library.h"

namespace engine::sdl {

class MixerAudioDevice final : public AudioDevice {
 public:
  // Opens the sound output; null (with the reason in error) when there is none, so that the game
  // can go on silent.
  static std::shared_ptr<MixerAudioDevice> Open(std::string& error);
  ~MixerAudioDevice() override;
  MixerAudioDevice(const MixerAudioDevice&) = delete;
  MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;

  Channel OpenChannel() override;
  void CloseChannel(Channel channel) override;
  void Play(Channel channel, std::shared_ptr<const AudioClip> clip, float volume,
            bool loop) override;
  void Pause(Channel channel) override;
  void Resume(Channel channel) override;
  void Stop(Channel channel) override;
  void SetVolume(Channel channel, float volume) override;
  void SetLoop(Channel channel, bool loop) override;
  bool IsPlaying(Channel channel) const override;

 private:
  explicit MixerAudioDevice(const MixerCalls& mix) : mix_(mix) {}
  struct State {
    int mixer = -1;  // the mixer channel while it sounds for us, or kStream
    float volume = 1;
    bool loop = false;
    // Kept here too: SDL_mixer stores a pause as the tick count it began at, so a pause in the
    // first millisecond after start-up reads as no pause.
    bool paused = false;
  };
  static constexpr int kStream = -2;
  // Clips at least this long are streamed.
  static constexpr double kStreamSeconds = 8;
  Mix_Chunk* Chunk(const AudioClip& clip);
  Mix_Music* Music(const AudioClip& clip);
  bool Stream(Channel channel, State& state, const AudioClip& clip);
  // The mixer channel that still plays for this state, or -1.
  int Owned(Channel channel, const State& state) const;
  int FreeMixerChannel();

  const MixerCalls& mix_;
  std::map<Channel, State> channels_;
  std::map<int, Channel> owners_;  // mixer channel -> the device channel that started it
  std::map<std::string, Mix_Chunk*> chunks_;
  std::map<std::string, Mix_Music*> streams_;
  Channel stream_owner_ = 0;  // the channel the stream plays for, 0 for none
  Channel next_ = 1;
};

}  // namespace engine::sdl
