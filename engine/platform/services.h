#pragma once
// The platform services the game may use, behind one struct. The SDL2 backend and the headless
// backend fill it differently; everything above engine/platform reaches the operating system
// only through these.
#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/platform/app.h"
#include "engine/platform/clock.h"
#include "engine/platform/files.h"
#include "engine/platform/keyboard.h"
#include "engine/platform/log.h"
#include "engine/platform/preferences.h"
#include "engine/platform/random.h"

namespace engine {

class AudioDevice;    // engine/audio
class AdvertService;  // engine/platform/advert_service.h

struct Services {
  std::shared_ptr<Log> log;
  std::shared_ptr<Files> files;
  std::shared_ptr<Preferences> preferences;
  std::shared_ptr<Clock> clock;
  std::shared_ptr<Random> random;
  std::shared_ptr<App> app;
  std::shared_ptr<Keyboard> keyboard;
  std::shared_ptr<AudioDevice> audio;
  std::shared_ptr<AdvertService> adverts;
};

// Services for tests and scripted runs: files and preferences in data_dir, a fixed local clock
// start, the given random seed, an app that records what it was asked to do.
Services MakeHeadlessServices(const std::filesystem::path& data_dir, uint64_t seed);

}  // namespace engine
