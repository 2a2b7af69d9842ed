#pragma once
// The advertising-mediation service behind rewarded videos: what the game's advert wrapper calls
// on it and the events it reports back.
//
// Every operation is called on the main thread. Events may arrive on any thread, as a real
// network delivers them from its own threads: a handler must only record what happened and leave
// the game's state to the main thread. After SubscribeRewardedVideo returns, no handler of an
// earlier subscription is running or will run, so a subscriber can unsubscribe (with empty
// handlers) before it goes away.
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

// Callback information of an event, as a string-keyed dictionary.
using AdvertInfo = std::map<std::string, std::string>;

struct AdvertError {
  std::string code;
  std::string message;
};

// The eight rewarded-video events. Any of them may be empty.
struct RewardedVideoHandlers {
  std::function<void(const std::string& placement)> loaded;
  std::function<void(const std::string& placement, const AdvertError& error)> loadFailed;
  std::function<void(const std::string& placement, const AdvertInfo& info)> videoStarted;
  std::function<void(const std::string& placement, const AdvertInfo& info)> videoEnded;
  std::function<void(const std::string& placement, const AdvertError& error,
                     const AdvertInfo& info)>
      playFailed;
  std::function<void(const std::string& placement, const AdvertInfo& info)> clicked;
  std::function<void(const std::string& placement, const AdvertInfo& info)> rewarded;
  std::function<void(const std::string& placement, const AdvertInfo& info)> closed;
};

class AdvertService {
 public:
  // Region codes answered by RequestUserLocation, and consent levels.
  static constexpr int kRegionUnknown = 0;
  static constexpr int kRegionEuropeanUnion = 1;
  static constexpr int kRegionElsewhere = 2;
  enum class Consent { Unknown, Personalised, NonPersonalised };

  virtual ~AdvertService() = default;

  virtual void SetDebugLogging(bool on) = 0;
  // Answers once, with a region code, possibly on another thread.
  virtual void RequestUserLocation(std::function<void(int region)> listener) = 0;
  int EuropeanUnionCode() const { return kRegionEuropeanUnion; }
  virtual Consent ConsentLevel() const = 0;
  virtual void ShowConsentDialog() = 0;

  virtual void Initialize(const std::string& app_id, const std::string& app_key) = 0;

  void SubscribeRewardedVideo(RewardedVideoHandlers handlers);
  // Placements the service keeps a video loaded for, reloading after each show.
  virtual void AddAutoLoadPlacements(const std::vector<std::string>& placements) = 0;
  virtual bool IsReady(const std::string& placement) = 0;
  virtual void Show(const std::string& placement) = 0;

 protected:
  // Delivery routines for implementations: each calls the current handler, if any, holding the
  // delivery lock so that a new subscription waits for a running handler to finish.
  void EmitLoaded(const std::string& placement);
  void EmitLoadFailed(const std::string& placement, const AdvertError& error);
  void EmitVideoStarted(const std::string& placement, const AdvertInfo& info);
  void EmitVideoEnded(const std::string& placement, const AdvertInfo& info);
  void EmitPlayFailed(const std::string& placement, const AdvertError& error,
                      const AdvertInfo& info);
  void EmitClicked(const std::string& placement, const AdvertInfo& info);
  void EmitRewarded(const std::string& placement, const AdvertInfo& info);
  void EmitClosed(const std::string& placement, const AdvertInfo& info);

 private:
  std::recursive_mutex delivery_;
  RewardedVideoHandlers handlers_;
};

// A dictionary written as a JSON object, keys in order, strings escaped.
std::string AdvertJson(const AdvertInfo& info);

}  // namespace engine
