// The desktop stand-in for a mediation network: its events come from its own worker thread, and
// the wrapper still runs every reward once, in order, on the main thread.
#include "engine/platform/desktop_advert_service.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ads/Ads.h"
#include "tests/support/engine_fixture.h"

namespace {

using namespace std::chrono_literals;
using engine::DesktopAdvertService;

// Waits in real time for the worker; generous, it only guards against a hang.
template <class Condition>
bool Eventually(Condition condition) {
  // The condition is tested before the clock, so one that already holds returns at once; otherwise
  // it is tried about every millisecond. The steady clock keeps the limit unaffected by changes to
  // the system time.
  const auto until = std::chrono::steady_clock::now() + 20s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

// The two vectors run in parallel: threads[i] is the thread that reported events[i]. One mutex
// covers both, because the worker adds while the test thread polls.
struct Recorder {
  std::mutex mutex;
  std::vector<std::string> events;
  std::vector<std::thread::id> threads;
  void Add(const std::string& event) {
    std::lock_guard lock(mutex);
    events.push_back(event);
    threads.push_back(std::this_thread::get_id());
  }
  // Takes the mutex itself, and std::mutex is not recursive, so it must not be called by a thread
  // already holding the lock. The tests finish polling first and lock afterwards.
  size_t Count() {
    std::lock_guard lock(mutex);
    return events.size();
  }
};

class DesktopServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::RewardedVideoHandlers handlers;
    handlers.loaded = [this](const std::string&) { recorder_.Add("loaded"); };
    handlers.videoStarted = [this](const std::string&, const engine::AdvertInfo&) {
      recorder_.Add("started");
    };
    handlers.videoEnded = [this](const std::string&, const engine::AdvertInfo&) {
      recorder_.Add("ended");
    };
    handlers.rewarded = [this](const std::string&, const engine::AdvertInfo&) {
      recorder_.Add("rewarded");
    };
    handlers.closed = [this](const std::string&, const engine::AdvertInfo&) {
      recorder_.Add("closed");
    };
    handlers.playFailed = [this](const std::string&, const engine::AdvertError&,
                                 const engine::AdvertInfo&) { recorder_.Add("failed"); };
    // Subscribed before the placement is added, so that the first load is already recorded and
    // heads every event list below.
    service_.SubscribeRewardedVideo(std::move(handlers));
    // Only keeps the break and answers true; nothing runs a countdown. Each test plays the player
    // by calling watched and closed in the order it wants.
    service_.set_presenter([this](DesktopAdvertService::Break shown) {
      break_ = std::move(shown);
      return true;
    });
    service_.AddAutoLoadPlacements({"p"});
    ASSERT_TRUE(Eventually([&] { return service_.IsReady("p"); }));
  }
  // The handlers capture this fixture, so they are replaced by empty ones before its members go.
  void TearDown() override { service_.SubscribeRewardedVideo({}); }

  Recorder recorder_;
  // Declared after recorder_ and so destroyed before it: the recorder outlives the service whose
  // handlers write to it.
  DesktopAdvertService service_{{.load = 1ms, .break_seconds = 3}};
  DesktopAdvertService::Break break_;
};

TEST_F(DesktopServiceTest, WatchedBreakReportsRewardThenCloseFromTheWorker) {
  service_.Show("p");
  EXPECT_FALSE(service_.IsReady("p"));
  EXPECT_EQ(break_.seconds, 3);
  break_.watched();
  break_.closed();
  break_.closed();  // a second close counts for nothing
  // If the second close were reported, the sixth event would be another "closed" instead of
  // "loaded", and the list comparison would fail.
  ASSERT_TRUE(Eventually([&] { return recorder_.Count() >= 6; }));  // ... and the next load
  std::lock_guard lock(recorder_.mutex);
  EXPECT_EQ(recorder_.events, (std::vector<std::string>{"loaded", "started", "rewarded", "ended",
                                                        "closed", "loaded"}));
  for (auto thread : recorder_.threads) EXPECT_EQ(thread, service_.workerThread());
}

TEST_F(DesktopServiceTest, BreakClosedEarlyReportsOnlyTheClose) {
  service_.Show("p");
  break_.closed();
  break_.watched();  // the countdown cannot run out after the close
  ASSERT_TRUE(Eventually([&] { return recorder_.Count() >= 4; }));
  std::lock_guard lock(recorder_.mutex);
  EXPECT_EQ(recorder_.events, (std::vector<std::string>{"loaded", "started", "closed", "loaded"}));
}

TEST_F(DesktopServiceTest, ShowingWithNothingLoadedFailsThePlay) {
  service_.Show("p");
  // The first Show used up the loaded video and its break is never closed, so nothing is ready
  // here. The events are loaded, started, failed, which puts the failure at index 2.
  service_.Show("p");
  ASSERT_TRUE(Eventually([&] { return recorder_.Count() >= 3; }));
  std::lock_guard lock(recorder_.mutex);
  EXPECT_EQ(recorder_.events[2], "failed");
}

class DesktopAdsTest : public EngineFixture {};

TEST_F(DesktopAdsTest, ThousandRewardsFromTheWorkerRunOnceEachOnTheMainThreadInOrder) {
  auto service = std::make_shared<DesktopAdvertService>(DesktopAdvertService::Timing{.load = 0ms});
  // The player watches every break to its end and closes it at once.
  service->set_presenter([](DesktopAdvertService::Break shown) {
    // Both answers are given inside the presenter call, before it has returned true, so this also
    // covers a break that ends while it is still being presented.
    shown.watched();
    shown.closed();
    return true;
  });
  eng().services().adverts = service;
  engine::GameObject::Create("广告")->AddComponent<Ads>();

  constexpr int kAdverts = 1000;
  const auto main_thread = std::this_thread::get_id();
  // Plain variables without a lock: they rely on the very rule under test, that rewards run on the
  // main thread.
  std::vector<int> ran;
  bool off_main_thread = false;
  int requested = 0;
  const auto until = std::chrono::steady_clock::now() + 120s;  // a guard against a hang only
  while (static_cast<int>(ran.size()) < kAdverts && std::chrono::steady_clock::now() < until) {
    if (requested < kAdverts && Ads::IsReady()) {
      // The number is captured by value before requested is raised, so each reward carries its own
      // place in the order, starting from 0.
      Ads::PlayAd([&ran, &off_main_thread, main_thread, i = requested] {
        off_main_thread |= std::this_thread::get_id() != main_thread;
        ran.push_back(i);
      });
      ++requested;
    }
    eng().Tick();
    std::this_thread::yield();  // leave the worker its share of a busy machine
  }

  // A timeout also ends the loop, and shows up here as too few rewards. Checking the size first
  // keeps the indexing below in range; then ran[i] == i rules out loss, repeats and swaps: a
  // repeated reward 5 would put 5 at index 6.
  ASSERT_EQ(ran.size(), static_cast<size_t>(kAdverts));
  for (int i = 0; i < kAdverts; ++i) ASSERT_EQ(ran[i], i);
  EXPECT_FALSE(off_main_thread);
  EXPECT_EQ(eng().services().preferences->GetInt("广告播放次数"), kAdverts);
}

}  // namespace
