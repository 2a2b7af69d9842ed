#pragma once
// What the actions of the location list cost and change: exploring the map, the discounted
// distance of a location and paying for a trip there or past it (time, wear, fuel), entering a
// building, bypassing a horde and deleting a location.
#include <optional>

struct 玩家;
struct 据点;

namespace 据点规则 {
// What a trip took: the units of time spent (also the durability worn), and the fuel burnt, none
// for a vehicle that burns no fuel.
struct 路费 {
  int 路程 = 0;
  std::optional<int> 燃料;
};

// Whether the character may explore: not once the map is fully explored, nor while a horde
// stands on it.
bool 可以探索(const 玩家& 角色);
// Spends 时长 units exploring (as work), then rolls the map once per unit. Every place it finds
// is marked new (据点.新发现) until the player has seen it.
void 探索(玩家& 角色, int 时长);
// The player has seen the place with identity 索引 (its card in view for a while, or a visit):
// its new mark goes. True when it had one.
bool 看过(玩家& 角色, int 索引);

// floor(路程 / speed) in float: the travel time, wear and fuel units of going to or past r.
int 折后路程(const 玩家& 角色, const 据点& r);
// Spends the discounted distance of r as work time, then as much durability, then its fuel.
路费 支付路程(玩家& 角色, const 据点& r);

// Goes into the building r: the main page shows its inside, the character stands on its floor 0,
// the trip is paid, and r is no longer new. Refused (nothing changes) while the backpack is over
// its load limit.
std::optional<路费> 进入(玩家& 角色, 据点& r);
// Goes past the horde r: a lord it has becomes available to the map again, with its place among the
// map's locations; the horde leaves the list and the trip is paid. Refused (nothing changes) while
// the backpack is over its load limit.
std::optional<路费> 绕过(玩家& 角色, const 据点& r);
// Takes the location with identity 索引 off the list (nothing when there is none).
void 删除(玩家& 角色, int 索引);
// What deleting r takes with it, for the confirmation to name.
struct 删除损失 {
  bool 是家 = false;  // the one home, never built again
  int 工作台 = 0;     // bench cards on its floors (planting to rain collection)
  int 产出 = 0;       // of those, producing or with goods to collect
  int 物品 = 0;       // items the player put down there
  int 幸存者 = 0;     // survivors standing on its floors
};
删除损失 删除会失去(const 据点& r);
}  // namespace 据点规则
