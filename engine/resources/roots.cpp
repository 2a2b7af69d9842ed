/*
 * Chooses the directories resources are searched in, and their order: an installed tree located
 * from the executable if there is one, otherwise the build and source trees.
 */
#include "engine/resources/roots.h"

#include <system_error>

namespace engine {

std::optional<std::filesystem::path> InstalledResources() {
  std::error_code error;
  // The link gives the program's own path, whatever the working directory; where it cannot be
  // read, nothing counts as installed.
  const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error || executable.empty()) return std::nullopt;
  const auto root = (executable.parent_path() / LINGXU_INSTALLED_RESOURCES).lexically_normal();
  if (!std::filesystem::is_directory(root / "XML", error)) return std::nullopt;
  return root;
}

std::vector<std::filesystem::path> DefaultResourceRoots() {
  if (auto installed = InstalledResources()) return {*installed};
  return {std::filesystem::path(LINGXU_GENERATED_RESOURCES),
          std::filesystem::path(LINGXU_SOURCE_RESOURCES)};
}

std::vector<std::filesystem::path> ResourceRoots(const std::filesystem::path& content) {
  if (content.empty()) return DefaultResourceRoots();
  // The given content comes first, so its files hide those of the same kind and name in the second
  // root.
  if (auto installed = InstalledResources()) return {content, *installed};
  return {content, std::filesystem::path(LINGXU_GENERATED_RESOURCES)};
}

}  // namespace engine
