#include "core/ui/UI.h"

#include <gtest/gtest.h>

#include <utility>

#include "engine/templates/script_registry.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/system.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/fixture_files.h"

namespace {

using engine::GameObject;

class 甲面板 : public 面板 {};
class 乙面板 : public 面板 {};

class UITest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::ScriptRegistry::Register<甲面板>("甲面板");
    const auto root = dataDir() / "fixture-resources";
    fixture_files::WriteText(root / "预制体/测试/窗口.xml",
                             "<Element anchoredPosition=\"40,40\" sizeDelta=\"300,300\">"
                             "<Script class=\"甲面板\"/>"
                             "<Element name=\"关闭\"><Image/><Button/></Element></Element>\n");
    eng().resources().AddRoot(root);
  }
  static constexpr const char* 窗口 = "预制体/测试/窗口";
};

TEST_F(UITest, TheCanvasHasItsFiveLayersInOrder) {
  UI& ui = UI::单例();
  ASSERT_TRUE(ui.画布);
  EXPECT_EQ(ui.画布->name(), "画布");
  const std::vector<std::string> 名称{"底层", "中层", "上层", "顶层", "弹层"};
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(ui.层级名称[i], 名称[i]);
    ASSERT_TRUE(ui.层级[i]);
    EXPECT_EQ(ui.层级[i]->name(), 名称[i]);
    EXPECT_EQ(ui.层级[i]->parent(), ui.画布.get());
    EXPECT_EQ(ui.画布->child(i), ui.层级[i].get());
  }
}

TEST_F(UITest, OpenNowPlacesInitialisesAndReturnsThePanel) {
  engine::GameObject* 父级 = UI::单例().层级[2].get();
  std::vector<std::string> 步骤;
  甲面板* 开了 = UI::打开<甲面板>(窗口, 父级, 打开时机::立即(), [&](甲面板& 板) {
    // Placed before it is initialised, and indexed.
    EXPECT_EQ(板.gameObject().parent(), 父级);
    EXPECT_TRUE(板.获取对象("关闭"));
    步骤.push_back("初始化");
  });
  ASSERT_NE(开了, nullptr);
  EXPECT_EQ(步骤, std::vector<std::string>{"初始化"});
  auto& 矩形 = engine::ui::RectTransform::Of(开了->gameObject());
  EXPECT_EQ(矩形.anchoredPosition(), (engine::ui::Vec2{0, 0}));
  EXPECT_EQ(矩形.offsetMin(), (engine::ui::Vec2{0, 0}));
  EXPECT_EQ(矩形.offsetMax(), (engine::ui::Vec2{0, 0}));
  EXPECT_EQ(矩形.localScale(), (engine::ui::Vec2{1, 1}));

  // Nothing opens without the template or without a parent, and the initialiser is not called.
  EXPECT_EQ(UI::打开<甲面板>("预制体/测试/没有", 父级, 打开时机::立即(),
                             [&](甲面板&) { 步骤.push_back("没有"); }),
            nullptr);
  EXPECT_EQ(
      UI::打开<甲面板>(窗口, nullptr, 打开时机::立即(), [&](甲面板&) { 步骤.push_back("无父"); }),
      nullptr);
  // A template without the panel asked for is a content error.
  EXPECT_EQ(UI::打开<乙面板>(窗口, 父级, 打开时机::立即(), [&](乙面板&) { 步骤.push_back("乙"); }),
            nullptr);
  EXPECT_TRUE(logs().Contains("the template \"预制体/测试/窗口\" has no script"));
  eng().Tick();
  EXPECT_EQ(步骤, std::vector<std::string>{"初始化"});
  EXPECT_EQ(父级->childCount(), 1u);  // the instances that did not open are gone
}

