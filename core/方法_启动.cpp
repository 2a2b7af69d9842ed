// The boot sequence of 方法.
#include "core/boot/游戏信息.h"
#include "core/ui/UI.h"
#include "core/方法.h"
#include "core/音效.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/outline.h"
#include "engine/ui/text.h"

void 方法::初始化游戏() {
  // Runs first, so the ratio is stored before the label and the audio players are set up.
  计算游戏UI缩放();
  设置游戏帧数(60);
  显示游戏版本信息();
  engine::Engine::current().services().app->SetMultiTouch(false);
  音效::单例().初始化();
}

void 方法::计算游戏UI缩放() {
  auto& 服务 = engine::Engine::current().services();
  const engine::ScreenSize 屏幕 = 服务.app->Screen();
  // Both operands are ints, so the fraction is dropped before the cast: 1920 x 1080 stores 1, 2400
  // x 1080 stores 2 and a portrait 1080 x 1920 stores 0. A height of zero also gives 0 instead of
  // dividing by it.
  const int 比 = 屏幕.height > 0 ? 屏幕.width / 屏幕.height : 0;
  服务.preferences->SetFloat("宽度缩放", static_cast<float>(比));
}

void 方法::显示游戏版本信息() {
  engine::GameObject* 对象 = engine::GameObject::Create("版本信息", UI::单例().层级[4].get());
  auto& 矩形 = engine::ui::RectTransform::Of(*对象);
  矩形.set_anchors({1, 0}, {1, 0});
  // With the pivot in the same corner as the anchors, the label grows left and up as its text
  // lengthens.
  矩形.set_pivot({1, 0});
  矩形.set_anchoredPosition({0, 0});
  矩形.set_localScale(1);
  auto* 适应 = 对象->AddComponent<engine::ui::ContentSizeFitter>();
  适应->set_horizontalFit(engine::ui::ContentSizeFitter::Fit::Preferred);
  适应->set_verticalFit(engine::ui::ContentSizeFitter::Fit::Preferred);
  auto* 字 = 对象->AddComponent<engine::ui::Text>();
  字->set_bold(true);
  字->set_fontSize(42);
  字->set_alignment(engine::ui::Alignment::LowerRight);
  字->set_wrap(false);
  字->set_color(engine::Color{1, 1, 1, 1});
  字->set_raycastTarget(false);
  对象->AddComponent<engine::ui::Outline>()->set_effectColor(engine::Color{0, 0, 0, 1});
  对象->AddComponent<游戏信息>();
}
