#include "engine/platform/keyboard.h"

namespace engine {

void Keyboard::BeginFrame() {
  down_.clear();
  up_.clear();
  for (const Report& report : reported_) {
    if (report.pressed) {
      // A key repeat of a held key is not a new press.
      if (held_.insert(report.key).second) down_.insert(report.key);
    } else if (held_.erase(report.key) > 0) {
      up_.insert(report.key);
    }
  }
  reported_.clear();
}

}  // namespace engine
