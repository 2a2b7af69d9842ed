#include "core/widgets/弹条.h"

#include <gtest/gtest.h>

#include "core/events/事件.h"
#include "core/events/事件名.h"
#include "engine/ui/text.h"
#include "tests/core/widgets/控件环境.h"

namespace {

class 弹条Test : public 控件环境 {
 protected:
  void SetUp() override {
    控件环境::SetUp();
    面板对象 = 实例("预制体/弹条面板");
    eng().Tick();  // the panel listens from its first frame
  }
  engine::GameObject* 面板对象 = nullptr;
};

TEST_F(弹条Test, ThreeToastsOfOneFrameShowTheirTextsAndVanishTogetherAfterAboutTwoAndAHalfSeconds) {
  for (const char* 文本 : {"负重已满", "甲", "乙"}) 事件::单例().触发事件(事件名::弹条, 文本);
  ASSERT_EQ(面板对象->childCount(), 3u);
  EXPECT_EQ(面板对象->child(0)->FindChild("文本")->GetComponent<engine::ui::Text>()->text(),
            "负重已满");
  EXPECT_EQ(面板对象->child(2)->FindChild("文本")->GetComponent<engine::ui::Text>()->text(), "乙");

  const int64_t 开始 = eng().timeUs();
  while (面板对象->childCount() == 3 && eng().timeUs() - 开始 < 5'000'000) eng().Tick();
  EXPECT_EQ(面板对象->childCount(), 0u);  // all three on the same frame
  const double 秒 = (eng().timeUs() - 开始) / 1e6;
  EXPECT_GT(秒, 2.5);
  EXPECT_LT(秒, 2.6);
}

TEST_F(弹条Test, ToastsStackDownwardsAtTheirOwnSize) {
  事件::单例().触发事件(事件名::弹条, "先");
  事件::单例().触发事件(事件名::弹条, "后");
  eng().Tick();
  auto& 先 = engine::ui::RectTransform::Of(*面板对象->child(0));
  auto& 后 = engine::ui::RectTransform::Of(*面板对象->child(1));
  EXPECT_EQ(先.size(), (engine::ui::Vec2{900, 110}));
  EXPECT_EQ(后.size(), (engine::ui::Vec2{900, 110}));
  EXPECT_FLOAT_EQ(先.worldCenter().x, 后.worldCenter().x);
  EXPECT_GT(先.worldCenter().y, 后.worldCenter().y);
  EXPECT_GT(先.worldBounds().y, 后.worldBounds().yMax());  // no overlap
}

TEST_F(弹条Test, EachToastKeepsItsOwnTime) {
  事件::单例().触发事件(事件名::弹条, "先");
  eng().RunSeconds(1);
  事件::单例().触发事件(事件名::弹条, "后");
  eng().RunSeconds(2);
  ASSERT_EQ(面板对象->childCount(), 1u);
  EXPECT_EQ(面板对象->child(0)->FindChild("文本")->GetComponent<engine::ui::Text>()->text(), "后");
}

}  // namespace
