/*
 * Shows a stored count in a text; 更新 rereads the preference each time, so the event carries no
 * number.
 */
#include "ads/广告次数显示.h"

#include "core/events/事件.h"
#include "core/events/事件名.h"
#include "engine/core/engine.h"
#include "engine/ui/text.h"
#include "world/saves/偏好.h"

void 广告次数显示::Start() {
  t = gameObject().GetComponent<engine::ui::Text>();
  if (!t)
    engine::log().Error("广告次数显示 on " + gameObject().PathName() +
                        " needs a text on the same object");
  事件::单例().添加监听事件(事件名::更新广告播放次数, 监听(this, &广告次数显示::更新));
  // Draws the count already stored, before any event comes.
  更新();
}

void 广告次数显示::更新() {
  if (!t) return;
  t->set_text(std::to_string(偏好::存储().GetInt(偏好::广告播放次数, 偏好::广告播放次数默认)));
}
