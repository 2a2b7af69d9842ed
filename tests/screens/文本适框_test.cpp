// Every text of the first screens fits its box, as the game fills it: a text that overflows
// would be cut or spill over its neighbours on a phone. Canvas units scale with the screen, so
// one check in canvas units holds for 540 x 1080 and 1080 x 2160 alike.
#include <gtest/gtest.h>

#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tests/screens/界面夹具.h"
#include "world/saves/深拷贝.h"

namespace {

class 文本适框Test : public 界面夹具 {
 protected:
  void 检查(const std::string& 屏) {
    SCOPED_TRACE(屏);
    eng().Tick();  // the layout pass sizes the rows of the lists
    engine::GameObject& 层 = engine::automation::Require("画布/底层");
    for (auto* 字 : 层.GetComponentsInChildren<engine::ui::Text>()) {
      if (字->text().empty()) continue;
      const auto 框 = engine::ui::RectTransform::Of(字->gameObject()).rect();
      const auto& 排 = 字->Layout();
      EXPECT_LE(排.width, 框.width + 0.5f)
          << 字->gameObject().PathName() << " \"" << 字->text() << "\"";
      EXPECT_LE(排.height, 框.height + 0.5f)
          << 字->gameObject().PathName() << " \"" << 字->text() << "\"";
    }
  }
};

TEST_F(文本适框Test, TheFirstScreensTextsFitTheirBoxes) {
  到首页();
  检查("首页");
  game().Click("首页/开发人员");
  检查("开发人员页面");
  game().Click("首页/回到主页");
  打开新建游戏();
  for (auto& 礼包 : cd().开局礼包列表) 礼包->已激活 = true;
  for (int i = 0; i < 10; ++i) {  // each description in its panel
    game().Click("创建角色页面/属性列表/属性[" + std::to_string(i) + "]/文本");
    检查("创建角色页面 " + std::to_string(i));
    game().Click("创建角色页面/属性介绍面板");
  }
  game().Click("创建角色页面/开始");
  game().Frames(10);
  auto& 地图 = *角色()->所在地图;
  地图.探索度 = 1000;
  地图.载具概率 = 1;
  地图.尸潮概率 = 1;
  game().Click("主页据点/探索10小时");
  game().Frames(static_cast<int>(角色()->据点列表.size()) + 5);
  角色()->声望 = -1000;
  角色()->_时间 = 12 * 999 + 11;
  事件::单例().触发事件(事件名::更新时间UI);
  事件::单例().触发事件(事件名::更新声望UI);
  检查("主城页面");
  for (const auto& [索引, 物] : 资源::单例().道具字典) {  // every vehicle's line on the main page
    if (物->类别 != "载具") continue;
    角色()->载具 = 深拷贝(物);
    事件::单例().触发事件(事件名::更新载具UI);
    检查("主城页面 " + 物->名字);
  }
  // The longest slot line: the longest map's name while travelling there, fallen.
  角色()->远行中 = true;
  角色()->所在地图->名字 = "九幽魔域";
  角色()->_生命 = 0;
  角色()->强化点(1'000'000'000);
  回首页();
  game().Click("首页/继续游戏");
  game().Frames(2);
  检查("继续游戏 存档");
  game().Click("存档列表/存档[0]/删档按钮");
  检查("继续游戏");
}

}  // namespace
