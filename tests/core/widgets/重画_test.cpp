// Toasts and flying icons as the window's loop sees them: while an icon flies every frame is
// due and changes the picture; a toast that stands still asks for no frame until its time is up;
// once either is gone nothing is due and the picture holds.
#include <gtest/gtest.h>

#include <vector>

#include "core/events/事件.h"
#include "core/events/事件名.h"
#include "core/widgets/图标移动.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/system.h"
#include "tests/core/widgets/控件环境.h"

namespace {

struct 帧记录 {
  int64_t 时间;
  bool 重画;
};

class 重画Test : public 控件环境 {
 protected:
  // Runs frames as the window's loop does, on game time alone: 1/60 s after a frame that drew
  // or when the next frame is due, otherwise straight to the time the engine next needs one (at
  // most a second on), for that much game time.
  std::vector<帧记录> 像窗口一样运行(double 秒) {
    std::vector<帧记录> 帧;
    const int64_t 结束 = eng().timeUs() + static_cast<int64_t>(秒 * 1e6);
    bool 上帧重画 = true;
    while (eng().timeUs() < 结束) {
      const int64_t 到期 = eng().NextFrameDueUs();
      int64_t 间隔 = eng().fixed_frame_us();
      if (!上帧重画 && 到期 > eng().timeUs() + 间隔)
        间隔 = std::min<int64_t>(到期 - eng().timeUs(), 1000000);
      eng().Tick(间隔);
      const engine::ui::DrawList& 画面 = engine::ui::System::current().BuildDrawList();
      上帧重画 = !画面.SamePicture(已画);
      if (上帧重画) 已画 = 画面;
      帧.push_back({eng().timeUs(), 上帧重画});
    }
    return 帧;
  }
  static int 重画次数(const std::vector<帧记录>& 帧) {
    int 次数 = 0;
    for (const auto& 一帧 : 帧) 次数 += 一帧.重画;
    return 次数;
  }
  engine::ui::DrawList 已画;
};

TEST_F(重画Test, FlyingIconDrawsEveryFrameWhileItMovesAndNothingOnceItArrived) {
  像窗口一样运行(0.1);
  engine::GameObject* 背包 = engine::GameObject::Create("背包", 弹层());
  engine::GameObject* 图标 = 实例("预制体/移动图标/图标");
  ASSERT_NE(图标, nullptr);
  图标->SetParent(背包, false);
  engine::ui::RectTransform::Of(*图标).set_anchoredPosition({240, -320});  // half a second away
  engine::Ref<engine::GameObject> 还在 = 图标;
  图标->AddComponent<图标移动>()->初始化();

  const auto 飞行 = 像窗口一样运行(0.55);
  EXPECT_FALSE(还在);
  ASSERT_GE(飞行.size(), 31u);
  for (size_t i = 0; i < 30; ++i) EXPECT_TRUE(飞行[i].重画) << "frame " << i << " of the flight";
  EXPECT_EQ(飞行[1].时间 - 飞行[0].时间, eng().fixed_frame_us()) << "at the display rate";

  const auto 之后 = 像窗口一样运行(5);
  EXPECT_EQ(重画次数(之后), 0);
  EXPECT_LE(之后.size(), 6u) << "the loop sleeps: at most a frame a second";
  EXPECT_EQ(eng().NextFrameDueUs(), engine::Engine::kNothingDue);
}

TEST_F(重画Test, StillToastAsksForNoFrameUntilItsTimeIsUpAndGoesOnTime) {
  engine::GameObject* 面板 = 实例("预制体/弹条面板");
  像窗口一样运行(0.1);
  事件::单例().触发事件(事件名::弹条, "负重已满");
  const int64_t 出现 = eng().timeUs();
  const auto 帧 = 像窗口一样运行(4);
  EXPECT_EQ(面板->childCount(), 0u);
  int64_t 消失 = 0;
  for (const auto& 一帧 : 帧) {
    if (一帧.重画) 消失 = 一帧.时间;
  }
  const double 显示秒 = (消失 - 出现) / 1e6;
  EXPECT_GT(显示秒, 2.5);
  EXPECT_LT(显示秒, 2.6) << "gone on time";
  EXPECT_LE(帧.size(), 12u) << "no frames at the display rate while it stood still";
  EXPECT_LE(重画次数(帧), 3);
}

}  // namespace
