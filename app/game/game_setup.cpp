#include "app/game/game_setup.h"

#include "app/game/boot.h"
#include "core/单例.h"
#include "engine/resources/roots.h"

engine::automation::GameSetup MakeGameSetup(const std::filesystem::path& data_dir, uint64_t seed) {
  engine::automation::GameSetup setup;
  setup.data_dir = data_dir;
  setup.seed = seed;
  setup.services = engine::MakeHeadlessServices;
  setup.resource_roots = engine::DefaultResourceRoots();
  setup.boot = BootGame;
  setup.shutdown = 单例重置::全部;
  return setup;
}
