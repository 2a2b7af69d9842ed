// The game as it boots: the overlays of the pop-up layer, toasts and adverts answered by the
// scripted service.
#include <gtest/gtest.h>

#include "ads/Ads.h"
#include "core/events/事件.h"
#include "core/events/事件名.h"
#include "tests/support/game_harness.h"

namespace {

class 启动Test : public GameHarness {};

TEST_F(启动Test, BootShowsTheVersionLabelAndTheToastsOnThePopUpLayer) {
  game().Frames(30);
  EXPECT_TRUE(game().Exists("画布/弹层/版本信息"));
  EXPECT_TRUE(game().Exists("画布/弹层/检测报错"));
  事件::单例().触发事件(事件名::弹条, "负重已满");
  game().Frames(1);
  EXPECT_EQ(game().Count("画布/弹层/弹条面板"), 1);
  game().Seconds(2.6);
  EXPECT_EQ(game().Count("画布/弹层/弹条面板"), 0);
}

TEST_F(启动Test, AdvertsAnswerAsTheScriptSays) {
  int rewards = 0;
  Ads::PlayAd([&] { ++rewards; });  // nothing is ready until the script says
  game().Frames(2);
  game().Advert(engine::automation::AdvertAnswer::Close);
  Ads::PlayAd([&] { ++rewards; });
  game().Frames(2);
  EXPECT_EQ(rewards, 0);
  game().Advert(engine::automation::AdvertAnswer::Reward);
  Ads::PlayAd([&] { ++rewards; });
  game().Frames(2);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(game().Preference("广告播放次数"), "1");
}

}  // namespace
