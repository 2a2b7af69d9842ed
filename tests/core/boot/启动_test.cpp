// The boot sequence and the diagnostic overlays.
#include <gtest/gtest.h>

#include "core/boot/分辨率显示.h"
#include "core/boot/初始化游戏.h"
#include "core/boot/检测报错.h"
#include "core/boot/游戏信息.h"
#include "core/音效.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "tests/core/widgets/控件环境.h"

namespace {

class 启动Test : public 控件环境 {
 protected:
  std::string 版本信息文本() {
    engine::GameObject* 对象 = 弹层()->FindChild("版本信息");
    // EXPECT, because ASSERT cannot be used in a function that returns a value. A missing label
    // yields an empty text, so the caller's comparison fails instead of crashing.
    EXPECT_NE(对象, nullptr);
    return 对象 ? 对象->GetComponent<engine::ui::Text>()->text() : "";
  }
};

TEST_F(启动Test, BootComponentRunsTheBootSequence) {
  // Set to something other than 60 first, so that the later check proves the boot changed it.
  eng().set_target_frame_rate(30);
  engine::GameObject::Create("启动")->AddComponent<初始化游戏>();
  auto& 服务 = eng().services();
  EXPECT_EQ(服务.preferences->Find("宽度缩放") != nullptr, true);
  // The fallback of -1 tells a stored 0 from a missing entry.
  EXPECT_EQ(服务.preferences->GetFloat("宽度缩放", -1), 0.0f);  // 1080 / 2160 in whole numbers
  EXPECT_EQ(eng().targetFrameRate(), 60);
  EXPECT_FALSE(服务.app->multiTouch());
  EXPECT_TRUE(音效::单例().播放器);
  engine::GameObject* 标签 = 弹层()->FindChild("版本信息");
  ASSERT_NE(标签, nullptr);
  auto& 矩形 = engine::ui::RectTransform::Of(*标签);
  EXPECT_EQ(矩形.anchorMin(), (engine::ui::Vec2{1, 0}));
  EXPECT_EQ(矩形.pivot(), (engine::ui::Vec2{1, 0}));
  auto* 字 = 标签->GetComponent<engine::ui::Text>();
  EXPECT_TRUE(字->bold());
  EXPECT_EQ(字->fontSize(), 42);
  EXPECT_FALSE(字->raycastTarget());
}

TEST_F(启动Test, FrameRateLabelShowsSixtyAfterHalfASecondAtSixtyFramesPerSecond) {
  方法::单例().显示游戏版本信息();
  // The label is refreshed once half a second has gathered. After 29 frames that is 29/60, about
  // 0.48 s, so it still shows 0; the 30th completes the window and 30 / 0.5 gives 60.
  eng().RunFrames(29);
  EXPECT_EQ(版本信息文本(), "版本v" + eng().services().app->Version() + "　FPS:0");
  eng().Tick();
  EXPECT_EQ(版本信息文本(), "版本v" + eng().services().app->Version() + "　FPS:60");
  // A frame of 0.6 s fills the window by itself: 1 / 0.6 is about 1.67, shown as 2.
  eng().Tick(600'000);  // one frame longer than the window: the rate of that frame alone
  EXPECT_EQ(版本信息文本(), "版本v" + eng().services().app->Version() + "　FPS:2");
}

TEST_F(启动Test, ResolutionLabelStatesScreenAndVersion) {
  engine::GameObject* 对象 = engine::GameObject::Create("分辨率", 弹层());
  // 分辨率显示 writes into the text on its own object, so the test has to supply one.
  auto* 字 = 对象->AddComponent<engine::ui::Text>();
  对象->AddComponent<分辨率显示>();
  eng().Tick();
  EXPECT_EQ(字->text(),
            "分辨率:1080×2160　版本：" + eng().services().app->Version() + "　帧率：300");
}

TEST_F(启动Test, ErrorOverlayCollectsErrorsAndExceptionsOnlyAndFoldsOnTaps) {
  engine::GameObject* 对象 = 实例(检测报错::模板);
  ASSERT_NE(对象, nullptr);
  auto* 报错 = 对象->GetComponent<检测报错>();
  auto* 组 = 对象->GetComponent<engine::ui::CanvasGroup>();
  EXPECT_EQ(组->alpha(), 0);  // nothing to read yet
  EXPECT_FALSE(组->blocksRaycasts());
  logs().Warning("警告");
  EXPECT_EQ(组->alpha(), 0);
  logs().Error("甲");
  logs().Warning("警告");
  logs().Info("信息");
  logs().Error("乙");
  logs().Error("丙");
  // An entry is the message, a line break, the stack trace and two more breaks. These errors carry
  // no trace, hence three breaks in a row, while 丁 has its trace after the first.
  EXPECT_EQ(报错->debug_text->text(), "甲\n\n\n乙\n\n\n丙\n\n\n");  // three entries
  logs().Exception("丁", "at 某处");
  EXPECT_EQ(报错->debug_text->text(), "甲\n\n\n乙\n\n\n丙\n\n\n丁\nat 某处\n\n");
  EXPECT_EQ(组->alpha(), 1);
  EXPECT_TRUE(组->blocksRaycasts());

  auto* 按钮 = 对象->GetComponent<engine::ui::Button>();
  // The first tap unfolds the overlay by setting both offsets to 0, the second restores the folded
  // ones; b1 holds which state it is in.
  按钮->Click();
  EXPECT_TRUE(报错->b1);
  EXPECT_EQ(报错->rt->offsetMin(), (engine::ui::Vec2{0, 0}));
  EXPECT_EQ(报错->rt->offsetMax(), (engine::ui::Vec2{0, 0}));
  按钮->Click();
  EXPECT_FALSE(报错->b1);
  EXPECT_EQ(报错->rt->offsetMin(), (engine::ui::Vec2{0, 2100}));
  EXPECT_EQ(报错->rt->offsetMax(), (engine::ui::Vec2{-910, 0}));
  EXPECT_TRUE(logs().Contains("1"));
}

}  // namespace
