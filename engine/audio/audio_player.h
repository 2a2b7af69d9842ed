#pragma once
// The playback unit the game uses: a clip, a volume in [0, 1], a loop flag, play, pause, stop and
// whether it is playing. It plays through the device of the running engine (services().audio);
// with no device it stays silent and never reports playing.
#include <memory>
#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/core/object.h"

namespace engine {

class AudioPlayer : public Component {
 public:
  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  // A new clip stops what was playing.
  void set_clip(std::shared_ptr<AudioClip> clip);
  float volume() const { return volume_; }
  // Clamped to [0, 1]; a sounding clip changes at once.
  void set_volume(float volume);
  bool loop() const { return loop_; }
  void set_loop(bool loop);

  // Plays the clip from its beginning (nothing without a clip).
  void Play();
  void Pause();
  // Continues after Pause.
  void UnPause();
  void Stop();
  bool isPlaying() const;

 protected:
  void OnDestroy() override;

 private:
  AudioDevice* Device() const;
  std::optional<AudioDevice::Channel> channel_;
  std::shared_ptr<AudioDevice> device_;  // the device the channel belongs to
  std::shared_ptr<AudioClip> clip_;
  float volume_ = 1;
  bool loop_ = false;
};

}  // namespace engine
