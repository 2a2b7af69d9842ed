#include "core/widgets/图标移动.h"

#include <gtest/gtest.h>

#include "tests/core/widgets/控件环境.h"

namespace {

class 图标移动Test : public 控件环境 {};

TEST_F(图标移动Test, IconFourHundredUnitsAwayArrivesAfterHalfASecondAndIsThenDestroyed) {
  engine::GameObject* 背包 = engine::GameObject::Create("背包", 弹层());
  engine::GameObject* 图标 = 实例("预制体/移动图标/图标");
  ASSERT_NE(图标, nullptr);
  图标->SetParent(背包, false);
  auto& 矩形 = engine::ui::RectTransform::Of(*图标);
  矩形.set_anchoredPosition({240, -320});  // 400 units from the button
  engine::Ref<engine::GameObject> 还在 = 图标;
  图标->AddComponent<图标移动>()->初始化();

  eng().RunFrames(29);
  ASSERT_TRUE(还在);
  EXPECT_GT(std::hypot(矩形.anchoredPosition().x, 矩形.anchoredPosition().y), 0.0f);
  EXPECT_NEAR(矩形.anchoredPosition().y / 矩形.anchoredPosition().x, -320.0f / 240.0f,
              1e-3f);  // straight
  eng().Tick();        // half a second of frames
  ASSERT_TRUE(还在);
  EXPECT_EQ(矩形.anchoredPosition().x, 0.0f);
  EXPECT_EQ(矩形.anchoredPosition().y, 0.0f);
  eng().Tick();
  EXPECT_FALSE(还在);
}

TEST_F(图标移动Test, IconWaitsUntilStarted) {
  engine::GameObject* 图标 = engine::GameObject::Create("图标", 弹层());
  engine::ui::RectTransform::Of(*图标).set_anchoredPosition({10, 0});
  图标->AddComponent<图标移动>();
  eng().RunFrames(5);
  EXPECT_EQ(engine::ui::RectTransform::Of(*图标).anchoredPosition().x, 10.0f);
}

}  // namespace
