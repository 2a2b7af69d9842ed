#pragma once
// The real game at the location list with a horde on it, and the steps to its battle.
#include <memory>
#include <string>

#include "tests/screens/界面夹具.h"
#include "world/saves/深拷贝.h"
#include "world/据点.h"

class 战斗夹具 : public 界面夹具 {
 protected:
  void SetUp() override {
    界面夹具::SetUp();
    到首页();
    开始新游戏();
  }
  // A horde of level 1 with 数量 copies of zombie 1, added to the list with its card.
  std::shared_ptr<据点> 加尸潮(int 数量, int 血量 = 5) {
    auto 尸潮 = std::make_shared<据点>(1, 资源::单例().尸潮字典.begin()->second);
    尸潮->僵尸列表.clear();
    for (int i = 0; i < 数量; ++i) {
      auto 只 = 深拷贝(资源::单例().僵尸字典.at(1));
      只->血量 = 血量;
      只->血量上限 = 血量;
      尸潮->僵尸列表.push_back(只);
    }
    角色()->据点列表.insert(尸潮->索引, 尸潮);
    事件::单例().触发事件(事件名::更新据点列表);
    game().Frames(static_cast<int>(角色()->据点列表.size()) + 3);
    return 尸潮;
  }
  // The card of the location, by its title.
  std::string 卡牌(const 据点& 地点) {
    const int 数 = game().Count("据点列表");
    for (int i = 0; i < 数; ++i) {
      const std::string 路径 = "据点列表/据点[" + std::to_string(i) + "]";
      if (game().Text(路径 + "/背景/标题") == 地点.名称) return 路径;
    }
    ADD_FAILURE() << "no card for " << 地点.名称;
    return "";
  }
  // From the horde card to its encounter.
  void 前往消灭(const 据点& 尸潮) {
    game().Click(卡牌(尸潮) + "/按钮列表/据点按钮[0]");
    game().Frames(3);
  }
  void 下车战斗() {
    game().Click("遭遇尸潮/下车战斗");
    game().Frames(3);
  }
};
