#include "engine/platform/app.h"

namespace engine {

std::string App::Version() const {
  return LINGXU_VERSION;
}

}  // namespace engine
