/*
 * Describes a headless game to the automation driver: services from MakeHeadlessServices, the
 * default resource roots, BootGame to start and 单例重置::全部 to shut down.
 */
#include "app/game/game_spec.h"

#include "app/game/boot.h"
#include "core/单例.h"
#include "engine/resources/roots.h"

engine::automation::GameSpec MakeGameSpec(const std::filesystem::path& data_dir, uint64_t seed) {
  engine::automation::GameSpec spec;
  spec.data_dir = data_dir;
  spec.seed = seed;
  spec.services = engine::MakeHeadlessServices;
  spec.resource_roots = engine::DefaultResourceRoots();
  spec.boot = BootGame;
  spec.shutdown = 单例重置::全部;
  return spec;
}
