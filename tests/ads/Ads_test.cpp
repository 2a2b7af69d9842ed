// The advert wrapper over the scripted service: what a reward, an early close, no advert and
// the ad-free switch do to the game, the counter and the log.
#include "ads/Ads.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ads/广告次数显示.h"
#include "core/events/事件.h"
#include "core/events/事件名.h"
#include "engine/platform/scripted_advert_service.h"
#include "engine/ui/text.h"
#include "tests/support/engine_fixture.h"

namespace {

using Answer = engine::ScriptedAdvertService::Answer;

class AdsTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    service_ = std::make_shared<engine::ScriptedAdvertService>();
    eng().services().adverts = service_;
    engine::GameObject::Create("广告")->AddComponent<Ads>();
    事件::单例().添加监听事件(事件名::更新广告播放次数, 监听(this, &AdsTest::计数事件));
    事件::单例().添加监听事件(事件名::弹条, 监听(this, &AdsTest::弹条事件));
  }

  void 计数事件() { ++counter_events_; }
  void 弹条事件(const std::string& 文本) { toasts_.push_back(文本); }
  std::vector<std::string> toasts_;
  int counter() { return eng().services().preferences->GetInt("广告播放次数", 0); }

  std::shared_ptr<engine::ScriptedAdvertService> service_;
  int counter_events_ = 0;
};

TEST_F(AdsTest, CreationInitialisesTheServiceWithTheConfiguredApplication) {
  EXPECT_TRUE(service_->initialized());
  EXPECT_EQ(service_->appId(), "a6f3c9e21d47b0");
  EXPECT_EQ(Ads::instance->placementId(), "b7e4a1c9f03d62");
  EXPECT_TRUE(Ads::instance->gameObject().persistent());
}

TEST_F(AdsTest, WatchedAdvertRunsItsRewardOnceOnTheFrameAfterItClosed) {
  service_->set_answer(Answer::Reward);
  int rewards = 0;
  int64_t reward_frame = -1;
  Ads::PlayAd([&] { ++rewards, reward_frame = eng().frame(); }, nullptr, nullptr, nullptr);
  EXPECT_EQ(rewards, 0);                 // never inside the button press
  Ads::PlayAd([&] { rewards += 100; });  // a second tap while the video is on screen
  EXPECT_EQ(service_->shows(), 1);
  EXPECT_TRUE(toasts_.empty());  // that tap is silent too: the video answers it

  eng().Tick();  // the video closes at the end of this frame
  const int64_t closed_frame = eng().frame();
  for (const char* line : {"Developer onAdVideoStartEvent------->{\"network\":\"scripted\"",
                           "Developer onReward------->{\"network\":\"scripted\"",
                           "Developer onAdVideoClosedEvent------->{\"network\":\"scripted\""}) {
    EXPECT_TRUE(logs().Contains(line)) << line;
  }
  EXPECT_EQ(rewards, 0);

  eng().RunFrames(3);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(reward_frame, closed_frame + 1);
  EXPECT_EQ(counter(), 1);
  EXPECT_EQ(counter_events_, 1);
  EXPECT_TRUE(logs().Contains("广告回调："));
  EXPECT_TRUE(toasts_.empty());
}

// Nothing is granted, and the player is told why once, at the press or when the video closes.
TEST_F(AdsTest, AdvertClosedEarlyNeverReadyOrFailingRunsNothingAndSaysWhy) {
  const struct {
    Answer answer;
    const char* toast;
  } cases[] = {{Answer::Close, "广告未看完，没有获得奖励"},
               {Answer::Unready, "暂时没有可看的广告，请稍后再试"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.toast);
    toasts_.clear();
    service_->set_answer(c.answer);
    int rewards = 0;
    Ads::PlayAd([&] { ++rewards; });
    eng().RunFrames(3);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(counter(), 0);
    EXPECT_EQ(counter_events_, 0);
    EXPECT_EQ(toasts_, std::vector<std::string>{c.toast});
  }
  EXPECT_EQ(service_->shows(), 1);  // the unready service was never asked to show

  // A video that fails to play says so, once, and leaves the next press free to try again.
  toasts_.clear();
  service_->set_answer(Answer::Close);
  Ads::instance->showAutoAd([] {});
  Ads::instance->onAdVideoPlayFail("b7e4a1c9f03d62", {"9", "bad"}, {});
  EXPECT_EQ(toasts_, std::vector<std::string>{"广告没能播放，请稍后再试"});
  EXPECT_FALSE(Ads::播放中);
}

