#include "core/widgets/弹条.h"

#include <gtest/gtest.h>

#include "core/events/事件.h"
#include "core/events/事件名.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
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

  // An element on the bottom layer spanning the canvas's width, its top 顶 units below the top of
  // the canvas and 高 units high.
  static engine::GameObject* 横条(const std::string& 名, float 顶, float 高) {
    engine::GameObject* 对象 = engine::GameObject::Create(名, UI::单例().层级[0].get());
    auto& 变换 = engine::ui::RectTransform::Of(*对象);
    变换.set_anchors({0, 1}, {1, 1});
    变换.set_pivot({0.5f, 1});
    变换.set_anchoredPosition({0, -顶});
    变换.set_sizeDelta({0, 高});
    return 对象;
  }
  static engine::ui::Rect 框(engine::GameObject* 对象) {
    return engine::ui::RectTransform::Of(*对象).worldBounds();
  }
  engine::ui::Rect 最新() { return 框(面板对象->child(面板对象->childCount() - 1)); }
  static bool 相交(const engine::ui::Rect& a, const engine::ui::Rect& b) {
    const engine::ui::Rect 交 = a.Intersect(b);
    return 交.width > 0 && 交.height > 0;
  }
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

// A title where the first toast would stand and a button below it: each toast takes the free
// place nearest to where it would stand (the first just above the title, the second above it,
// the third, with no room left above, below the button), none over another.
TEST_F(弹条Test, ToastsStandClearOfTitlesAndControls) {
  engine::GameObject* 标题 = 横条("探索度", 360, 80);
  标题->set_tag("标题");
  标题->AddComponent<engine::ui::Text>()->set_text("青石镇探索度：8%");
  engine::GameObject* 按钮 = 横条("前往", 460, 600);
  按钮->AddComponent<engine::ui::Image>();
  按钮->AddComponent<engine::ui::Button>();
  engine::GameObject* 正文 = 横条("说明", 1100, 100);  // a text, not a title: may be covered
  正文->AddComponent<engine::ui::Text>()->set_text("说明");
  eng().Tick();
  for (const char* 文本 : {"一", "二", "三"}) {
    事件::单例().触发事件(事件名::弹条, 文本);
    EXPECT_FALSE(相交(最新(), 框(标题))) << 文本;
    EXPECT_FALSE(相交(最新(), 框(按钮))) << 文本;
  }
  const float 比 = 框(面板对象).height / 2160;
  EXPECT_GT(框(面板对象->child(0)).y, 框(标题).yMax() - 0.01f);  // just above the title
  EXPECT_LT(框(面板对象->child(0)).yMax(), 框(面板对象).yMax() - 240 * 比);
  EXPECT_GT(框(面板对象->child(1)).y, 框(面板对象->child(0)).yMax());
  EXPECT_LT(框(面板对象->child(2)).yMax(), 框(按钮).y + 0.01f);
  EXPECT_TRUE(相交(框(面板对象->child(2)), 框(正文)));
  for (size_t i = 0; i < 3; ++i) {
    for (size_t j = i + 1; j < 3; ++j) {
      EXPECT_FALSE(相交(框(面板对象->child(i)), 框(面板对象->child(j)))) << i << " " << j;
    }
  }

  // A full-screen panel over them hides them: the next toast takes its usual place.
  engine::GameObject* 背包 = 横条("背包", 0, 2160);
  背包->AddComponent<engine::ui::Image>();
  eng().RunSeconds(3);
  ASSERT_EQ(面板对象->childCount(), 0u);
  事件::单例().触发事件(事件名::弹条, "四");
  EXPECT_NEAR(最新().yMax(), 框(面板对象).yMax() - 360 * 比, 0.01f);
}

// A dialog opened while toasts are shown (its backdrop over the whole screen, its title where the
// toasts stand): on the next frame the toasts move clear of its title and buttons, still stacked
// without overlapping; the ones that covered nothing of the page before stay where they were.
TEST_F(弹条Test, ToastsMoveClearOfADialogOpenedUnderThem) {
  for (const char* 文本 : {"获得一阶妖丹×1", "声望+4"}) 事件::单例().触发事件(事件名::弹条, 文本);
  eng().Tick();
  const engine::ui::Rect 原先 = 框(面板对象->child(0));
  eng().Tick();
  EXPECT_EQ(框(面板对象->child(0)).y, 原先.y);  // nothing to keep clear of: it stays

  engine::GameObject* 背景 = 横条("背景", 0, 2160);
  背景->AddComponent<engine::ui::Image>();
  engine::GameObject* 标题 = 横条("对话标题", 340, 100);
  标题->AddComponent<engine::ui::Text>()->set_text("删除据点");
  engine::GameObject* 按钮 = 横条("删除", 560, 120);
  按钮->AddComponent<engine::ui::Image>();
  按钮->AddComponent<engine::ui::Button>();
  eng().Tick();
  ASSERT_EQ(面板对象->childCount(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_FALSE(相交(框(面板对象->child(i)), 框(标题))) << i;
    EXPECT_FALSE(相交(框(面板对象->child(i)), 框(按钮))) << i;
  }
  EXPECT_FALSE(相交(框(面板对象->child(0)), 框(面板对象->child(1))));
  const engine::ui::Rect 让开后 = 框(面板对象->child(1));
  eng().Tick();
  EXPECT_EQ(框(面板对象->child(1)).y, 让开后.y);  // settled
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
