#include "app/game/boot.h"

#include "ads/Ads.h"
#include "ads/广告插播.h"
#include "ads/广告脚本.h"
#include "core/boot/初始化游戏.h"
#include "core/boot/检测报错.h"
#include "core/ui/UI.h"
#include "core/方法.h"
#include "core/核心脚本.h"
#include "screens/title/首页.h"
#include "screens/界面.h"
#include "screens/界面脚本.h"

namespace {

// An overlay template on the pop-up layer, as the template places it.
void 放到弹层(const char* 模板) {
  engine::GameObject* 对象 = 方法::单例().加载<engine::GameObject>(模板);
  if (!对象) throw std::runtime_error(std::string("the template \"") + 模板 + "\" is missing");
  对象->SetParent(UI::单例().层级[4].get(), false);
}

}  // namespace

void BootGame(engine::Engine& 引擎) {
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
  engine::GameObject* 标题页 = 方法::单例().加载<engine::GameObject>(首页::模板);
  if (!标题页)
    throw std::runtime_error(std::string("the template \"") + 首页::模板 + "\" is missing");
  界面::铺满(*标题页, *UI::单例().层级[0].get());
}
