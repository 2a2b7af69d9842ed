// The first-time hint layer on the real game: shown on a slot's first visit to a screen, closed
// by the next touch anywhere without swallowing it, remembered with the slot, and queued when
// screens open together.
#include "screens/hints/首次提示.h"

#include <gtest/gtest.h>

#include <set>

#include "battle/战斗.h"
#include "battle/遭遇尸潮.h"
#include "core/ui/UI.h"
#include "core/配置.h"
#include "engine/automation/path.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "screens/backpack/背包.h"
#include "screens/characters/玩家属性.h"
#include "screens/characters/玩家弹窗.h"
#include "screens/locations/主页据点.h"
#include "screens/locations/据点内页面.h"
#include "screens/settings/设置.h"
#include "screens/trade/交易.h"
#include "screens/travel/地图脚本.h"
#include "screens/travel/远行页面.h"
#include "tests/screens/界面夹具.h"
#include "world/saves/存档.h"

namespace {

class 首次提示Test : public 界面夹具 {
 protected:
  bool 有提示() { return game().Exists("首次提示"); }
  std::string 提示文本() { return game().Text("首次提示/提示文本"); }
  // A touch where nothing can be pressed: the toast column's left edge, above the bars.
  void 点空处() {
    game().Tap(540, 2150);
    game().Frames(2);
  }
  背包* 打开背包() {
    return UI::打开<背包>(背包::模板, 资源::单例().顶级父级.get(), 打开时机::立即(),
                          [](背包& 页) { 页.初始化(); });
  }
};

TEST_F(首次提示Test, ShownOnceASlotAndATouchAnywhereClosesItAndStillActs) {
  到首页();
  EXPECT_FALSE(有提示());  // the title and the new game belong to no slot
  打开新建游戏();
  game().Frames(2);
  EXPECT_FALSE(有提示());
  game().Click("创建角色页面/开始");
  game().Frames(10);
  ASSERT_TRUE(有提示());
  EXPECT_EQ(提示文本(), 首次提示::文本("主页据点"));
  EXPECT_FALSE(首次提示::文本("主页据点").empty());

  // The card is as tall as its text needs and stands wholly on the screen.
  const auto 卡 =
      engine::ui::RectTransform::Of(engine::automation::Require("首次提示/提示框")).worldBounds();
  EXPECT_GT(卡.y, 0);
  EXPECT_LT(卡.y + 卡.height, 2160);
  EXPECT_LT(卡.height, 460);

  // The card takes no touch: the button it names is pressed through it, and the touch closes it.
  game().Click("主页据点/探索1小时");
  game().Frames(2);
  EXPECT_EQ(角色()->时间(), 1);
  EXPECT_FALSE(有提示());
  EXPECT_EQ(角色()->已看提示, std::vector<std::string>{"主页据点"});

  重启并继续();
  game().Frames(3);
  EXPECT_FALSE(有提示());
  EXPECT_EQ(角色()->已看提示, std::vector<std::string>{"主页据点"});

  // A second slot sees the hint afresh.
  回首页();
  开始新游戏();
  EXPECT_TRUE(有提示());
}

TEST_F(首次提示Test, ScreensOpenedTogetherShowTheirHintsInTurnAndAGoneScreensHintWaits) {
  到首页();
  开始新游戏();
  ASSERT_TRUE(有提示());
  背包* 页 = 打开背包();
  ASSERT_TRUE(页);
  game().Frames(2);
  EXPECT_EQ(提示文本(), 首次提示::文本("主页据点"));
  点空处();
  ASSERT_TRUE(有提示());
  EXPECT_EQ(提示文本(), 首次提示::文本("背包"));
  点空处();
  EXPECT_FALSE(有提示());
  EXPECT_EQ(角色()->已看提示, (std::vector<std::string>{"主页据点", "背包"}));

  // A hint whose screen goes before a touch is not taken as seen: it shows on the next visit.
  页->关闭();
  game().Frames(1);
  game().Click("主城页面/设置");
  game().Frames(3);
  ASSERT_TRUE(有提示());
  EXPECT_EQ(提示文本(), 首次提示::文本("设置"));
  for (engine::GameObject* 子 : 资源::单例().顶级父级->children()) {
    if (auto* 页 = 子->GetComponent<设置>()) 页->关闭();
  }
  game().Frames(3);
  EXPECT_FALSE(有提示());
  game().Click("主城页面/设置");
  game().Frames(3);
  EXPECT_TRUE(有提示());
  EXPECT_EQ(提示文本(), 首次提示::文本("设置"));
}

// Every entry of the table names a screen the game opens, and every hint fits its card.
TEST_F(首次提示Test, EveryHintNamesAScreenAndFitsItsCard) {
  std::set<std::string> 屏;
  for (const char* 模板 :
       {主页据点::模板, 据点内页面::模板, 战斗::模板, 遭遇尸潮::模板, 背包::模板, 交易::模板,
        玩家弹窗::模板, 玩家属性::模板, 地图脚本::模板, 远行页面::模板, 设置::模板}) {
    const std::string 路径 = 模板;
    屏.insert(路径.substr(路径.rfind('/') + 1));
  }
  到首页();
  开始新游戏();
  ASSERT_TRUE(有提示());
  auto& 文本 = *engine::automation::Require("首次提示/提示文本").GetComponent<engine::ui::Text>();
  const auto 框 = engine::ui::RectTransform::Of(文本.gameObject()).rect();
  // The card grows with its text; five lines at most keep it within a fifth of the screen.
  const float 最高文本 = 5 * 42 * 1.25f + 1;
  std::set<std::string> 有提示的屏;
  for (const auto& [名, 值] : 配置::全部(首次提示::文本配置)) {
    SCOPED_TRACE(名);
    if (名 == "提示标题" || 名 == "提示关闭") continue;
    if (const auto 点 = 名.rfind(".位置"); 点 != std::string::npos) {
      EXPECT_TRUE(屏.contains(名.substr(0, 点)));
      const float 高度 = std::stof(值);
      EXPECT_GT(高度, 0.1f);
      EXPECT_LT(高度, 0.9f);
      continue;
    }
    有提示的屏.insert(名);
    文本.set_text(值);
    const auto& 排 = 文本.Layout();
    EXPECT_LE(排.width, 框.width + 0.5f);
    EXPECT_LE(排.height, 最高文本);
    // A button's name in 「」 stays on one line, as the player reads it on the button.
    int 未合 = 0;
    for (const auto& 行 : 排.lines) {
      std::string 行文本;
      for (size_t r = 行.firstRun; r < 行.firstRun + 行.runCount; ++r) 行文本 += 排.runs[r].text;
      for (size_t 位 = 0; (位 = 行文本.find("「", 位)) != std::string::npos; 位 += 3) ++未合;
      for (size_t 位 = 0; (位 = 行文本.find("」", 位)) != std::string::npos; 位 += 3) --未合;
      EXPECT_EQ(未合, 0) << "a line breaks inside 「」: \"" << 行文本 << "\"";
    }
  }
  EXPECT_EQ(有提示的屏, 屏);
}

}  // namespace
