#include "core/boot/内容错误页.h"

#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace 内容错误页 {
namespace {

// Above every canvas of the game.
constexpr int 层序 = 1 << 20;
// The page's own words; the content that would hold them may be what failed to load.
constexpr const char* 标题 = "游戏内容有误，无法继续。请修正以下内容后重新启动：";

void 铺满(engine::GameObject& 对象, engine::ui::Vec2 边距) {
  auto& 矩形 = engine::ui::RectTransform::Of(对象);
  矩形.set_anchors({0, 0}, {1, 1});
  矩形.set_offsetMin({边距.x, 边距.y});
  矩形.set_offsetMax({-边距.x, -边距.y});
}

}  // namespace

engine::GameObject* 页面() {
  if (!engine::Scene::exists()) return nullptr;
  engine::GameObject* 页 = engine::GameObject::Find(名称);
  return 页 && !页->destroying() && 页->parent() == nullptr ? 页 : nullptr;
}

void 显示(const std::string& 文本) {
  if (engine::GameObject* 页 = 页面()) {
    if (engine::GameObject* 字对象 = 页->FindChild(文本名称)) {
      auto* 字 = 字对象->GetComponent<engine::ui::Text>();
      if (字) 字->set_text(字->text() + "\n\n" + 文本);
    }
    return;
  }
  engine::GameObject* 页 = engine::GameObject::Create(名称);
  页->DontDestroyOnLoad();
  页->AddComponent<engine::ui::Canvas>()->set_sortingOrder(层序);
  // An opaque backdrop that takes every touch: nothing of the game below can be pressed.
  auto* 底 = 页->AddComponent<engine::ui::Image>();
  底->set_color({0.08f, 0.06f, 0.07f, 1});
  底->set_raycastTarget(true);
  engine::GameObject* 字对象 = engine::GameObject::Create(文本名称, 页);
  铺满(*字对象, {60, 120});
  auto* 字 = 字对象->AddComponent<engine::ui::Text>();
  字->set_richText(false);  // the message quotes content as it stands
  字->set_fontSize(36);
  字->set_color({1, 0.55f, 0.5f, 1});
  字->set_alignment(engine::ui::Alignment::UpperLeft);
  字->set_raycastTarget(false);
  字->set_text(std::string(标题) + "\n\n" + 文本);
}

}  // namespace 内容错误页
