#pragma once
// SDL_mixer, loaded when the sound output opens rather than with the program: with the codecs
// and sound servers it pulls in it took about 9 ms of a start of 20 ms before the window could
// open, and the sound opens after the first frame is shown. Its functions are reached through
// the table here.
#include <SDL_mixer.h>

#include <string>

namespace engine::sdl {

struct MixerCalls {
  decltype(&Mix_OpenAudio) OpenAudio;
  decltype(&Mix_CloseAudio) CloseAudio;
  decltype(&Mix_AllocateChannels) AllocateChannels;
  decltype(&Mix_LoadWAV) LoadWAV;
  decltype(&Mix_FreeChunk) FreeChunk;
  decltype(&Mix_LoadMUS) LoadMUS;
  decltype(&Mix_FreeMusic) FreeMusic;
  decltype(&Mix_PlayChannel) PlayChannel;
  decltype(&Mix_HaltChannel) HaltChannel;
  decltype(&Mix_Pause) Pause;
  decltype(&Mix_Resume) Resume;
  decltype(&Mix_Playing) Playing;
  decltype(&Mix_Paused) Paused;
  decltype(&Mix_Volume) Volume;
  decltype(&Mix_PlayMusic) PlayMusic;
  decltype(&Mix_HaltMusic) HaltMusic;
  decltype(&Mix_PauseMusic) PauseMusic;
  decltype(&Mix_ResumeMusic) ResumeMusic;
  decltype(&Mix_PlayingMusic) PlayingMusic;
  decltype(&Mix_VolumeMusic) VolumeMusic;
};

// Loads the library the first time (from any thread; it stays loaded for the run) and gives its
// functions; null when it cannot be loaded, with the reason in why.
const MixerCalls* LoadMixer(std::string& why);

}  // namespace engine::sdl
