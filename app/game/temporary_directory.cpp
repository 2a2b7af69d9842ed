/*
 * Draws random names under the system's temporary folder until one is new, up to 100 tries, and
 * removes the directory on destruction.
 */
#include "app/game/temporary_directory.h"

#include <random>
#include <stdexcept>
#include <string>

TemporaryDirectory::TemporaryDirectory() {
  const auto base = std::filesystem::temp_directory_path();
  std::random_device entropy;
  for (int attempt = 0; attempt < 100; ++attempt) {
    auto candidate = base / ("lingxu-" + std::to_string(entropy()));
    // create_directory is false when the name is taken: then another name is drawn.
    if (std::filesystem::create_directory(candidate)) {
      path_ = std::move(candidate);
      return;
    }
  }
  throw std::runtime_error("cannot make a temporary directory in " + base.string());
}

TemporaryDirectory::~TemporaryDirectory() {
  std::error_code error;
  // The error_code overload reports failure without throwing, which a destructor must not do.
  std::filesystem::remove_all(path_, error);
}
