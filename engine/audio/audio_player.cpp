/*
 * Opens a device channel on the first Play that finds a clip and a device, and keeps both channel
 * and device until OnDestroy. Volume and loop set before then are stored here and handed over by
 * Play.
 */
#include "engine/audio/audio_player.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace engine {

AudioDevice* AudioPlayer::Device() const {
  if (device_) return device_.get();
  if (!Engine::exists()) return nullptr;
  return Engine::current().services().audio.get();
}

void AudioPlayer::set_clip(std::shared_ptr<AudioClip> clip) {
  // Setting the clip already held must not cut off its sound.
  if (clip == clip_) return;
  Stop();
  clip_ = std::move(clip);
}

void AudioPlayer::set_volume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (channel_ && device_) device_->SetVolume(*channel_, volume_);
}

void AudioPlayer::set_loop(bool loop) {
  loop_ = loop;
  if (channel_ && device_) device_->SetLoop(*channel_, loop_);
}

void AudioPlayer::Play() {
  if (!clip_) return;
  // Without an engine or a device nothing is stored, so a later Play tries again.
  if (!channel_) {
    if (!Engine::exists() || !Engine::current().services().audio) return;
    device_ = Engine::current().services().audio;
    channel_ = device_->OpenChannel();
  }
  device_->Play(*channel_, clip_, volume_, loop_);
}

void AudioPlayer::Pause() {
  if (channel_) device_->Pause(*channel_);
}

void AudioPlayer::UnPause() {
  if (channel_) device_->Resume(*channel_);
}

void AudioPlayer::Stop() {
  if (channel_) device_->Stop(*channel_);
}

bool AudioPlayer::isPlaying() const {
  return channel_ && device_->IsPlaying(*channel_);
}

void AudioPlayer::OnDestroy() {
  // Closing needs the device, so its reference is dropped last.
  if (channel_) device_->CloseChannel(*channel_);
  channel_.reset();
  device_.reset();
}

}  // namespace engine
