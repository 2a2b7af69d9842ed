#pragma once
// What an audio backend does: numbered channels, each playing one clip at a volume, once or in
// a loop. Audio players (audio_player.h) own one channel each; the game never talks to a device
// directly.
#include <memory>

namespace engine {

class AudioClip;

class AudioDevice {
 public:
  using Channel = int;

  virtual ~AudioDevice() = default;

  virtual Channel OpenChannel() = 0;
  // Stops the channel and frees it; the number is not reused.
  virtual void CloseChannel(Channel channel) = 0;

  // Starts the clip from its beginning, replacing whatever the channel played.
  virtual void Play(Channel channel, std::shared_ptr<const AudioClip> clip, float volume,
                    bool loop) = 0;
  virtual void Pause(Channel channel) = 0;
  // Continues a paused channel where it was; nothing otherwise.
  virtual void Resume(Channel channel) = 0;
  virtual void Stop(Channel channel) = 0;
  // Volume in [0, 1]; takes effect at once on a sounding channel.
  virtual void SetVolume(Channel channel, float volume) = 0;
  virtual void SetLoop(Channel channel, bool loop) = 0;
  // Playing and not paused: a clip played once stops being played when it reaches its end.
  virtual bool IsPlaying(Channel channel) const = 0;
};

}  // namespace engine
