/*
 * Registers a canvas with the UI system and derives its scale and size from the screen, first on
 * waking and again at every Refresh.
 */
#include "engine/ui/canvas.h"

#include "engine/core/engine.h"
#include "engine/ui/system.h"

namespace engine::ui {

void Canvas::Awake() {
  Widget::Awake();
  System::current().AddCanvas(this);
  Refresh();
}

void Canvas::OnDestroy() {
  if (System* system = System::find()) system->RemoveCanvas(this);
  Widget::OnDestroy();
}

void Canvas::Refresh() {
  const ScreenSize screen = Engine::current().services().app->Screen();
  // A dimension of zero or less falls back to the reference, which keeps scale_ above zero for the
  // division below. A 1080 x 1920 screen gives a scale of about 0.889 and a size of 1215 x 2160
  // units.
  const float height = screen.height > 0 ? static_cast<float>(screen.height) : kReferenceHeight;
  const float width = screen.width > 0 ? static_cast<float>(screen.width) : kReferenceWidth;
  scale_ = height / kReferenceHeight;
  size_ = {width / scale_, kReferenceHeight};
  // A nested canvas is placed by its parent like any element; only a root covers the screen.
  if (gameObject().parent()) return;
  RectTransform& rt = rectTransform();
  rt.set_anchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rt.set_pivot({0.5f, 0.5f});
  rt.set_sizeDelta(size_);
  rt.set_anchoredPosition({width * 0.5f, height * 0.5f});
  rt.set_localScale(scale_);
  rt.set_localRotation(0);
}

}  // namespace engine::ui
