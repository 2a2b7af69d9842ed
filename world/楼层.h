#pragma once
// Walking the floors of a location: going in and out, one floor deeper or shallower, what the
// stairs allow while zombies stand on the floor, the page title, and the clean-ups of a floor
// after a battle. The floor the player stands on is the location's 当前探索层数.
#include <memory>
#include <string>
#include <vector>

#include "core/有序字典.h"

struct 玩家;
struct 据点;
struct 据点2;

namespace 楼层 {
using 卡牌表 = 有序字典<int, std::shared_ptr<据点2>>;

// The cards of floor 层 of j (an empty floor is made for a floor the location lacks).
卡牌表& 卡牌(据点& j, int 层);
// The cards of the floor the player stands on; null when the player is inside no location.
卡牌表* 当前层卡牌(玩家& wj);
// The location the player is inside while the inside page is current, else null.
std::shared_ptr<据点> 所在据点(const 玩家& wj);

// The player goes into r: the inside page becomes current, on floor 0. The trip itself is paid
// by the caller.
void 进入据点(玩家& wj, 据点& r);
// The page opens on j: the first floor counts as explored, and a stored floor the location does
// not have falls back to 0. Returns the floor to show.
int 打开(据点& j);
// The player goes back to the location list; the location forgets the floor.
void 离开据点(玩家& wj);

// The index of the deepest floor.
int 层数上限(const 据点& j);
// True when floor 层 holds indoor zombies: they block the stairs.
bool 有丧尸(据点& j, int 层);
// One floor deeper or shallower, when the stairs allow it; a first visit deeper counts one more
// explored floor. False when the player stays.
bool 去往下层(据点& j);
bool 去往上层(据点& j);

struct 楼梯 {
  bool 返回据点 = false;  // leaving is possible from the entrance floor only
  bool 去往下层 = false;
  bool 去往上层 = false;
};
楼梯 楼梯状态(据点& j);
// Why a stair button cannot be taken now: none when it can.
enum class 去向 { 返回据点, 去往下层, 去往上层 };
enum class 楼梯受阻 {
  无,
  不在入口,  // leaving is from the entrance floor only
  有丧尸,    // zombies on this floor block the stairs
  最底层,    // no floor deeper
  最顶层,    // the entrance floor: nothing above
};
楼梯受阻 楼梯受阻原因(据点& j, 去向 往);

// "{name}(第{floor}层/共{floors}层)", floors counted from 1.
std::string 标题(const 据点& j);

// Floor clean-ups on the current floor, each returning the identities of the cards it removed.
// Every survivor card (inside a location only).
std::vector<int> 移除当前层全部npc(玩家& wj);
// The survivor cards whose survivor has no health left (inside a location only).
std::vector<int> 清理npc(玩家& wj);
// Every indoor-zombie card.
std::vector<int> 移除丧尸卡牌(玩家& wj);
}  // namespace 楼层
