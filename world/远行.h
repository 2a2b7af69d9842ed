#pragma once
// Travel between maps: which maps the player may choose, how long the trip takes with the
// current vehicle, departure, the hours on the road (fuel and wear), the fuel airdrop and the
// arrival. A journey in progress is the player's 地图状态 1 and 远行中 with the hours left in
// 所在地图.剩余路程, all saved with the slot, so a restart resumes it.
//
// Without a vehicle the player goes on foot: speed 1, no fuel, no wear.
#include <memory>
#include <optional>
#include <string>

struct 玩家;
struct 地图;

namespace 远行 {

// Map i may be chosen when every map is unlocked or i < 解锁地图数量.
bool 地图已解锁(const 玩家& 角色, int 地图索引, bool 全地图解锁);
// The unlock picture, numbered by 解锁地图数量, shows until more than seven maps are
// unlocked or every map is.
bool 显示解锁图片(const 玩家& 角色, bool 全地图解锁);
// "击败boss解锁下一等级城市" on the last unlocked map and on map 6, empty otherwise.
std::string 解锁文本(const 玩家& 角色, int 地图索引);
// Hours to the map with the current vehicle: floor(路程 / speed) in float, the speed with the fuel
// carried (载具规则::速度: 1 without fuel, or broken without fuel use, or on foot).
int 远行路程(const 玩家& 角色, const 地图& 目标);

// How far along the journey to the current map is, 0 at departure to 1 on arrival, for the
// travel page's line: the hours left against the whole trip with the vehicle as it is now
// (远行路程), never below 0 when more is left than that; 1 once none is left.
float 路途进度(const 玩家& 角色);

// Leaves the current map for a fresh copy of 目标 with 剩余路程 hours to go: back to the
// location list, off the starting map, travelling; the old map's locations are lost.
void 出发(玩家& 角色, const std::shared_ptr<地图>& 目标, int 剩余路程);

// The two advance buttons work while the vehicle uses no fuel or some fuel is left; they are
// blocked only by an empty fuel stock.
bool 可以前进(const 玩家& 角色);

// What driving some hours did.
struct 前进结果 {
  // Fuel burnt: min(hours × 油耗, fuel carried); empty for a vehicle that uses none.
  std::optional<int> 耗油;
  // The hours left reached 0 or below: the journey is over.
  bool 到达 = false;
};
// Drives 小时 hours: the time passes as work, the hours left fall by 小时 (possibly below 0),
// and the vehicle wears and burns fuel as on any trip of 小时 units (载具规则: 1 durability per
// hour with no lower bound, its fuel use per hour but never more than the backpack holds).
前进结果 前进(玩家& 角色, int 小时);
// Rests 小时 hours on the road: the time passes and energy recovers; the trip does not move.
void 休息(玩家& 角色, int 小时);
// The fuel-drum airdrop of the advert: 500 more fuel.
inline constexpr int 空投燃料数 = 500;
void 空投燃料(玩家& 角色);
// Ends the journey on the new map, leaving the hours left as they were.
void 到达(玩家& 角色);

}  // namespace 远行
