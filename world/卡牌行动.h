#pragma once
// What the player does with the cards of a floor besides searching: resting on a bed, trading
// with a survivor and taking it into the friends list, and putting down and picking up items.
#include <memory>

#include "world/楼层.h"

struct 玩家;
struct 据点2;
struct 道具;

namespace 卡牌行动 {
// Rests 小时 units on bed r: energy rises by 小时 × its rest rate.
void 休息(玩家& wj, const 据点2& r, int 小时);

// Whether the survivor of card r trades with the player: not below reputation 0. A refusal shows
// the toast "你的声望过低,{name}拒绝和你交易".
bool 可以交易(const 玩家& wj, const 据点2& r);
// The survivor of card r joins the friends list and its card leaves floor 层, with the toast
// "{name}已出现在你的好友列表中".
void 结交npc(玩家& wj, 楼层::卡牌表& 层, const std::shared_ptr<据点2>& r);

// Puts v of item d down on the floor the player stands on: onto the item card of the same item
// when there is one, else onto a new item card. Raises "更新道具牌" with that card and returns
// it; null when the player is inside no location or v is not positive. The backpack takes the
// items out itself.
std::shared_ptr<据点2> 放下物品(玩家& wj, const 道具& d, int v);
// One item of the pile r into the backpack; the pile leaves floor 层 when it is empty. Returns a
// one-item copy for the flying icon.
std::shared_ptr<道具> 拾取一个(玩家& wj, 楼层::卡牌表& 层, const std::shared_ptr<据点2>& r);
// The whole pile r into the backpack; the pile leaves floor 层. Returns the stack for the icon.
std::shared_ptr<道具> 全部拾取(玩家& wj, 楼层::卡牌表& 层, const std::shared_ptr<据点2>& r);
}  // namespace 卡牌行动
