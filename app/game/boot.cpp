#include "app/game/boot.h"

#include <stdexcept>
#include <string>

#include "ads/Ads.h"
#include "ads/广告插播.h"
#include "ads/广告脚本.h"
#include "core/boot/内容错误页.h"
#include "core/boot/初始化游戏.h"
#include "core/boot/检测报错.h"
#include "core/ui/UI.h"
#include "core/方法.h"
#include "core/核心脚本.h"
#include "screens/title/首页.h"
#include "screens/界面.h"
#include "screens/界面脚本.h"

namespace {

// A template the boot cannot do without; a missing one is a content error like a broken one.
engine::GameObject* 必需模板(const char* 模板) {
  engine::GameObject* 对象 = 方法::单例().加载<engine::GameObject>(模板);
  if (!对象) throw engine::ContentError(std::string("the template \"") + 模板 + "\" is missing");
  return 对象;
}

// An overlay template on the pop-up layer, as the template places it.
void 放到弹层(const char* 模板) {
  必需模板(模板)->SetParent(UI::单例().层级[4].get(), false);
}

void 搭建(engine::Engine& 引擎) {
  登记核心脚本();
  登记广告脚本();
  登记界面脚本();
  UI::单例();  // the canvas "画布" and its layers
  // The boot sequence: preferences, frame rate, the version label, single touch, audio.
  engine::GameObject::Create("初始化游戏")->AddComponent<初始化游戏>();
  放到弹层("预制体/弹条面板");
  放到弹层(检测报错::模板);
  // The desktop stand-in for a network shows its breaks over the game.
  if (auto* 桌面 = dynamic_cast<engine::DesktopAdvertService*>(引擎.services().adverts.get())) {
    广告插播::接管(*桌面);
  }
  engine::GameObject::Create("Ads")->AddComponent<Ads>();
  // The title page, on the bottom layer; when it starts it loads the tables and the save file.
  界面::铺满(*必需模板(首页::模板), *UI::单例().层级[0].get());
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
