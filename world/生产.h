#pragma once
// The production cards of a floor. Planting, brewing and rain collection are started, counted
// down by the player's time wherever the player is, and collected once; the weapon, armour and
// medicine benches turn their material into a random item of their category at once; every
// bench and the kitchen rises one level per upgrade, up to level 10.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "world/楼层.h"

struct 玩家;
struct 据点;
struct 据点2;
struct 道具;
struct 工作台等级;

namespace 生产 {
inline constexpr int 升级材料 = 705;  // "筑阵材料"
inline constexpr int 满级 = 10;

// Planting, brewing and rain collection: started, then collected.
bool 是定时生产(int 类型);
// The weapon, armour and medicine benches.
bool 是制作台(int 类型);
// The item a time-based producer of 类型 yields: 602 from planting, 30 from brewing, 0 from rain
// collection.
int 定时产出(int 类型);
// The item category a crafting bench of 类型 makes: "武器", "防具" or "医疗".
std::string 制作类别(int 类型);

// The label of a time-based producer's button: "布置", "{0}月后领取" or "领取".
std::string 按钮文本(const 据点2& r);

// What a press on a time-based producer did.
enum class 按下结果 { 忽略, 开始, 领取 };
struct 按下 {
  按下结果 结果 = 按下结果::忽略;
  std::shared_ptr<道具> 收获;  // when collected: a copy of the output item with the amount
};
// Running (or unusable at its level): ignored. Idle: spends the start-up time as work, sets the
// countdown and the output, and records the card under (floor 层, location j) in the player's
// 生长据点. Ready: the output goes into the backpack and the record goes.
按下 按下生产(玩家& wj, const 据点& j, int 层, 据点2& r);

// The countdown refresh of the cards shown on floor 层 of location 据点索引: every record of
// 生长据点 on that floor whose card 有按钮 says is shown, in map order. A card whose countdown has
// run out becomes ready and its record goes, without disturbing the walk over the others.
// Returns the cards to redraw.
std::vector<std::shared_ptr<据点2>> 刷新倒计时(玩家& wj, const 据点& j, int 层,
                                               const std::function<bool(int)>& 有按钮);

// A crafting press: without 消耗 of the bench's material the toast "材料不足" and null;
// otherwise spends the crafting time, takes the material and puts one item made by
// 选择制作的道具 into the backpack, returned for the flying icon.
std::shared_ptr<道具> 制作(玩家& wj, const 据点2& r);
// An item of category str whose value lies within v × the bench's factors (both ends included),
// picked uniformly in table order; item 0 when none does. A new copy.
std::shared_ptr<道具> 选择制作的道具(const 据点2& r, const std::string& str, int v);

enum class 升级结果 { 成功, 已满级, 材料不足 };
// The cost after the player's research, taken from item 705, moves the bench to its next level.
// Refusals show "工作台已满级" or "材料不足".
升级结果 工作台升级(玩家& wj, 据点2& r);
// The record of the bench's next level; null at the top level.
std::shared_ptr<工作台等级> 下一等级(const 据点2& r);
}  // namespace 生产
