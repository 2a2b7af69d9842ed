#include "core/widgets/图标移动.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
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

// The builder: the item's picture at its natural size, the quantity when given, and a place under
// the backpack button that keeps the icon where the item appeared on screen.
TEST_F(图标移动Test, TheBuilderPutsTheItemUnderTheBackpackWhereItAppeared) {
  engine::GameObject* 背包 = engine::GameObject::Create("背包", 弹层());
  engine::ui::RectTransform::Of(*背包).set_anchoredPosition({-300, -500});
  engine::GameObject* 出现处 = engine::GameObject::Create("出现处", 弹层());
  engine::ui::RectTransform::Of(*出现处).set_anchoredPosition({100, 200});
  eng().Tick();

  图标移动* 飞 = 图标移动::飞向背包(701, *出现处, *背包, "×2");
  ASSERT_NE(飞, nullptr);
  engine::GameObject& 图标 = 飞->gameObject();
  EXPECT_EQ(图标.parent(), 背包);
  EXPECT_TRUE(飞->开始移动);
  auto& 矩形 = engine::ui::RectTransform::Of(图标);
  EXPECT_EQ(矩形.anchoredPosition(), (engine::ui::Vec2{400, 700}));  // where it appeared
  EXPECT_EQ(矩形.localScale(), (engine::ui::Vec2{1, 1}));
  auto* 图 = 图标.GetComponent<engine::ui::Image>();
  ASSERT_NE(图, nullptr);
  ASSERT_NE(图->sprite(), nullptr);
  EXPECT_EQ(矩形.sizeDelta(), (engine::ui::Vec2{static_cast<float>(图->sprite()->width),
                                                static_cast<float>(图->sprite()->height)}));
  EXPECT_EQ(图标.FindChild("数量文本")->GetComponent<engine::ui::Text>()->text(), "×2");

  // Without a quantity the text stays empty; a builder for a routine of its own does not fly.
  engine::GameObject* 静 = 图标移动::生成(701, *出现处, *背包);
  ASSERT_NE(静, nullptr);
  EXPECT_EQ(静->GetComponent<图标移动>(), nullptr);
  EXPECT_EQ(静->FindChild("数量文本")->GetComponent<engine::ui::Text>()->text(), "");
  EXPECT_EQ(图标移动::生成(701, *出现处, *背包, "", "预制体/没有这个"), nullptr);
}

// A card whose buttons lie across its middle: the icon starts just above them, not over them;
// a card without buttons there starts it at its centre.
TEST_F(图标移动Test, TheIconStartsClearOfTheButtonsWhereTheItemAppeared) {
  engine::GameObject* 背包 = engine::GameObject::Create("背包", 弹层());
  engine::GameObject* 卡 = engine::GameObject::Create("卡", 弹层());
  engine::ui::RectTransform::Of(*卡).set_sizeDelta({320, 440});
  engine::GameObject* 行 = engine::GameObject::Create("按钮列表", 卡);
  engine::ui::RectTransform::Of(*行).set_sizeDelta({300, 100});
  engine::GameObject* 按钮 = engine::GameObject::Create("按钮", 行);
  auto& 按钮框 = engine::ui::RectTransform::Of(*按钮);
  按钮框.set_sizeDelta({140, 80});
  按钮框.set_anchoredPosition({-60, -20});
  按钮->AddComponent<engine::ui::Image>();
  按钮->AddComponent<engine::ui::Button>();
  engine::GameObject* 字 = engine::GameObject::Create("介绍", 卡);  // not a control
  engine::ui::RectTransform::Of(*字).set_sizeDelta({300, 300});
  字->AddComponent<engine::ui::Text>();
  eng().Tick();

  engine::GameObject* 图标 = 图标移动::生成(701, *卡, *背包, "×1");
  ASSERT_NE(图标, nullptr);
  const engine::ui::Rect 框 = engine::ui::RectTransform::Of(*图标).worldBounds();
  const engine::ui::Rect 按 = 按钮框.worldBounds();
  const float 比 = 按.height / 80;
  EXPECT_NEAR(框.y, 按.yMax() + 8 * 比, 0.01f);
  EXPECT_NEAR(框.center().x, engine::ui::RectTransform::Of(*卡).worldCenter().x, 0.01f);

  按钮->SetActive(false);
  engine::GameObject* 中 = 图标移动::生成(701, *卡, *背包, "×1");
  EXPECT_NEAR(engine::ui::RectTransform::Of(*中).worldCenter().y,
              engine::ui::RectTransform::Of(*卡).worldCenter().y, 0.01f);
}

TEST_F(图标移动Test, IconWaitsUntilStarted) {
  engine::GameObject* 图标 = engine::GameObject::Create("图标", 弹层());
  engine::ui::RectTransform::Of(*图标).set_anchoredPosition({10, 0});
  图标->AddComponent<图标移动>();
  eng().RunFrames(5);
  EXPECT_EQ(engine::ui::RectTransform::Of(*图标).anchoredPosition().x, 10.0f);
}

}  // namespace
