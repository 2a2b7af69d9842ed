#include "app/game/game_setup.h"

#include <memory>

#include "app/game/boot.h"
#include "app/game/玩家状态.h"
#include "core/单例.h"
#include "engine/platform/scripted_advert_service.h"
#include "engine/resources/roots.h"

namespace {

namespace automation = engine::automation;

// Headless runs answer every advert as the script says ("advert reward|close|unready"); until it
// says, no advert is ready.
engine::Services HeadlessServices(const std::filesystem::path& data_dir, uint64_t seed) {
  engine::Services services = engine::MakeHeadlessServices(data_dir, seed);
  services.adverts = std::make_shared<engine::ScriptedAdvertService>();
  return services;
}

void AnswerAdverts(automation::AdvertAnswer answer) {
  auto* service = dynamic_cast<engine::ScriptedAdvertService*>(
      engine::Engine::current().services().adverts.get());
  if (!service) throw automation::StepFailed("this run has no scripted advertising service");
  using Answer = engine::ScriptedAdvertService::Answer;
  switch (answer) {
    case automation::AdvertAnswer::Reward:
      service->set_answer(Answer::Reward);
      break;
    case automation::AdvertAnswer::Close:
      service->set_answer(Answer::Close);
      break;
    case automation::AdvertAnswer::Unready:
      service->set_answer(Answer::Unready);
      break;
  }
}

}  // namespace

automation::GameSetup MakeGameSetup(const std::filesystem::path& data_dir, uint64_t seed,
                                    const std::filesystem::path& resources) {
  automation::GameSetup setup;
  setup.data_dir = data_dir;
  setup.seed = seed;
  setup.services = HeadlessServices;
  setup.resource_roots = engine::ResourceRoots(resources);
  setup.boot = BootGame;
  setup.shutdown = 单例重置::全部;
  setup.hooks.advert = AnswerAdverts;
  setup.hooks.state = 玩家状态::状态;
  setup.hooks.player_field = 玩家状态::字段;
  // "shoot NAME": a picture of the screen as it stands, in screenshot runs (which replace this);
  // elsewhere the step does nothing, so that a tour of the screens also runs as a scenario.
  setup.hooks.steps["shoot"] = [](automation::Driver&, const std::string&) {};
  return setup;
}
