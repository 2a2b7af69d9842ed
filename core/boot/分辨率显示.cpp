/*
 * Fills the label once at start with the screen size and version, so a later resize does not
 * change it.
 */
#include "core/boot/分辨率显示.h"

#include "engine/core/engine.h"
#include "engine/ui/text.h"

void 分辨率显示::Start() {
  t = gameObject().GetComponent<engine::ui::Text>();
  if (!t) {
    // Without a text the label logs an error and stays inert.
    engine::log().Error("分辨率显示 on " + gameObject().PathName() +
                        " needs a text on the same object");
    return;
  }
  auto& app = *engine::Engine::current().services().app;
  const engine::ScreenSize 屏幕 = app.Screen();
  // The frame-rate figure of this label is a fixed 300.
  t->set_text("分辨率:" + std::to_string(屏幕.width) + "×" + std::to_string(屏幕.height) +
              "　版本：" + app.Version() + "　帧率：300");
}
