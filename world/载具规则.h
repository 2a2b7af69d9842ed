#pragma once
// What the vehicle does for the character who drives it: its speed with the fuel carried, who may
// drive a vehicle, putting a vehicle into use (the one driven until then stays on the map), repair
// with parts, the wear and fuel of a trip, and the parts a vehicle left on the map gives when it is
// dismantled.
#include <cstdint>
#include <memory>
#include <optional>

struct 玩家;
struct 道具;
struct 据点;

namespace 载具规则 {
// The backpack item that repairs vehicles ("器魂"), and the durability one part restores before
// the handcraft bonus.
inline constexpr int 修理零件索引 = 701;
inline constexpr int 每件修复耐久 = 20;

// The fuel the character carries (the backpack's item 704).
int 燃料数量(const 玩家& 角色);
// The speed of the vehicle driven, with the fuel carried; 1 without a vehicle, so that distances
// stand as they are.
float 速度(const 玩家& 角色);
// Whether the character's driving skill reaches the vehicle's requirement.
bool 能驾驶(const 玩家& 角色, const 道具& 车);

// Puts a copy of 车 into use. The vehicle driven until then, if any, stays on the map as a vehicle
// location: in the place of 让出 and under its identity when 让出 is a location of the list, else
// as a new location. With no vehicle to leave behind, 让出 leaves the list (its vehicle is the one
// now driven). Returns the location of the vehicle left behind, or null.
std::shared_ptr<据点> 换上(玩家& 角色, const std::shared_ptr<道具>& 车, std::shared_ptr<据点> 让出);

// The parts the next repair takes: the missing durability over what one part restores with the
// handcraft bonus, floor((耐久上限 − 耐久) / ((手工 / (手工 + 100) + 1) × 20)) in float, at most
// the parts in stock; 0 without a vehicle.
int 修理所需零件(const 玩家& 角色);
// Why no repair can be made now: none when one can (修理所需零件 is above 0).
enum class 修理受阻 { 无, 没有载具, 耐久不缺, 没有器魂 };
修理受阻 修理受阻原因(const 玩家& 角色);
// Uses 零件 parts, at most the stock, and restores 20 durability for each one used. Returns the
// parts used (none without a vehicle or without parts).
int 修理(玩家& 角色, int 零件);

// The wear of a trip of 折后路程 units: as much durability, which may go below 0.
void 载具消耗耐久(玩家& 角色, int 折后路程);
// The fuel of a trip of 折后路程 units: 折后路程 × 油耗, at most the stock. Returns what was taken,
// or nothing for a vehicle that burns no fuel (or no vehicle).
std::optional<int> 载具扣油(玩家& 角色, int 折后路程);

// What the backpack would hold with 车 driven instead: its space with the character's logistics,
// and whether the load carried now is over it (then entering and bypassing are refused).
struct 换车空间 {
  std::int64_t 空间 = 0;
  int 载重 = 0;
  bool 超重() const { return 载重 > 空间; }
};
换车空间 换上后空间(const 玩家& 角色, const 道具& 车);

// Dismantles the vehicle standing at 车位: its parts (道具::拆卸) go into the backpack and the
// location leaves the list. Returns the parts given, 0 included.
int 分解(玩家& 角色, const 据点& 车位);
}  // namespace 载具规则
