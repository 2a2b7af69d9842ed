#pragma once
// The sound output while the real one is still opening: loading the sound library and opening
// the system's output can take longer than the whole start before the first frame, and the game
// does not wait for it. Until the real device is handed over, channels play silently, each
// keeping what it plays; once the opening has finished, the next call (or HandOverIfOpened)
// moves every channel to the real device, where a sound still playing starts again from its
// beginning (a moment late) and a paused one waits paused. An opening that fails leaves the game
// silent.
#include <future>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/audio_device.h"
#include "engine/audio/headless_audio.h"

namespace engine {

class OpeningAudioDevice final : public AudioDevice {
 public:
  struct Opened {
    std::shared_ptr<AudioDevice> device;  // null when there is no sound output
    std::string why;                      // then, the reason, for the log
  };

  OpeningAudioDevice();
  // The real device as it will be opened (on another thread); called once.
  void Open(std::future<Opened> opening);
  // Moves the channels over if the opening has finished: the frame loop calls it every frame, as
  // a game playing only its music may not call the device for a long time.
  void HandOverIfOpened() { Current(); }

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
  // The device to use now: the real one once it has opened (channels handed over on the way).
  AudioDevice& Current() const;
  // The channel of the current device that stands for ours, or 0.
  Channel Mapped(Channel channel) const;
  void HandOver(std::shared_ptr<AudioDevice> real) const;

  mutable std::future<Opened> opening_;
  const std::shared_ptr<HeadlessAudioDevice> silent_;
  mutable std::shared_ptr<AudioDevice> real_;
  // Our channel numbers, the caller's, to those of the device in use.
  mutable std::map<Channel, Channel> channels_;
  Channel next_ = 1;
};

}  // namespace engine
