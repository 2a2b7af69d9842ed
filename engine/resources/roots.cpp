#include "engine/resources/roots.h"

namespace engine {

std::vector<std::filesystem::path> DefaultResourceRoots() {
  return {std::filesystem::path(LINGXU_GENERATED_RESOURCES),
          std::filesystem::path(LINGXU_SOURCE_RESOURCES)};
}

std::vector<std::filesystem::path> ResourceRoots(const std::filesystem::path& content) {
  if (content.empty()) return DefaultResourceRoots();
  return {content, std::filesystem::path(LINGXU_GENERATED_RESOURCES)};
}

}  // namespace engine
