#pragma once
// The character a new game starts with, made from the new-game values kept in the save data:
// the attribute points bought before the start, and the starting vehicle among the packs'.
#include <memory>
#include <string>

struct 存档数据;
struct 玩家;
struct 道具;

namespace 新角色 {
// Spends one creation point on the attribute with the shown name. False, and nothing changes,
// without a point left or for a name that is not an attribute.
bool 加点(存档数据& cd, const std::string& 属性名);
// Points an advert grants: now and in every later reset of the points.
void 奖励通用点(存档数据& cd, int 点数);

// True when some activated pack holds a vehicle: a game cannot start without one.
bool 有开局载具(const 存档数据& cd);
// Places the starting vehicle 车 (a table record): driven when the character has none or 车 is
// worth at least as much as the one driven (which then waits on the map), else left on the map.
void 放置开局载具(玩家& 角色, const std::shared_ptr<道具>& 车);
// Makes the new character in a new slot under the key for 时间文本 and makes it current: its
// starting values, the unspent points and the attributes of the new-game values, the contents of
// every activated pack in order, vehicles placed by 放置开局载具. Then resets the new-game values
// to their defaults. Needs 有开局载具.
std::shared_ptr<玩家> 新建角色(存档数据& cd, const std::string& 时间文本);
}  // namespace 新角色
