/*
 * Awake subscribes to the log and wires the button; the log callback then appends errors to the
 * text and reveals the strip, while taps switch between two sets of offsets.
 */
#include "core/boot/检测报错.h"

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"

void 检测报错::Awake() {
  b1 = false;
  rt = &engine::ui::RectTransform::Of(gameObject());
  debug_text = gameObject().GetComponentInChildren<engine::ui::Text>(true);
  if (auto* 按钮 = gameObject().GetComponent<engine::ui::Button>()) {
    按钮->onClick().AddListener(*this, [this] { 切换(); });
  }
  订阅_ = engine::log().Subscribe([this](const engine::LogMessage& 消息) {
    if (消息.type != engine::LogType::Error && 消息.type != engine::LogType::Exception) return;
    if (debug_text) {
      debug_text->set_text(debug_text->text() + 消息.text + "\n" + 消息.stack + "\n\n");
    }
    // Until there is something to read the strip is neither seen nor in the way of a touch.
    if (auto* 组 = gameObject().GetComponent<engine::ui::CanvasGroup>()) {
      组->set_alpha(1);
      组->set_blocksRaycasts(true);
    }
  });
}

void 检测报错::OnDestroy() {
  // The callback captures this, so it must not outlive the component; 0 means nothing was
  // subscribed.
  if (订阅_ != 0 && engine::Engine::exists()) engine::log().Unsubscribe(订阅_);
}

void 检测报错::切换() {
  engine::log().Info("1");
  if (!b1) {
    // Zero offsets put the edges exactly on the anchors.
    rt->set_offsetMin({0, 0});
    rt->set_offsetMax({0, 0});
  } else {
    rt->set_offsetMin({0, 2100});
    rt->set_offsetMax({-910, 0});
  }
  b1 = !b1;
}
