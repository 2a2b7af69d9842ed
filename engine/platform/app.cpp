/*
 * Supplies the version string and keeps numbered stop listeners for WarnStop to call.
 */
#include "engine/platform/app.h"

namespace engine {

std::string App::Version() const {
  return LINGXU_VERSION;
}

int App::AddStopListener(std::function<void()> listener) {
  stop_listeners_.emplace_back(next_stop_listener_, std::move(listener));
  return next_stop_listener_++;
}

// Ids count upwards and are not reused, so removing an unknown id does nothing.
void App::RemoveStopListener(int id) {
  std::erase_if(stop_listeners_, [id](const auto& entry) { return entry.first == id; });
}

void App::WarnStop() {
  const auto listeners = stop_listeners_;  // a listener may remove itself
  for (const auto& [id, listener] : listeners) listener();
}

}  // namespace engine
