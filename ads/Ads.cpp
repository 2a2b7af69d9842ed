#include "ads/Ads.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <regex>
#include <thread>
#include <vector>

#include "core/events/事件.h"
#include "core/events/事件名.h"
#include "core/单例.h"
#include "core/配置.h"
#include "engine/core/engine.h"
#include "world/saves/偏好.h"

namespace {

// The wrapper's one lock: around `callbacks`, `callBack` and the work handed to the main thread.
std::mutex 锁;
// Log lines and requests that a handler on another thread left for the main thread; under 锁.
std::vector<std::function<void()>> 交给主线程;
std::atomic<std::thread::id> 主线程;

bool 在主线程() {
  return std::this_thread::get_id() == 主线程.load();
}

// Runs work now on the main thread, or hands it to the next frame from any other.
void 在主线程做(std::function<void()> 工作) {
  if (在主线程()) {
    工作();
    return;
  }
  {
    std::lock_guard 守(锁);
    交给主线程.push_back(std::move(工作));
  }
  engine::Engine::WakeFromAnyThread();
}

void 记(std::string 行) {
  在主线程做([行 = std::move(行)] { engine::log().Info(行); });
}

std::string 配置值(const char* 键, const char* 形式) {
  std::string 值 = 配置::值(Ads::配置文件, 键);
  if (!std::regex_match(值, std::regex(形式))) {
    engine::log().Error(std::string(Ads::配置文件) + ": item \"" + 键 +
                        "\" is missing or not of the form " + 形式);
    return {};
  }
  return 值;
}

// The wrapper's shared state lives across engines; a test that ends its engine starts afresh.
void 登记重置() {
  static const bool 已登记 = (单例重置::登记([] {
                                std::lock_guard 守(锁);
                                Ads::callbacks.clear();
                                交给主线程.clear();
                                Ads::canReward = false;
                                Ads::播放中 = false;
                              }),
                              true);
  (void)已登记;
}

}  // namespace

std::string Ads::Callback::RoutineName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && demangled ? demangled.get() : type.name();
}

void Ads::PlayAd(Callback success, Callback, Callback, Callback) {
  if (免广告()) {
    if (success) success();
    return;
  }
  if (IsReady()) {
    instance->showAutoAd(std::move(success));
  } else if (!播放中) {
    提示("无广告提示");
  }
}

void Ads::提示(const char* 键) {
  在主线程做([键] { 事件::单例().触发事件(事件名::弹条, 配置::值(配置文件, 键)); });
}

bool Ads::免广告() {
  return 偏好::免广告();
}

engine::AdvertService* Ads::Service() {
  return engine::Engine::exists() ? engine::Engine::current().services().adverts.get() : nullptr;
}

bool Ads::IsReady() {
  engine::AdvertService* 服务 = Service();
  return instance && 服务 && !instance->placement_.empty() && 服务->IsReady(instance->placement_);
}

void Ads::DoCallback(Callback action) {
  {
    std::lock_guard 守(锁);
    callbacks.push_back(std::move(action));
  }
  engine::Engine::WakeFromAnyThread();
}

void Ads::Awake() {
  登记重置();
  gameObject().DontDestroyOnLoad();
  instance = this;
  主线程 = std::this_thread::get_id();
  InitializeAds();
}

void Ads::InitializeAds() {
  engine::AdvertService* 服务 = Service();
  if (!服务) return;  // a build without a network: no advert is ever ready
  服务->SetDebugLogging(true);
  服务->RequestUserLocation(&GetLocationListener::didGetUserLocation);
  const std::string 应用标识 = 配置值("应用标识", "[a-z][0-9a-f]{13}");
  const std::string 应用密钥 = 配置值("应用密钥", "[0-9a-f]{32}");
  placement_ = 配置值("激励视频广告位", "[a-z][0-9a-f]{13}");
  if (应用标识.empty() || 应用密钥.empty() || placement_.empty()) {
    placement_.clear();
    return;
  }
  服务->Initialize(应用标识, 应用密钥);
  addAutoLoadAdPlacementID();
}

