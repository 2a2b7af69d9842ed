/*
 * Forwards one key's transitions to the event singleton; without a change in either direction it
 * raises nothing.
 */
#include "core/输入.h"

#include "core/events/事件.h"
#include "core/events/事件名.h"
#include "engine/core/engine.h"

void 输入::检测键盘按下(engine::KeyCode 键) {
  const engine::Keyboard& 键盘 = *engine::Engine::current().services().keyboard;
  if (键盘.wentDown(键)) 事件::单例().触发事件(事件名::按下, 键);
  if (键盘.wentUp(键)) 事件::单例().触发事件(事件名::抬起, 键);
}
