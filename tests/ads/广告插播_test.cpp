// The desktop build's advert break over the real wrapper: watched to the end it grants the
// reward once the player closes it; closed early it grants nothing.
#include "ads/广告插播.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "ads/Ads.h"
#include "ads/广告脚本.h"
#include "core/ui/UI.h"
#include "core/核心脚本.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "tests/support/engine_fixture.h"

namespace {

using namespace std::chrono_literals;

class 广告插播Test : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    登记核心脚本();
    登记广告脚本();
    UI::单例();
    服务 = std::make_shared<engine::DesktopAdvertService>(
        engine::DesktopAdvertService::Timing{.load = 0ms, .break_seconds = 3});
    广告插播::接管(*服务);
    eng().services().adverts = 服务;
    engine::GameObject::Create("Ads")->AddComponent<Ads>();
    ASSERT_TRUE(等到([] { return Ads::IsReady(); }));
  }
  // Runs frames, in real time too, until the worker has done its part.
  template <class Condition>
  bool 等到(Condition 条件) {
    const auto 限 = std::chrono::steady_clock::now() + 20s;
    while (!条件()) {
      if (std::chrono::steady_clock::now() > 限) return false;
      eng().Tick();
      std::this_thread::sleep_for(1ms);
    }
    return true;
  }
  engine::GameObject* 插播() { return UI::单例().层级[4]->FindChild("广告插播"); }
  std::string 倒计时() {
    return 插播()->FindChild("倒计时")->GetComponent<engine::ui::Text>()->text();
  }
  void 关闭插播() { 插播()->FindChild("关闭")->GetComponent<engine::ui::Button>()->Click(); }

  std::shared_ptr<engine::DesktopAdvertService> 服务;
};

TEST_F(广告插播Test, BreakWatchedToTheEndGrantsTheRewardOnceClosed) {
  int 奖励 = 0;
  Ads::PlayAd([&] { ++奖励; });
  ASSERT_NE(插播(), nullptr);
  eng().Tick();
  EXPECT_EQ(倒计时(), "3秒后获得机缘");
  eng().RunSeconds(3);
  EXPECT_EQ(倒计时(), "机缘已得，可关闭");
  EXPECT_EQ(奖励, 0);
  关闭插播();
  ASSERT_TRUE(等到([&] { return 奖励 > 0; }));
  eng().RunFrames(3);
  EXPECT_EQ(奖励, 1);
  EXPECT_EQ(eng().services().preferences->GetInt("广告播放次数"), 1);
  EXPECT_EQ(插播(), nullptr);
}

TEST_F(广告插播Test, BreakClosedEarlyGrantsNothing) {
  int 奖励 = 0;
  Ads::PlayAd([&] { ++奖励; });
  eng().RunSeconds(1);
  关闭插播();
  // The next video loads once the close has been delivered.
  ASSERT_TRUE(等到([] { return Ads::IsReady(); }));
  eng().RunFrames(3);
  EXPECT_EQ(奖励, 0);
  EXPECT_EQ(eng().services().preferences->GetInt("广告播放次数"), 0);
}

}  // namespace
