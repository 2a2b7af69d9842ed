/*
 * Checks the helper singleton's window and scene functions: the desktop resolution, kept in the
 * preferences across runs, and the scene switch, which loads over several frames and replaces the
 * old scene only if the new one is found.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/方法.h"
#include "tests/support/engine_fixture.h"

namespace {

class 方法窗口Test : public EngineFixture {
 protected:
  engine::Preferences& prefs() { return *eng().services().preferences; }
  const engine::App::WindowMode& mode() { return eng().services().app->windowMode(); }
};

TEST_F(方法窗口Test, DesktopResolutionIsStoredThenApplied) {
  方法::单例().初始化端游分辨率();  // first run: the default window
  EXPECT_EQ(prefs().Describe("分辨率1"), "540");
  EXPECT_EQ(prefs().Describe("分辨率2"), "1080");
  EXPECT_EQ(prefs().Describe("窗口化"), "1");
  EXPECT_EQ(mode().width, 540);
  EXPECT_EQ(mode().height, 1080);
  EXPECT_TRUE(mode().windowed);

  // The last argument is the windowed flag, so 0 asks for full screen.
  方法::单例().设置分辨率(1200, 1800, 0);
  EXPECT_EQ(prefs().Describe("分辨率1"), "1200");
  EXPECT_FALSE(mode().windowed);

  RestartEngine();  // a later run keeps the stored choice
  // The stored values win over the default of 540 by 1080, which is for a run that finds none.
  方法::单例().初始化端游分辨率();
  EXPECT_EQ(mode().width, 1200);
  EXPECT_EQ(mode().height, 1800);
  EXPECT_FALSE(mode().windowed);
}

TEST_F(方法窗口Test, SwitchingSceneReplacesTheSceneOnceTheTemplateArrives) {
  const auto root = dataDir() / "resources";
  std::filesystem::create_directories(root / u8"场景");
  std::ofstream(root / u8"场景" / u8"新场景.xml") << "<Element><Element name=\"内容\"/></Element>";
  eng().resources().AddRoot(root);
  // The reference turns null once its object is destroyed, where a plain pointer would dangle.
  engine::Ref<engine::GameObject> old_root(engine::GameObject::Create("旧物"));
  方法::单例();  // survives scene changes

  int called = 0;
  方法::单例().切换场景("场景/新场景", [&] { ++called; });
  EXPECT_EQ(called, 0) << "the scene loads across frames";
  eng().RunFrames(3);
  EXPECT_EQ(called, 1);
  EXPECT_FALSE(old_root) << "the old scene is gone";
  // The new root is named after the scene's file.
  engine::GameObject* fresh = engine::GameObject::Find("新场景");
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh->FindChild("内容"), nullptr);
  EXPECT_NE(engine::GameObject::Find("方法"), nullptr);

  方法::单例().切换场景("场景/没有", [&] { ++called; });
  eng().RunFrames(3);
  EXPECT_EQ(called, 1) << "a missing scene calls nothing";
  // The failed switch must not unload first, or the player would be left without a scene.
  EXPECT_NE(engine::GameObject::Find("新场景"), nullptr) << "and changes nothing";
  EXPECT_TRUE(logs().Contains("场景/没有"));
}

}  // namespace
