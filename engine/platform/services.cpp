#include "engine/platform/services.h"

#include "engine/audio/headless_audio.h"

namespace engine {

Services MakeHeadlessServices(const std::filesystem::path& data_dir, uint64_t seed) {
  Services services;
  services.log = std::make_shared<Log>();
  services.files = std::make_shared<Files>(data_dir);
  services.preferences = std::make_shared<Preferences>(services.files, *services.log);
  // 2026-03-01 09:00 local, a morning: scripts and tests see the same clock every run.
  services.clock = std::make_shared<Clock>(Clock::Compose({2026, 3, 1, 9, 0, 0}));
  services.random = std::make_shared<Random>(seed);
  services.app = std::make_shared<App>();
  services.audio = std::make_shared<HeadlessAudioDevice>();  // plays in game time
  return services;
}

}  // namespace engine
