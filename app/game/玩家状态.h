#pragma once
// The current player as the automation driver reads it: every field as JSON (the "state" step)
// and one scalar field as text (the "expect-player" step). Both walk the record's own field
// list, so a field added to 玩家 is read here without an edit.
#include <optional>
#include <string>

namespace 玩家状态 {
// The current player as JSON, or "null" without one.
std::string 状态();
// A scalar field (int, long, float, bool, string) of the current player, or one reached from it
// by a dotted path through records and dictionary keys ("载具.耐久", "背包.704.数量"); a field
// behind a property may be named without its leading "_" ("时间" reads "_时间"). Nothing for an
// unknown or non-scalar field; throws engine::automation::StepFailed without a current player.
std::optional<std::string> 字段(const std::string& 名);
}  // namespace 玩家状态
