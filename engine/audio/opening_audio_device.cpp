/*
 * Forwards channel calls to the device in use, translating the caller's channel numbers into that
 * device's own. Asking Current() for the device may itself switch from the silent one to the real
 * one, and the switch rewrites the mapping, so a method looks up the mapped number only after that
 * call. The caller's numbers stay valid throughout.
 */
#include "engine/audio/opening_audio_device.h"

#include <chrono>

#include "engine/platform/log.h"

namespace engine {

OpeningAudioDevice::OpeningAudioDevice() : silent_(std::make_shared<HeadlessAudioDevice>()) {}

void OpeningAudioDevice::Open(std::future<Opened> opening) {
  opening_ = std::move(opening);
}

AudioDevice& OpeningAudioDevice::Current() const {
  if (real_) return *real_;
  // The zero wait only polls, so no caller is held up. The future is invalid before Open and again
  // after get(), so a failed opening is logged once and the silent device stays.
  if (opening_.valid() && opening_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    Opened opened = opening_.get();
    if (opened.device) {
      HandOver(std::move(opened.device));
      return *real_;
    }
    log().Warning(opened.why + "; playing without sound");
  }
  return *silent_;
}

void OpeningAudioDevice::HandOver(std::shared_ptr<AudioDevice> real) const {
  for (auto& [ours, silent] : channels_) {
    const Channel channel = real->OpenChannel();
    const HeadlessAudioDevice::State* state = silent_->Find(silent);
    // A paused channel does not count as playing, so it is tested separately. Play followed by
    // Pause leaves it ready for Resume.
    if (state && state->clip && (silent_->IsPlaying(silent) || state->paused)) {
      real->Play(channel, state->clip, state->volume, state->loop);
      if (state->paused) real->Pause(channel);
    } else if (state) {
      // A stopped or finished channel starts nothing but keeps its volume and loop setting.
      real->SetVolume(channel, state->volume);
      real->SetLoop(channel, state->loop);
    }
    // Closing erases the entry that state points to, so it comes after the last use of state.
    silent_->CloseChannel(silent);
    silent = channel;
  }
  real_ = std::move(real);
}

// The silent device numbers its channels from 1, which leaves 0 free to mean none.
OpeningAudioDevice::Channel OpeningAudioDevice::Mapped(Channel channel) const {
  const auto it = channels_.find(channel);
  return it == channels_.end() ? 0 : it->second;
}

AudioDevice::Channel OpeningAudioDevice::OpenChannel() {
  const Channel ours = next_++;
  // The right side of the assignment is evaluated first, so a switch made by Current() does not
  // meet an unfinished entry for the new channel.
  channels_[ours] = Current().OpenChannel();
  return ours;
}

void OpeningAudioDevice::CloseChannel(Channel channel) {
  AudioDevice& device = Current();
  if (const Channel mapped = Mapped(channel)) device.CloseChannel(mapped);
  channels_.erase(channel);
}

void OpeningAudioDevice::Play(Channel channel, std::shared_ptr<const AudioClip> clip, float volume,
                              bool loop) {
  AudioDevice& device = Current();
  if (const Channel mapped = Mapped(channel)) device.Play(mapped, std::move(clip), volume, loop);
}

void OpeningAudioDevice::Pause(Channel channel) {
  AudioDevice& device = Current();
  if (const Channel mapped = Mapped(channel)) device.Pause(mapped);
}

void OpeningAudioDevice::Resume(Channel channel) {
  AudioDevice& device = Current();
  if (const Channel mapped = Mapped(channel)) device.Resume(mapped);
}

void OpeningAudioDevice::Stop(Channel channel) {
  AudioDevice& device = Current();
  if (const Channel mapped = Mapped(channel)) device.Stop(mapped);
}

void OpeningAudioDevice::SetVolume(Channel channel, float volume) {
  AudioDevice& device = Current();
  if (const Channel mapped = Mapped(channel)) device.SetVolume(mapped, volume);
}

void OpeningAudioDevice::SetLoop(Channel channel, bool loop) {
  AudioDevice& device = Current();
  if (const Channel mapped = Mapped(channel)) device.SetLoop(mapped, loop);
}

// Even this query can trigger the switch, which is why the members it changes are mutable.
bool OpeningAudioDevice::IsPlaying(Channel channel) const {
  AudioDevice& device = Current();
  const Channel mapped = Mapped(channel);
  return mapped && device.IsPlaying(mapped);
}

}  // namespace engine
