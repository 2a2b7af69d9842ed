/*
 * Runs an advert break as a panel: the presenter opens it with the service's break, each frame
 * counts its seconds down and reports the watch, and the close button reports the closing.
 */
#include "ads/广告插播.h"

#include <cmath>

#include "core/ui/UI.h"
#include "core/方法.h"
#include "core/音效.h"
#include "engine/ui/text.h"

void 广告插播::接管(engine::DesktopAdvertService& 服务) {
  服务.set_presenter([](engine::DesktopAdvertService::Break 插播) {
    // 初始化 reaches the break through a reference, so it must run before this lambda returns.
    const bool 开了 = UI::打开<广告插播>(模板, UI::单例().层级[4].get(), 打开时机::立即(),
                                         [&插播](广告插播& 板) { 板.初始化(std::move(插播)); });
    if (!开了) engine::log().Error(std::string("advert break: no template \"") + 模板 + "\"");
    return 开了;
  });
}

void 广告插播::初始化(engine::DesktopAdvertService::Break 插播) {
  插播_ = std::move(插播);
  剩余_ = 插播_.seconds;
  显示倒计时();
}

void 广告插播::Update() {
  if (已看完_ || !插播_.watched) return;
  剩余_ -= engine::Engine::current().deltaTime();
  if (剩余_ <= 0) {
    // Set before the call, since it is what keeps later frames from reporting the watch again.
    已看完_ = true;
    插播_.watched();
  }
  显示倒计时();
}

void 广告插播::显示倒计时() {
  auto* 字 = 获取组件<engine::ui::Text>("倒计时");
  if (!字) return;
  if (已看完_) {
    字->set_text("机缘已得，可关闭");
  } else {
    // Rounded up, so 0.3 seconds left still reads 1.
    字->set_text(std::to_string(static_cast<int>(std::ceil(std::max(剩余_, 0.0f)))) +
                 "秒后获得机缘");
  }
}

void 广告插播::点击(const std::string& 名称) {
  if (名称 != "关闭") return;
  音效::单例().播放音效("按钮音效/按钮");
  if (插播_.closed) 插播_.closed();
  关闭();
}
