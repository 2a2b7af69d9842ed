#pragma once
// The real game for screen tests, with the steps a player takes to reach a screen: open the
// new-game panel, start a game, open the save list. Element paths are those of the templates.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/events/事件.h"
#include "core/events/事件名.h"
#include "data/资源.h"
#include "engine/automation/path.h"
#include "engine/ui/system.h"
#include "tests/support/game_harness.h"
#include "world/saves/存档数据.h"
#include "world/玩家.h"

class 界面夹具 : public GameHarness {
 protected:
  // Past the title page's start: tables and save loaded.
  void 到首页() { game().Frames(3); }
  void 打开新建游戏() {
    game().Click("首页/新建游戏");
    game().Frames(2);
  }
  // From the title page: a new game with the default packs, up to the location list's cards.
  void 开始新游戏() {
    打开新建游戏();
    game().Click("创建角色页面/开始");
    game().Frames(10);
  }
  // From the title page, a new game whose character carries nothing, so that a test's items are
  // the only ones in the backpack.
  void 开始空手新游戏() {
    到首页();
    开始新游戏();
    for (auto& [索引, 物品] : 角色()->背包) 物品->数量 = 0;
  }
  存档数据& cd() { return *资源::单例().cd; }
  std::shared_ptr<玩家> 角色() { return 资源::单例().玩家(); }
  int 剩余通用点() {
    const std::string 文本 = game().Text("创建角色页面/剩余通用点");
    return std::stoi(文本.substr(文本.find("：") + std::string("：").size()));
  }
  void 回首页() {
    事件::单例().触发事件(事件名::回首页);
    game().Frames(2);
  }
  // Quits the program, starts it again and continues the first slot of the list.
  void 重启并继续() {
    game().Restart();
    game().Frames(3);
    game().Click("首页/继续游戏");
    game().Frames(2);
    game().Click("存档列表/存档[0]/继续按钮");
    game().Frames(3);
  }
  // Confirms the open quantity dialog at n.
  void 确定数量(int n) {
    game().Frames(1);
    game().Type("数量面板/输入框", std::to_string(n));
    game().Click("数量面板/确定");
    game().Frames(1);
  }
  // The colour an element is drawn in now: for a text, the tint over the colours of its runs.
  engine::Color 画色(const std::string& 路径) {
    eng().Tick();
    const engine::GameObject& 元素 = engine::automation::Require(路径);
    for (const auto& 令 : engine::ui::System::current().BuildDrawList().commands) {
      if (令.source == &元素) return 令.color;
    }
    ADD_FAILURE() << 路径 << " is not drawn";
    return {};
  }
  // Whether some toast on screen shows the text.
  bool 有弹条(const std::string& 文本) {
    for (int i = 0; i < 10; ++i) {
      const std::string 路径 = "弹条面板/弹条[" + std::to_string(i) + "]/文本";
      if (!game().Exists(路径)) return false;
      if (game().Text(路径) == 文本) return true;
    }
    return false;
  }
};
