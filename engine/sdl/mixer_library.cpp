#include "engine/sdl/mixer_library.h"

#include <dlfcn.h>

namespace engine::sdl {
namespace {

// The name the library is installed under (its ABI name, which the packages keep).
constexpr const char* kMixerLibrary = "libSDL2_mixer-2.0.so.0";

struct Loaded {
  MixerCalls calls{};
  bool loaded = false;
  std::string why;
};

template <class Function>
bool Find(void* library, const char* name, Function& into, std::string& why) {
  into = reinterpret_cast<Function>(dlsym(library, name));
  if (!into) why = std::string(name) + " is missing from " + kMixerLibrary;
  return into != nullptr;
}

Loaded Load() {
  Loaded result;
  void* library = dlopen(kMixerLibrary, RTLD_LAZY | RTLD_LOCAL);
  if (!library) {
    result.why = dlerror();
    return result;
  }
  MixerCalls& c = result.calls;
  std::string& why = result.why;
  result.loaded =
      Find(library, "Mix_OpenAudio", c.OpenAudio, why) &&
      Find(library, "Mix_CloseAudio", c.CloseAudio, why) &&
      Find(library, "Mix_AllocateChannels", c.AllocateChannels, why) &&
      Find(library, "Mix_LoadWAV", c.LoadWAV, why) &&
      Find(library, "Mix_FreeChunk", c.FreeChunk, why) &&
      Find(library, "Mix_LoadMUS", c.LoadMUS, why) &&
      Find(library, "Mix_FreeMusic", c.FreeMusic, why) &&
      Find(library, "Mix_PlayChannel", c.PlayChannel, why) &&
      Find(library, "Mix_HaltChannel", c.HaltChannel, why) &&
      Find(library, "Mix_Pause", c.Pause, why) && Find(library, "Mix_Resume", c.Resume, why) &&
      Find(library, "Mix_Playing", c.Playing, why) && Find(library, "Mix_Paused", c.Paused, why) &&
      Find(library, "Mix_Volume", c.Volume, why) &&
      Find(library, "Mix_PlayMusic", c.PlayMusic, why) &&
      Find(library, "Mix_HaltMusic", c.HaltMusic, why) &&
      Find(library, "Mix_PauseMusic", c.PauseMusic, why) &&
      Find(library, "Mix_ResumeMusic", c.ResumeMusic, why) &&
      Find(library, "Mix_PlayingMusic", c.PlayingMusic, why) &&
      Find(library, "Mix_VolumeMusic", c.VolumeMusic, why);
  return result;
}

}  // namespace

const MixerCalls* LoadMixer(std::string& why) {
  static const Loaded loaded = Load();
  if (loaded.loaded) return &loaded.calls;
  why = loaded.why;
  return nullptr;
}

}  // namespace engine::sdl
