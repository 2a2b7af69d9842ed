#include "engine/automation/driver.h"

namespace engine::automation {

Driver::Driver(GameSpec spec) : spec_(std::move(spec)) {
  if (!spec_.services) spec_.services = MakeHeadlessServices;
  StartGame();
}

Driver::~Driver() { StopGame(); }

void Driver::StartGame() {
  Services services = spec_.services(spec_.data_dir, spec_.seed);
  if (!services.log) services.log = std::make_shared<Log>();
  if (clock_offset_ != 0 && services.clock) services.clock->Advance(clock_offset_);
  // Lines a backend logged while it was made count too.
  for (const auto& message : services.log->messages()) log_lines_.push_back(message.text);
  services.log->Subscribe([this](const LogMessage& message) { log_lines_.push_back(message.text); });
  engine_ = std::make_unique<Engine>(std::move(services));
  for (const auto& root : spec_.resource_roots) engine_->resources().AddRoot(root);
  if (spec_.boot) spec_.boot(*engine_);
}

void Driver::StopGame() {
  if (!engine_) return;
  engine_.reset();
  if (spec_.shutdown) spec_.shutdown();
}

void Driver::Restart() {
  StopGame();
  StartGame();
}

void Driver::Frames(int count) {
  if (count < 0) throw StepFailed("a negative number of frames");
  engine_->RunFrames(count);
}

void Driver::Seconds(double seconds) {
  if (seconds < 0) throw StepFailed("a negative number of seconds");
  engine_->RunSeconds(seconds);
}

void Driver::AdvanceClock(int64_t seconds) {
  if (seconds < 0) throw StepFailed("the clock only moves forward");
  engine_->services().clock->Advance(seconds);
  clock_offset_ += seconds;
}

bool Driver::Exists(const std::string& path) { return Find(path) != nullptr; }

bool Driver::Active(const std::string& path) { return Require(path).activeInHierarchy(); }

int Driver::Count(const std::string& path) {
  int count = 0;
  for (GameObject* child : Require(path).children()) {
    if (child->activeSelf() && !child->destroying()) ++count;
  }
  return count;
}

std::string Driver::Preference(const std::string& key) {
  const auto& preferences = *engine_->services().preferences;
  if (!preferences.HasKey(key)) throw StepFailed("no preference \"" + key + "\"");
  return preferences.Describe(key);
}

bool Driver::Logged(const std::string& fragment) const {
  for (const auto& line : log_lines_) {
    if (line.find(fragment) != std::string::npos) return true;
  }
  return false;
}

std::string Driver::State() { return spec_.hooks.state ? spec_.hooks.state() : "null"; }

std::string Driver::PlayerField(const std::string& field) {
  if (!spec_.hooks.player_field) {
    throw StepFailed("there is no player to read: the game installs no player field reader yet");
  }
  auto value = spec_.hooks.player_field(field);
  if (!value) throw StepFailed("the player has no field \"" + field + "\"");
  return *value;
}

void Driver::Advert(AdvertAnswer answer) {
  if (!spec_.hooks.advert) {
    throw StepFailed("there is no advertising service to answer: the game installs no advert hook yet");
  }
  spec_.hooks.advert(answer);
}

}  // namespace engine::automation
