#pragma once
// First-time hints: on a slot's first visit to a screen, one short hint says what the screen is
// for and which button to try first. The slot remembers the screens whose hint it has seen (in
// 玩家::已看提示, saved with it), so each hint shows once per slot.
#include <string>

struct 玩家;

namespace 提示规则 {
// Whether a visit of 角色 to the screen 屏 shows its hint: the screen has one (a non-empty
// 提示文本) and the slot has not seen it yet.
bool 该显示(const 玩家& 角色, const std::string& 屏, const std::string& 提示文本);
// Whether the slot has seen the hint of 屏.
bool 已看过(const 玩家& 角色, const std::string& 屏);
// Remembers that the slot has seen the hint of 屏; a hint seen again is not added twice.
void 记为已看(玩家& 角色, const std::string& 屏);
}  // namespace 提示规则