TEST_F(UITest, OpenAfterALoadPlacesAndInitialisesWhenTheTemplateArrives) {
  engine::GameObject* 父级 = UI::单例().层级[1].get();
  甲面板* 收到 = nullptr;
  EXPECT_EQ(UI::打开<甲面板>(窗口, 父级, 打开时机::加载后(), [&](甲面板& 板) { 收到 = &板; }),
            nullptr);
  EXPECT_EQ(收到, nullptr);  // not yet
  eng().RunFrames(2);
  ASSERT_NE(收到, nullptr);
  EXPECT_EQ(收到->gameObject().parent(), 父级);

  // A plain object: no panel asked for, the object itself to the initialiser, placed as given.
  engine::GameObject* 对象 = nullptr;
  UI::打开(
      窗口, 父级, 打开时机::加载后(), [&](engine::GameObject& 实例) { 对象 = &实例; },
      放置::留边({50, 660, 50, 360}));
  eng().RunFrames(2);
  ASSERT_NE(对象, nullptr);
  auto& 矩形 = engine::ui::RectTransform::Of(*对象);
  EXPECT_EQ(矩形.offsetMin(), (engine::ui::Vec2{50, 660}));
  EXPECT_EQ(矩形.offsetMax(), (engine::ui::Vec2{-50, -360}));
}

// An open bound to an owner that is gone when the template arrives, or whose parent is gone,
// leaves nothing behind. The opens are made inside a frame, as a click makes them, so the
// template arrives on the next frame, after the owner and the parent were destroyed.
TEST_F(UITest, AnOpenAfterALoadIsDroppedWhenItsOwnerOrParentIsGone) {
  engine::GameObject* 层 = UI::单例().层级[3].get();
  engine::GameObject* 主人 = engine::GameObject::Create("主人");
  engine::GameObject* 父级 = engine::GameObject::Create("父级", 层);
  int 初始化了 = 0;
  bool 开过 = false;
  eng().AddHook(engine::Phase::Input, [&] {
    if (std::exchange(开过, true)) return;
    UI::打开<甲面板>(窗口, 层, 打开时机::加载后(主人), [&](甲面板&) { ++初始化了; });
    UI::打开<甲面板>(窗口, 父级, 打开时机::加载后(), [&](甲面板&) { ++初始化了; });
    engine::GameObject::Destroy(主人);
    engine::GameObject::Destroy(父级);
  });
  eng().RunFrames(3);
  EXPECT_EQ(初始化了, 0);
  EXPECT_EQ(层->childCount(), 0u);
  EXPECT_EQ(engine::GameObject::Find("窗口"), nullptr);

  // The same open with its owner alive goes through.
  engine::GameObject* 在 = engine::GameObject::Create("在");
  UI::打开<甲面板>(窗口, 层, 打开时机::加载后(在), [&](甲面板&) { ++初始化了; });
  eng().RunFrames(2);
  EXPECT_EQ(初始化了, 1);
}

TEST_F(UITest, FillingAParentWithAndWithoutMargins) {
  engine::GameObject* 父级 = UI::单例().层级[0].get();
  engine::GameObject* 对象 = engine::GameObject::Create("对象");
  auto& 矩形 = engine::ui::RectTransform::Of(*对象);
  矩形.set_anchoredPosition({7, 7});
  矩形.set_localScale(2);
  UI::铺满(*对象, *父级, {1, 2, 3, 4});
  EXPECT_EQ(对象->parent(), 父级);
  EXPECT_EQ(矩形.offsetMin(), (engine::ui::Vec2{1, 2}));
  EXPECT_EQ(矩形.offsetMax(), (engine::ui::Vec2{-3, -4}));
  EXPECT_EQ(矩形.localScale(), (engine::ui::Vec2{1, 1}));
  UI::铺满(*对象, *父级);
  EXPECT_EQ(矩形.anchoredPosition(), (engine::ui::Vec2{0, 0}));
  EXPECT_EQ(矩形.offsetMin(), (engine::ui::Vec2{0, 0}));
  EXPECT_EQ(矩形.offsetMax(), (engine::ui::Vec2{0, 0}));
}

}  // namespace
