/*
 * Opens SDL_mixer by its shared-object name at run time and fills one table with the addresses of
 * its functions. FindAll is handed to LoadOnce as a template argument, and callers get the table
 * or null.
 */
#include "engine/sdl/mixer_library.h"

#include "engine/sdl/run_time_library.h"

namespace engine::sdl {
namespace {

// The && chain stops at the first name not found, leaving later entries unset, so the table is
// complete only on true. A new function needs a MixerCalls field and a lookup here.
bool FindAll(RunTimeLibrary& library, MixerCalls& c) {
  return library.Find("Mix_OpenAudio", c.OpenAudio) &&
         library.Find("Mix_CloseAudio", c.CloseAudio) &&
         library.Find("Mix_AllocateChannels", c.AllocateChannels) &&
         library.Find("Mix_LoadWAV", c.LoadWAV) && library.Find("Mix_FreeChunk", c.FreeChunk) &&
         library.Find("Mix_LoadMUS", c.LoadMUS) && library.Find("Mix_FreeMusic", c.FreeMusic) &&
         library.Find("Mix_PlayChannel", c.PlayChannel) &&
         library.Find("Mix_HaltChannel", c.HaltChannel) && library.Find("Mix_Pause", c.Pause) &&
         library.Find("Mix_Resume", c.Resume) && library.Find("Mix_Playing", c.Playing) &&
         library.Find("Mix_Paused", c.Paused) && library.Find("Mix_Volume", c.Volume) &&
         library.Find("Mix_PlayMusic", c.PlayMusic) && library.Find("Mix_HaltMusic", c.HaltMusic) &&
         library.Find("Mix_PauseMusic", c.PauseMusic) &&
         library.Find("Mix_ResumeMusic", c.ResumeMusic) &&
         library.Find("Mix_PlayingMusic", c.PlayingMusic) &&
         library.Find("Mix_VolumeMusic", c.VolumeMusic);
}

}  // namespace

const MixerCalls* LoadMixer(std::string& why) {
  return LoadOnce<MixerCalls, FindAll>("libSDL2_mixer-2.0.so.0", why);
}

}  // namespace engine::sdl
