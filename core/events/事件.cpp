/*
 * Empties the event table and builds the argument mismatch error.
 */
#include "core/events/事件.h"

void 事件::清空事件中心() {
  // Also forgets each name's bound argument list.
  事件字典.clear();
}

void 事件::抛出用法错误(std::string_view 名称, const std::string& 登记的,
                        const std::string& 使用的) {
  throw 事件用法错误("event \"" + std::string(名称) + "\" takes " + 登记的 + ", not " + 使用的);
}
