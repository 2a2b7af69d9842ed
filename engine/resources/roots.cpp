#include "engine/resources/roots.h"

namespace engine {

std::vector<std::filesystem::path> DefaultResourceRoots() {
  return {std::filesystem::path(LINGXU_GENERATED_RESOURCES),
          std::filesystem::path(LINGXU_SOURCE_RESOURCES)};
}

}  // namespace engine
