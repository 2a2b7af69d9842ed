#include "app/game/boot.h"

#include <string>

#include "ads/Ads.h"
#include "ads/广告插播.h"
#include "ads/广告脚本.h"
#include "battle/战斗脚本.h"
#include "core/boot/内容错误页.h"
#include "core/boot/初始化游戏.h"
#include "core/boot/检测报错.h"
#include "core/ui/UI.h"
#include "core/widgets/弹条.h"
#include "core/方法.h"
#include "core/核心脚本.h"
#include "screens/title/首页.h"
#include "screens/界面脚本.h"

namespace {

// A template the game cannot run without, opened under 父级 as 放 says; a missing one is a
// content error like a broken one.
void 必须打开(const char* 模板, engine::GameObject* 父级, 放置 放) {
  if (!UI::打开(模板, 父级, 打开时机::立即(), {}, 放))
    throw engine::ContentError(std::string("the template \"") + 模板 + "\" is missing");
}

void 搭建(engine::Engine& 引擎) {
  登记核心脚本();
  登记广告脚本();
  登记界面脚本();
  登记战斗脚本();
  UI::单例();  // the canvas "画布" and its layers
  // The boot sequence: preferences, frame rate, the version label, single touch, audio.
  engine::GameObject::Create("初始化游戏")->AddComponent<初始化游戏>();
  // Overlays on the pop-up layer, as their templates place them.
  必须打开(弹条::模板, UI::单例().层级[4].get(), 放置::原样());
  必须打开(检测报错::模板, UI::单例().层级[4].get(), 放置::原样());
  // The desktop stand-in for a network shows its breaks over the game.
  if (auto* 桌面 = dynamic_cast<engine::DesktopAdvertService*>(引擎.services().adverts.get())) {
    广告插播::接管(*桌面);
  }
  engine::GameObject::Create("Ads")->AddComponent<Ads>();
  // The title page, on the bottom layer; when it starts it loads the tables and the save file.
  必须打开(首页::模板, UI::单例().层级[0].get(), 放置::铺满());
}

}  // namespace

void BootGame(engine::Engine& 引擎) {
  // Content that cannot be used stops the game on an error page, at start-up or later.
  引擎.set_content_error_handler(内容错误页::显示);
  try {
    搭建(引擎);
  } catch (const engine::ContentError& 错误) {
    engine::ReportFault("boot", 错误);
  }
}
