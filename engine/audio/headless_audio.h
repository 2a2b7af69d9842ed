#pragma once
// An audio device that makes no sound: a channel "plays" its clip for the clip's duration in game
// time, so whether a sound is still playing can be tested frame by frame.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "engine/audio/audio_device.h"

namespace engine {

class HeadlessAudioDevice : public AudioDevice {
 public:
  // now gives the current time in microseconds; by default the running engine's game time.
  explicit HeadlessAudioDevice(std::function<int64_t()> now = {});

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

  // What a channel is doing, for tests.
  struct State {
    std::shared_ptr<const AudioClip> clip;
    float volume = 1;
    bool loop = false;
    bool started = false;  // played and not stopped
    bool paused = false;
    int64_t start_us = 0;  // when the current play began, moved on by pauses
    int64_t paused_at_us = 0;
  };
  const State* Find(Channel channel) const;
  size_t openChannels() const { return channels_.size(); }
  // Channels sounding now.
  size_t playingChannels() const;

 private:
  int64_t Now() const;
  State* Get(Channel channel);
  bool Sounding(const State& state, int64_t now) const;

  std::function<int64_t()> now_;
  std::map<Channel, State> channels_;
  Channel next_ = 1;
};

}  // namespace engine
