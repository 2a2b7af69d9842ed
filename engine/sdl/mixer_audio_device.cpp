/*
 * Plays clips for numbered device channels on top of SDL_mixer's own channels and its single music
 * stream. Play stops what the channel had, then tries Stream for long clips and otherwise decodes
 * the clip and starts it on a free mixer channel. Each channel's State remembers where its sound
 * was started, but that place may since have passed to another channel. The other calls therefore
 * ask Owned first and touch the mixer only when it confirms the claim. Decoded chunks and opened
 * streams stay cached by file path until the destructor.
 */
#include "engine/sdl/mixer_audio_device.h"

#include <SDL.h>

#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/platform/log.h"

namespace engine::sdl {
namespace {
constexpr int kInitialMixerChannels = 32;

int MixerVolume(float volume) {
  // MIX_MAX_VOLUME is 128, so a volume of 0.5 gives 64.
  return int(std::lround(volume * MIX_MAX_VOLUME));
}
}  // namespace

std::shared_ptr<MixerAudioDevice> MixerAudioDevice::Open(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = std::string("no sound output: ") + SDL_GetError();
    return nullptr;
  }
  std::string why;
  const MixerCalls* mix = LoadMixer(why);
  if (!mix) {
    error = "no sound library: " + why;
    // Each failure after the audio subsystem has started gives it back; on success the destructor
    // does.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  if (mix->OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    error = std::string("cannot open the sound output: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  mix->AllocateChannels(kInitialMixerChannels);
  return std::shared_ptr<MixerAudioDevice>(new MixerAudioDevice(*mix));
}

MixerAudioDevice::~MixerAudioDevice() {
  // Everything is halted before its data is freed, and the chunks and music are freed before the
  // mixer closes.
  mix_.HaltChannel(-1);
  mix_.HaltMusic();
  for (auto& [path, chunk] : chunks_) {
    if (chunk) mix_.FreeChunk(chunk);
  }
  for (auto& [path, music] : streams_) {
    if (music) mix_.FreeMusic(music);
  }
  mix_.CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioDevice::Chunk(const AudioClip& clip) {
  const std::string key = clip.file.string();
  if (auto it = chunks_.find(key); it != chunks_.end()) return it->second;
  Mix_Chunk* chunk = mix_.LoadWAV(key.c_str());
  if (!chunk) log().Warning("cannot decode sound " + clip.path + ": " + SDL_GetError());
  chunks_[key] = chunk;  // a clip that does not decode stays silent without retrying
  return chunk;
}

Mix_Music* MixerAudioDevice::Music(const AudioClip& clip) {
  const std::string key = clip.file.string();
  if (auto it = streams_.find(key); it != streams_.end()) return it->second;
  Mix_Music* music = mix_.LoadMUS(key.c_str());
  if (!music) log().Warning("cannot stream sound " + clip.path + ": " + SDL_GetError());
  // Null is stored as well, so a file that cannot be streamed is tried and logged once; Play then
  // falls back to decoding it.
  streams_[key] = music;
  return music;
}

// True means the clip has been dealt with, false that Play should decode it instead.
bool MixerAudioDevice::Stream(Channel channel, State& state, const AudioClip& clip) {
  if (clip.duration < kStreamSeconds) return false;
  // A paused stream still counts as playing and keeps its place; one that has run out does not,
  // and another channel may take over.
  if (stream_owner_ != 0 && stream_owner_ != channel && mix_.PlayingMusic()) return false;
  Mix_Music* music = Music(clip);
  if (!music) return false;
  mix_.VolumeMusic(MixerVolume(state.volume));
  if (mix_.PlayMusic(music, state.loop ? -1 : 0) != 0) {
    log().Warning("cannot play sound " + clip.path + ": " + SDL_GetError());
    // Still true: a stream that opened but would not start is left silent rather than decoded
    // whole. The state's mixer stays -1 from the Stop in Play.
    return true;
  }
  state.mixer = kStream;
  stream_owner_ = channel;
  return true;
}

AudioDevice::Channel MixerAudioDevice::OpenChannel() {
  // Numbers start at 1, which leaves 0 free to mean that nobody owns the stream.
  const Channel channel = next_++;
  channels_[channel] = {};
  return channel;
}

void MixerAudioDevice::CloseChannel(Channel channel) {
  // Must come before the erase, because Stop finds the sound through the channel's state.
  Stop(channel);
  channels_.erase(channel);
}

// A finished sound leaves its number in the state. If channel 1 played on mixer channel 5, ended,
// and channel 2 was then given 5, owners_[5] is 2; the answer for channel 1 is -1, and stopping it
// leaves channel 2 sounding.
int MixerAudioDevice::Owned(Channel channel, const State& state) const {
  if (state.mixer == kStream) return stream_owner_ == channel ? kStream : -1;
  if (state.mixer < 0) return -1;
  const auto owner = owners_.find(state.mixer);
  if (owner == owners_.end() || owner->second != channel) return -1;
  return state.mixer;
}

int MixerAudioDevice::FreeMixerChannel() {
  // An argument of -1 changes nothing and only reports how many channels there are.
  const int count = mix_.AllocateChannels(-1);
  for (int i = 0; i < count; ++i) {
    if (!mix_.Playing(i) && !mix_.Paused(i)) return i;
  }
  mix_.AllocateChannels(count * 2);  // every channel sounds: make room rather than cut one off
  // The old count is the first new index: with 32 channels busy there are now 64, and number 32 is
  // free.
  return count;
}

void MixerAudioDevice::Play(Channel channel, std::shared_ptr<const AudioClip> clip, float volume,
                            bool loop) {
  auto it = channels_.find(channel);
  if (it == channels_.end() || !clip) return;
  State& state = it->second;
  // Frees the channel's own stream or mixer channel for reuse below and clears a pause left from
  // the last sound.
  Stop(channel);
  state.volume = volume;
  state.loop = loop;
  if (Stream(channel, state, *clip)) return;
  Mix_Chunk* chunk = Chunk(*clip);
  if (!chunk) return;
  const int mixer = FreeMixerChannel();
  mix_.Volume(mixer, MixerVolume(volume));
  if (mix_.PlayChannel(mixer, chunk, loop ? -1 : 0) < 0) {
    log().Warning("cannot play sound " + clip->path + ": " + SDL_GetError());
    return;
  }
  state.mixer = mixer;
  // Overwrites the previous owner, which ends any claim an earlier, finished sound had on this
  // mixer channel.
  owners_[mixer] = channel;
}

void MixerAudioDevice::Pause(Channel channel) {
  if (auto it = channels_.find(channel); it != channels_.end()) {
    if (const int mixer = Owned(channel, it->second); mixer == kStream) {
      mix_.PauseMusic();
      it->second.paused = true;
    } else if (mixer >= 0) {
      mix_.Pause(mixer);
      it->second.paused = true;
    }
  }
}

void MixerAudioDevice::Resume(Channel channel) {
  if (auto it = channels_.find(channel); it != channels_.end()) {
    if (const int mixer = Owned(channel, it->second); mixer == kStream) {
      mix_.ResumeMusic();
      it->second.paused = false;
    } else if (mixer >= 0) {
      mix_.Resume(mixer);
      it->second.paused = false;
    }
  }
}

void MixerAudioDevice::Stop(Channel channel) {
  auto it = channels_.find(channel);
  if (it == channels_.end()) return;
  if (const int mixer = Owned(channel, it->second); mixer == kStream) {
    mix_.HaltMusic();
    stream_owner_ = 0;
  } else if (mixer >= 0) {
    mix_.HaltChannel(mixer);
    owners_.erase(mixer);
  }
  it->second.mixer = -1;
  it->second.paused = false;
}

void MixerAudioDevice::SetVolume(Channel channel, float volume) {
  auto it = channels_.find(channel);
  if (it == channels_.end()) return;
  it->second.volume = volume;
  if (const int mixer = Owned(channel, it->second); mixer == kStream) {
    mix_.VolumeMusic(MixerVolume(volume));
  } else if (mixer >= 0) {
    mix_.Volume(mixer, MixerVolume(volume));
  }
}

void MixerAudioDevice::SetLoop(Channel channel, bool loop) {
  // SDL_mixer fixes the loop count when a sound starts; the flag applies from the next play.
  if (auto it = channels_.find(channel); it != channels_.end()) it->second.loop = loop;
}

bool MixerAudioDevice::IsPlaying(Channel channel) const {
  auto it = channels_.find(channel);
  if (it == channels_.end()) return false;
  const int mixer = Owned(channel, it->second);
  // SDL_mixer reports paused music as playing, so the flag decides that a paused sound is not.
  if (mixer == kStream) return !it->second.paused && mix_.PlayingMusic();
  return mixer >= 0 && !it->second.paused && mix_.Playing(mixer);
}

}  // namespace engine::sdl