void Ads::addAutoLoadAdPlacementID() {
  engine::RewardedVideoHandlers 处理;
  处理.loaded = [this](const std::string& p) { onAdLoad(p); };
  处理.loadFailed = [this](const std::string& p, const engine::AdvertError& e) {
    onAdLoadFail(p, e);
  };
  处理.videoStarted = [this](const std::string& p, const engine::AdvertInfo& i) {
    onAdVideoStartEvent(p, i);
  };
  处理.videoEnded = [this](const std::string& p, const engine::AdvertInfo& i) {
    onAdVideoEndEvent(p, i);
  };
  处理.playFailed = [this](const std::string& p, const engine::AdvertError& e,
                           const engine::AdvertInfo& i) { onAdVideoPlayFail(p, e, i); };
  处理.clicked = [this](const std::string& p, const engine::AdvertInfo& i) { onAdClick(p, i); };
  处理.rewarded = [this](const std::string& p, const engine::AdvertInfo& i) { onReward(p, i); };
  处理.closed = [this](const std::string& p, const engine::AdvertInfo& i) {
    onAdVideoClosedEvent(p, i);
  };
  Service()->SubscribeRewardedVideo(std::move(处理));
  Service()->AddAutoLoadPlacements({placement_});
}

void Ads::showAutoAd(Callback action) {
  {
    std::lock_guard 守(锁);
    callBack = std::move(action);
    // A reward reported late for an earlier advert (after it closed) belongs to that one, never
    // to this one: without the reset, closing this advert early would pay it.
    canReward = false;
  }
  播放中 = true;
  Service()->Show(placement_);
}

void Ads::Update() {
  std::vector<std::function<void()>> 交来的;
  {
    std::lock_guard 守(锁);
    交来的.swap(交给主线程);
  }
  for (auto& 工作 : 交来的) 工作();

  auto& 存储 = 偏好::存储();
  while (true) {
    Callback 回调;
    {
      std::lock_guard 守(锁);
      if (callbacks.empty()) break;
      回调 = std::move(callbacks.front());
      callbacks.pop_front();
    }
    engine::log().Info("广告回调：" + 回调.name);
    if (回调) 回调();
    存储.SetInt(偏好::广告播放次数, 存储.GetInt(偏好::广告播放次数, 偏好::广告播放次数默认) + 1);
    事件::单例().触发事件(事件名::更新广告播放次数);
  }
  // Work handed over later wakes the frame loop (WakeFromAnyThread); until then nothing to do.
  RestUntil(kRestForever);
}

void Ads::OnDestroy() {
  // Waits for a handler that is running; none runs after this.
  if (engine::AdvertService* 服务 = Service(); 服务 && !placement_.empty()) {
    服务->SubscribeRewardedVideo({});
  }
  if (instance == this) instance = {};
}

void Ads::onAdLoad(const std::string& placement) {
  记("Developer callback onAdLoad :" + placement);
}

void Ads::onAdLoadFail(const std::string& placement, const engine::AdvertError& error) {
  记("Developer callback onAdLoadFail :" + placement + "--erg.code:" + error.code +
     "--msg:" + error.message);
}

void Ads::onAdVideoStartEvent(const std::string&, const engine::AdvertInfo& info) {
  记("Developer onAdVideoStartEvent------->" + engine::AdvertJson(info));
}

void Ads::onAdVideoEndEvent(const std::string&, const engine::AdvertInfo& info) {
  记("Developer onAdVideoEndEvent------->" + engine::AdvertJson(info));
}

void Ads::onAdVideoPlayFail(const std::string&, const engine::AdvertError& error,
                            const engine::AdvertInfo&) {
  记(engine::AdvertJson({{"code", error.code}, {"message", error.message}}));
  // A video that cannot play closes nothing: the press ends here.
  if (播放中.exchange(false)) 提示("播放失败提示");
}

void Ads::onAdClick(const std::string& placement, const engine::AdvertInfo&) {
  记("Developer callback onAdClick :" + placement);
}

void Ads::onReward(const std::string&, const engine::AdvertInfo& info) {
  记("Developer onReward------->" + engine::AdvertJson(info));
  canReward = true;
}

void Ads::onAdVideoClosedEvent(const std::string&, const engine::AdvertInfo& info) {
  记("Developer onAdVideoClosedEvent------->" + engine::AdvertJson(info));
  const bool 在播 = 播放中.exchange(false);
  if (!canReward.exchange(false)) {
    if (在播) 提示("提前关闭提示");  // closed before its reward: nothing is granted
  } else {
    Callback 奖励;
    {
      std::lock_guard 守(锁);
      奖励 = callBack;
    }
    DoCallback(std::move(奖励));
  }
}

void GetLocationListener::didGetUserLocation(int location) {
  记("Developer callback didGetUserLocation(): " + std::to_string(location));
  在主线程做([location] {
    engine::AdvertService* 服务 =
        engine::Engine::exists() ? engine::Engine::current().services().adverts.get() : nullptr;
    if (服务 && location == 服务->EuropeanUnionCode() &&
        服务->ConsentLevel() == engine::AdvertService::Consent::Unknown) {
      服务->ShowConsentDialog();
    }
  });
}