// A close reported on the service's own thread toasts on the main thread, in the next frame.
TEST_F(AdsTest, AnEarlyCloseFromAnotherThreadToastsOnTheMainThread) {
  service_->set_answer(Answer::Close);
  Ads::PlayAd([] {});
  std::thread([] { Ads::instance->onAdVideoClosedEvent("b7e4a1c9f03d62", {}); }).join();
  EXPECT_TRUE(toasts_.empty());
  eng().RunFrames(2);  // the service's own close follows: the press is already answered
  EXPECT_EQ(toasts_, std::vector<std::string>{"广告未看完，没有获得奖励"});
}

TEST_F(AdsTest, RewardAfterAnEarlyCloseIsTheNewAdvertsOwn) {
  std::vector<std::string> ran;
  service_->set_answer(Answer::Close);
  Ads::PlayAd([&] { ran.push_back("first"); });
  eng().RunFrames(2);
  service_->set_answer(Answer::Reward);
  Ads::PlayAd([&] { ran.push_back("second"); });
  eng().RunFrames(2);
  EXPECT_EQ(ran, std::vector<std::string>{"second"});
}

// A reward the service reports after its advert closed early belongs to that advert: the next
// advert, closed early too, pays nothing.
TEST_F(AdsTest, ALateRewardDoesNotPayTheNextAdvertClosedEarly) {
  std::vector<std::string> ran;
  service_->set_answer(Answer::Close);
  Ads::PlayAd([&] { ran.push_back("first"); });
  eng().RunFrames(2);
  Ads::instance->onReward("b7e4a1c9f03d62", {});  // late, for the first advert
  Ads::PlayAd([&] { ran.push_back("second"); });
  eng().RunFrames(3);
  EXPECT_TRUE(ran.empty());
  EXPECT_EQ(counter(), 0);
}

TEST_F(AdsTest, TwoRewardsQueuedBeforeAFrameBothRunInThatFrameInOrder) {
  std::vector<std::pair<std::string, int64_t>> ran;
  Ads::DoCallback({"甲", [&] { ran.emplace_back("甲", eng().frame()); }});
  Ads::DoCallback({"乙", [&] { ran.emplace_back("乙", eng().frame()); }});
  eng().Tick();
  ASSERT_EQ(ran.size(), 2u);
  EXPECT_EQ(ran[0].first, "甲");
  EXPECT_EQ(ran[1].first, "乙");
  EXPECT_EQ(ran[0].second, ran[1].second);
  EXPECT_EQ(counter(), 2);
  EXPECT_EQ(counter_events_, 2);
  EXPECT_TRUE(logs().Contains("广告回调：甲"));
  EXPECT_TRUE(logs().Contains("广告回调：乙"));
}

TEST_F(AdsTest, AdFreeSwitchGrantsAtOnceWithoutCountingOrShowing) {
  eng().services().preferences->SetInt("免广告", 1);
  service_->set_answer(Answer::Reward);
  int rewards = 0;
  Ads::PlayAd([&] { ++rewards; });
  EXPECT_EQ(rewards, 1);
  eng().RunFrames(3);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(counter(), 0);
  EXPECT_EQ(service_->shows(), 0);
}

TEST_F(AdsTest, HandlersLogTheirFixedLines) {
  Ads& ads = *Ads::instance;
  const engine::AdvertInfo info{{"k", "v\""}};
  ads.onAdLoad("p");
  ads.onAdLoadFail("p", {"7", "gone"});
  ads.onAdClick("p", info);
  ads.onAdVideoEndEvent("p", info);
  ads.onAdVideoPlayFail("p", {"9", "bad"}, info);
  for (const char* line :
       {"Developer callback onAdLoad :p",
        "Developer callback onAdLoadFail :p--erg.code:7--msg:gone",
        "Developer callback onAdClick :p", "Developer onAdVideoEndEvent------->{\"k\":\"v\\\"\"}",
        "{\"code\":\"9\",\"message\":\"bad\"}", "Developer callback didGetUserLocation(): 2"}) {
    EXPECT_TRUE(logs().Contains(line)) << line;
  }
}

TEST_F(AdsTest, ConsentDialogOnlyForAUserInTheEuropeanUnionWithUnknownConsent) {
  GetLocationListener::didGetUserLocation(engine::AdvertService::kRegionElsewhere);
  EXPECT_EQ(service_->consentDialogs(), 0);
  GetLocationListener::didGetUserLocation(service_->EuropeanUnionCode());
  EXPECT_EQ(service_->consentDialogs(), 1);
}

TEST_F(AdsTest, CounterLabelShowsTheStoredNumberAndFollowsEveryReward) {
  eng().services().preferences->SetInt("广告播放次数", 41);
  engine::GameObject* 标签 = engine::GameObject::Create("次数");
  auto* 字 = 标签->AddComponent<engine::ui::Text>();
  标签->AddComponent<广告次数显示>();
  eng().Tick();
  EXPECT_EQ(字->text(), "41");
  Ads::DoCallback({"奖励", [] {}});
  eng().Tick();
  EXPECT_EQ(字->text(), "42");
}

}  // namespace
