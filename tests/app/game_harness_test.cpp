#include "tests/support/game_harness.h"

#include "core/ui/UI.h"

namespace {

class GameHarnessTest : public GameHarness {};

// The real boot on the headless backend: the canvas with its layers, driven by path, and a
// restart on the same data directory.
TEST_F(GameHarnessTest, BootsTheRealGameAndRestartsOnItsDataDirectory) {
  game().Frames(1);
  EXPECT_EQ(game().Count("画布"), 5);
  EXPECT_EQ(UI::单例().层级[4].get(), engine::automation::Find("画布/弹层"));
  EXPECT_THROW(game().Click("画布/弹层"), engine::automation::StepFailed);

  eng().services().preferences->SetInt("宽度缩放", 1);
  game().Restart();
  EXPECT_EQ(eng().frame(), 0);
  EXPECT_EQ(game().Preference("宽度缩放"), "1");
  EXPECT_TRUE(game().Active("画布/底层"));
}

}  // namespace
