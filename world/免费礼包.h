#pragma once
// The two free gifts of the settings panel: the newbie gift, once per slot (玩家.新手礼包), and
// the daily gift, shared by every slot of the device (存档数据.每日礼包可领取 and
// 下次可领取每日礼包时间) and available again one day after it was claimed.
//
// Times are the local clock's seconds (engine::Clock::NowLocalSeconds).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct 玩家;
struct 存档数据;

namespace 免费礼包 {

struct 物品 {
  int 索引;
  int 数量;
};
inline constexpr std::array<物品, 3> 新手礼包物品{{{50, 1}, {51, 1}, {38, 10}}};
inline constexpr std::array<物品, 4> 每日礼包物品{{{0, 20}, {4, 20}, {35, 5}, {36, 5}}};
inline constexpr std::int64_t 一天 = 24 * 60 * 60;

// Adds 数量 of item 索引 to the backpack and gives its toast, "获得" + name + "×" + 数量.
std::string 发放(玩家& 角色, int 索引, int 数量);

// The toasts of claiming the newbie gift: one per item when the slot still has it, else
// "当前存档已领取过该礼包" and nothing changes.
std::vector<std::string> 领取新手礼包(玩家& 角色);
// The toasts of claiming the daily gift at 现在: one per item when it is available (it then is
// not until 现在 + one day), else "今日已经领取过该礼包了" and nothing changes.
std::vector<std::string> 领取每日礼包(存档数据& 数据, 玩家& 角色, std::int64_t 现在);

// Whether the slot may still claim its newbie gift, and the device its daily gift (which comes
// back when the open panel's countdown runs out, 每日倒计时).
bool 新手礼包可领(const 玩家& 角色);
bool 每日礼包可领(const 存档数据& 数据);

// |下次可领取每日礼包时间 − 现在| in seconds.
std::int64_t 计算距离下次免费领取每日礼包时间(const 存档数据& 数据, std::int64_t 现在);
// One frame of the open settings panel: the countdown text "时:分:秒" (two digits each, the hours
// part 0 to 23) while the gift is waiting for its time; once the time has come the gift becomes
// available again and the text is empty, as it is while the gift is available.
//
// The clock counts whole seconds while the real time runs on within the second, so the time
// left is shown one second short, rounded down as a finer clock would show it: right after a
// claim it reads 23:59:59, in the last second 00:00:00.
std::string 每日倒计时(存档数据& 数据, std::int64_t 现在);

}  // namespace 免费礼包
