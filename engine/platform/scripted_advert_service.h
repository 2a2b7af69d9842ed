#pragma once
// The advertising service of headless runs: no network, each request answered as the script or
// test said last. Reward watches every shown video to its reward, Close closes it early, and
// Unready (the start) has no video loaded. A shown video reports its events at the end of the
// frame in which it was shown, on the main thread, so the reward runs on the next frame as it
// does with a real network.
#include <atomic>
#include <string>
#include <vector>

#include "engine/platform/advert_service.h"

namespace engine {

class ScriptedAdvertService : public AdvertService {
 public:
  enum class Answer { Reward, Close, Unready };

  void set_answer(Answer answer) { answer_ = answer; }
  Answer answer() const { return answer_; }
  int shows() const { return shows_; }
  bool initialized() const { return initialized_; }
  const std::string& appId() const { return app_id_; }

  void SetDebugLogging(bool on) override { debug_ = on; }
  void RequestUserLocation(std::function<void(int region)> listener) override;
  Consent ConsentLevel() const override { return Consent::Unknown; }
  void ShowConsentDialog() override { ++consent_dialogs_; }
  int consentDialogs() const { return consent_dialogs_; }

  void Initialize(const std::string& app_id, const std::string& app_key) override;
  void AddAutoLoadPlacements(const std::vector<std::string>& placements) override;
  bool IsReady(const std::string& placement) override;
  void Show(const std::string& placement) override;

  // Delivers what the shows of this frame reported. Called at the end of the frame when an
  // engine runs; tests without one call it themselves.
  void Deliver();

 private:
  struct Pending {
    std::string placement;
    Answer answer;
  };
  Answer answer_ = Answer::Unready;
  std::vector<std::string> placements_;
  std::vector<Pending> pending_;
  int delivery_hook_ = 0;
  int shows_ = 0;
  int consent_dialogs_ = 0;
  bool debug_ = false;
  bool initialized_ = false;
  std::string app_id_;
};

}  // namespace engine
