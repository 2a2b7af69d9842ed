#pragma once
// A typed key for one event name: the name together with its argument list, so that a listener
// or a trigger that does not fit the name fails to compile. The game's keys are in 事件名.h.
#include <string_view>

template <class... Args>
struct 事件键 {
  std::string_view 名称;
};
