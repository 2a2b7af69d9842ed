#pragma once
// The rewarded-advert wrapper. Screens call Ads::PlayAd with the reward of their button; the
// reward runs only when the advertising service reports that the video was watched to its
// reward, and always on the main thread: the service's handlers, which may run on any thread,
// only queue it, and the per-frame update takes the queue out and runs it. Everything the
// handlers hand to the main thread (the queue, the reward of the advert being shown, log lines)
// is guarded by one lock. Every reward run is counted in the preference "广告播放次数".
// The player always hears what became of a press: a toast says so when no advert is ready, when
// one could not be played and when one was closed before its reward (texts in 配置/广告).
#include <atomic>
#include <concepts>
#include <deque>
#include <functional>
#include <string>
#include <typeinfo>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/platform/advert_service.h"

class Ads : public engine::Behaviour {
 public:
  // A callback without arguments and the name of its routine, which the log line shows.
  struct Callback {
    std::function<void()> run;
    std::string name;

    Callback() = default;
    Callback(std::nullptr_t) {}  // NOLINT: "no callback", as callers pass for the unused ones
    template <class F>
    requires std::invocable<F&> &&
        (!std::same_as<std::decay_t<F>, Callback>)&&(!std::same_as<std::decay_t<F>, std::nullptr_t>)
            Callback(F f)
        : run(std::move(f)), name(RoutineName(typeid(F))) {}  // NOLINT: implicit
    Callback(std::string routine, std::function<void()> f)
        : run(std::move(f)), name(std::move(routine)) {}

    explicit operator bool() const { return static_cast<bool>(run); }
    void operator()() const { run(); }
    static std::string RoutineName(const std::type_info& type);
  };

  // Configuration file of the service's identifiers.
  static constexpr const char* 配置文件 = "配置/广告";

  // The one wrapper; empty until it is created.
  static inline engine::Ref<Ads> instance;
  // The service reported a reward for the video being shown; consumed when it closes, and
  // cleared when the next advert is shown.
  static inline std::atomic<bool> canReward{false};
  // An advert was asked for and has neither closed nor failed yet: a press meanwhile is silent.
  static inline std::atomic<bool> 播放中{false};
  // Rewards waiting for the main thread, oldest first; under the wrapper's lock.
  static inline std::deque<Callback> callbacks;

  // The reward of the advert being shown; under the wrapper's lock.
  Callback callBack;

  // Shows an advert and runs success once it was watched to its reward, on a later frame; with
  // the ad-free switch on, runs it at once; with no advert ready, runs nothing and toasts why
  // (silently while an advert is on screen). The other three callbacks are not used.
  static void PlayAd(Callback success, Callback error = {}, Callback invalid = {},
                     Callback onClosed = {});
  // Whether the service has a rewarded video loaded for the placement.
  static bool IsReady();
  static void DoCallback(Callback action);
  // The ad-free switch preference equals 1 (its key name is configuration, 偏好.h).
  static bool 免广告();

  void InitializeAds();
  void addAutoLoadAdPlacementID();
  void showAutoAd(Callback action);

  // Service event handlers; any thread.
  void onAdLoad(const std::string& placement);
  void onAdLoadFail(const std::string& placement, const engine::AdvertError& error);
  void onAdVideoStartEvent(const std::string& placement, const engine::AdvertInfo& info);
  void onAdVideoEndEvent(const std::string& placement, const engine::AdvertInfo& info);
  void onAdVideoPlayFail(const std::string& placement, const engine::AdvertError& error,
                         const engine::AdvertInfo& info);
  void onAdClick(const std::string& placement, const engine::AdvertInfo& info);
  void onReward(const std::string& placement, const engine::AdvertInfo& info);
  void onAdVideoClosedEvent(const std::string& placement, const engine::AdvertInfo& info);

  const std::string& placementId() const { return placement_; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  static engine::AdvertService* Service();
  // A toast with the text of key in 配置/广告, raised on the main thread.
  static void 提示(const char* 键);
  std::string placement_;
};

// The service's answer to the region request. It may answer on any thread and after the wrapper
// is gone, so it holds nothing of the wrapper.
struct GetLocationListener {
  static void didGetUserLocation(int location);
};
