/*
 * Simulates playback by arithmetic on timestamps: Play stores a start time, and whether a channel
 * sounds is worked out from it only when asked. Nothing runs in between, so a clip that has
 * reached its end stays marked as started until Stop. Resuming and leaving a loop move the start
 * time to keep that answer right. Playback calls on an unknown channel are ignored.
 */
#include "engine/audio/headless_audio.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/core/engine.h"

namespace engine {

HeadlessAudioDevice::HeadlessAudioDevice(std::function<int64_t()> now) : now_(std::move(now)) {}

// With neither an injected clock nor a running engine, time stands still at 0.
int64_t HeadlessAudioDevice::Now() const {
  if (now_) return now_();
  return Engine::exists() ? Engine::current().timeUs() : 0;
}

HeadlessAudioDevice::State* HeadlessAudioDevice::Get(Channel channel) {
  auto it = channels_.find(channel);
  return it == channels_.end() ? nullptr : &it->second;
}

const HeadlessAudioDevice::State* HeadlessAudioDevice::Find(Channel channel) const {
  auto it = channels_.find(channel);
  return it == channels_.end() ? nullptr : &it->second;
}

// Numbers start at 1 and only grow, so 0 never names a channel.
AudioDevice::Channel HeadlessAudioDevice::OpenChannel() {
  channels_[next_] = State{};
  return next_++;
}

void HeadlessAudioDevice::CloseChannel(Channel channel) {
  channels_.erase(channel);
}

void HeadlessAudioDevice::Play(Channel channel, std::shared_ptr<const AudioClip> clip, float volume,
                               bool loop) {
  State* state = Get(channel);
  if (!state) return;
  state->clip = std::move(clip);
  state->volume = std::clamp(volume, 0.0f, 1.0f);
  state->loop = loop;
  // A null clip leaves the channel silent, as if stopped.
  state->started = state->clip != nullptr;
  state->paused = false;
  state->start_us = Now();
}

void HeadlessAudioDevice::Pause(Channel channel) {
  State* state = Get(channel);
  if (!state || !state->started || state->paused) return;
  state->paused = true;
  state->paused_at_us = Now();
}

void HeadlessAudioDevice::Resume(Channel channel) {
  State* state = Get(channel);
  if (!state || !state->paused) return;
  state->paused = false;
  // Started at 0 s, paused at 2 s and resumed at 5 s, the start moves to 3 s, so 2 s count as
  // played.
  state->start_us += Now() - state->paused_at_us;  // the paused span does not count
}

void HeadlessAudioDevice::Stop(Channel channel) {
  if (State* state = Get(channel)) {
    state->started = false;
    state->paused = false;
  }
}

void HeadlessAudioDevice::SetVolume(Channel channel, float volume) {
  if (State* state = Get(channel)) state->volume = std::clamp(volume, 0.0f, 1.0f);
}

void HeadlessAudioDevice::SetLoop(Channel channel, bool loop) {
  State* state = Get(channel);
  if (!state) return;
  if (state->started && !state->paused && state->loop && !loop && state->clip) {
    // Leaving a loop finishes the current pass: keep the position within the clip.
    const auto length = static_cast<int64_t>(std::llround(state->clip->duration * 1e6));
    // A 3 s loop begun at 0 s and left at 7 s is 1 s into its pass: the start becomes 6 s and the
    // clip ends at 9 s. A zero length is skipped, as the remainder would divide by zero.
    if (length > 0) state->start_us = Now() - (Now() - state->start_us) % length;
  }
  state->loop = loop;
}

bool HeadlessAudioDevice::Sounding(const State& state, int64_t now) const {
  if (!state.started || state.paused || !state.clip) return false;
  if (state.loop) return true;
  const auto length = static_cast<int64_t>(std::llround(state.clip->duration * 1e6));
  return now - state.start_us < length;
}

bool HeadlessAudioDevice::IsPlaying(Channel channel) const {
  const State* state = Find(channel);
  return state && Sounding(*state, Now());
}

size_t HeadlessAudioDevice::playingChannels() const {
  // One reading of the clock judges all channels at the same moment.
  const int64_t now = Now();
  return std::count_if(channels_.begin(), channels_.end(),
                       [&](const auto& entry) { return Sounding(entry.second, now); });
}

}  // namespace engine
