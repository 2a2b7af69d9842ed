#include "ads/广告插播.h"

#include <cmath>

#include "core/ui/UI.h"
#include "core/方法.h"
#include "core/音效.h"
#include "engine/ui/text.h"

void 广告插播::接管(engine::DesktopAdvertService& 服务) {
  服务.set_presenter([](engine::DesktopAdvertService::Break 插播) {
    engine::GameObject* 对象 = 方法::单例().加载<engine::GameObject>(模板);
    auto* 板 = 对象 ? 对象->GetComponent<广告插播>() : nullptr;
    if (!板) {
      engine::log().Error(std::string("advert break: no template \"") + 模板 +
                          "\" with its script");
      engine::GameObject::Destroy(对象);
      return false;
    }
    对象->SetParent(UI::单例().层级[4].get(), false);
    auto& 矩形 = engine::ui::RectTransform::Of(*对象);
    矩形.set_anchoredPosition({0, 0});
    矩形.set_localScale(1);
    矩形.set_offsetMin({0, 0});
    矩形.set_offsetMax({0, 0});
    板->初始化(std::move(插播));
    return true;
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
