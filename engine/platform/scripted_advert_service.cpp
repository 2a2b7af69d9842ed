/*
 * Stands in for an advert network by queueing a show and replaying its events later. Show accepts
 * a placement only while IsReady holds, then hooks Deliver to the engine's Layout phase. Deliver
 * empties the queue, which makes the next show possible, and emits the events.
 */
#include "engine/platform/scripted_advert_service.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace engine {

void ScriptedAdvertService::RequestUserLocation(std::function<void(int region)> listener) {
  if (listener) listener(kRegionElsewhere);
}

void ScriptedAdvertService::Initialize(const std::string& app_id, const std::string&) {
  initialized_ = true;
  app_id_ = app_id;
}

void ScriptedAdvertService::AddAutoLoadPlacements(const std::vector<std::string>& placements) {
  for (const auto& placement : placements) {
    if (std::find(placements_.begin(), placements_.end(), placement) == placements_.end()) {
      placements_.push_back(placement);
    }
  }
}

bool ScriptedAdvertService::IsReady(const std::string& placement) {
  // As with a network, the next video is there only once the one on screen has closed.
  return answer_ != Answer::Unready && pending_.empty() &&
         std::find(placements_.begin(), placements_.end(), placement) != placements_.end();
}

void ScriptedAdvertService::Show(const std::string& placement) {
  if (!IsReady(placement)) {
    EmitPlayFailed(placement, {"not-ready", "no video is loaded for this placement"},
                   {{"placement", placement}});
    return;
  }
  ++shows_;
  // The answer is stored with the show, so a later set_answer does not alter this one.
  pending_.push_back({placement, answer_});
  if (Engine::exists() && delivery_hook_ == 0) {
    delivery_hook_ = Engine::current().AddHook(Phase::Layout, [this] { Deliver(); });
  }
}

void ScriptedAdvertService::Deliver() {
  if (delivery_hook_ != 0 && Engine::exists()) Engine::current().RemoveHook(delivery_hook_);
  delivery_hook_ = 0;
  // Queue and hook id are reset before any event goes out, so a listener that calls Show queues a
  // new video with a new hook and leaves the list being walked alone.
  auto shown = std::move(pending_);
  pending_.clear();
  for (const auto& [placement, answer] : shown) {
    const AdvertInfo info{{"placement", placement}, {"network", "scripted"}};
    EmitVideoStarted(placement, info);
    // Close skips both events and goes from started straight to closed.
    if (answer == Answer::Reward) {
      EmitRewarded(placement, info);
      EmitVideoEnded(placement, info);
    }
    EmitClosed(placement, info);
  }
}

}  // namespace engine
