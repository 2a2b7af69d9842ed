#include "core/ui/UI.h"

#include <gtest/gtest.h>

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
    const auto root = dataDir() / "fixture-resources";
    fixture_files::WriteText(root / "预制体/测试/窗口.xml",
                             "<Element anchoredPosition=\"40,40\" sizeDelta=\"300,300\">"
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

TEST_F(UITest, OpenRegistersOncePlacedOverItsLayer) {
  UI& ui = UI::单例();
  ui.关闭("从没打开");  // nothing to do
  甲面板* 收到 = nullptr;
  ui.打开<甲面板>(窗口, 2, [&](甲面板* 板) {
    收到 = 板;
    EXPECT_TRUE(板->获取对象("关闭"));  // indexed when attached
  });
  EXPECT_EQ(ui.调用<甲面板>(窗口), nullptr);
  eng().RunFrames(2);
  ASSERT_NE(收到, nullptr);
  EXPECT_EQ(ui.调用<甲面板>(窗口), 收到);
  EXPECT_EQ(ui.调用<乙面板>(窗口), nullptr);
  GameObject& 对象 = 收到->gameObject();
  EXPECT_EQ(对象.name(), 窗口);
  EXPECT_EQ(对象.parent(), ui.层级[2].get());
  auto& 矩形 = engine::ui::RectTransform::Of(对象);
  EXPECT_EQ(矩形.anchoredPosition(), (engine::ui::Vec2{0, 0}));
  EXPECT_EQ(矩形.offsetMin(), (engine::ui::Vec2{0, 0}));
  EXPECT_EQ(矩形.offsetMax(), (engine::ui::Vec2{0, 0}));

  // Open again: the registered one at once, neither reloaded nor moved; another type is told
  // there is nothing of its kind.
  矩形.set_anchoredPosition({5, 5});
  甲面板* 再次 = nullptr;
  ui.打开<甲面板>(窗口, 0, [&](甲面板* 板) { 再次 = 板; });
  EXPECT_EQ(再次, 收到);
  int 乙回调 = 0;
  ui.打开<乙面板>(窗口, 0, [&](乙面板* 板) {
    ++乙回调;
    EXPECT_EQ(板, nullptr);
  });
  EXPECT_EQ(乙回调, 1);
  eng().RunFrames(2);
  EXPECT_EQ(乙回调, 1);
  EXPECT_EQ(对象.parent(), ui.层级[2].get());
  EXPECT_EQ(矩形.anchoredPosition(), (engine::ui::Vec2{5, 5}));

  engine::Ref<GameObject> 还在 = &对象;
  ui.关闭(窗口);
  EXPECT_EQ(ui.调用<甲面板>(窗口), nullptr);
  eng().Tick();
  EXPECT_FALSE(还在);
}

TEST_F(UITest, ASecondOpenWhileLoadingStaysUnregisteredAndCloseAllEmptiesTheRegistry) {
  UI& ui = UI::单例();
  std::vector<甲面板*> 收到;
  ui.打开<甲面板>(窗口, 1, [&](甲面板* 板) { 收到.push_back(板); });
  ui.打开<甲面板>(窗口, 1, [&](甲面板* 板) { 收到.push_back(板); });
  eng().RunFrames(2);
  ASSERT_EQ(收到.size(), 2u);
  EXPECT_EQ(ui.调用<甲面板>(窗口), 收到[0]);
  EXPECT_TRUE(logs().Contains("a panel named \"预制体/测试/窗口\" is already open"));
  EXPECT_EQ(ui.层级[1]->childCount(), 2u);

  engine::Ref<GameObject> 第一 = &收到[0]->gameObject();
  ui.关闭所有();
  EXPECT_TRUE(ui.面板字典.empty());
  eng().Tick();
  EXPECT_FALSE(第一);
  EXPECT_EQ(ui.层级[1]->childCount(), 1u);  // the unregistered one is not the registry's to close
  EXPECT_THROW(ui.打开<甲面板>(窗口, 5), std::out_of_range);
}

}  // namespace
