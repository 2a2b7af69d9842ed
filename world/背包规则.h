#pragma once
// What the backpack's actions do to the character: the stacks each tab lists and their order,
// using a stack (eating and drinking, medicine with its cooldown, experience goods, equipping),
// discarding and, inside a location, putting items down on the floor, and the texts the
// backpack shows for a stack and for the load.
#include <memory>
#include <string>
#include <vector>

struct 玩家;
struct 道具;
struct 据点2;

namespace 背包规则 {
// The five tabs: 0 consumables, 1 medicine, 2 rare goods, 3 weapons and armour, 4 materials.
inline constexpr int 分类数 = 5;
inline constexpr int 装备分类 = 3;

// The stacks tab 分类 lists: those carried (count above 0) of its categories, the most valuable
// first, equal values in backpack order.
std::vector<std::shared_ptr<道具>> 分类物品(const 玩家& 角色, int 分类);
// The same for the equipment mode, which lists one category exactly ("武器" or "防具").
std::vector<std::shared_ptr<道具>> 类别物品(const 玩家& 角色, const std::string& 类别);

// What a use did.
enum class 用途 {
  未用,  // nothing changed: too few carried, a material, or medicine still cooling down
  消耗,  // the items were used up
  装备,  // a weapon or armour is now worn (nothing is used up)
};

// Uses 次数 of the stack d of 角色's backpack, by its category:
//  - consumables: water, hunger, life and energy each rise by 次数 × the item's figure;
//  - medicine, when its cooldown has run out: life rises by 次数 × the item's life raised by the
//    medical skill, and one cooldown of the item starts; during the cooldown nothing is used and
//    the toast "医疗物品{n}月之后可以再次使用" tells the wait;
//  - rare goods: 次数 × their experience, which may bring level-ups, then the toast "获得{n}修为";
//  - weapons and armour: worn from now on (the toast "装备成功"), whatever they require.
// Nothing happens when 次数 is not between 1 and the stack's count.
用途 使用(玩家& 角色, 道具& d, int 次数);

// Why the use buttons cannot act on the stack selected (null for none): none when they can.
// Equipment is always usable (it is worn); materials never are; medicine waits for its cooldown.
enum class 使用受阻 { 无, 未选中, 不能使用, 冷却中 };
使用受阻 使用受阻原因(const 玩家& 角色, const 道具* d);
// The toast of a use refused while medicine cools down.
std::string 冷却提示(const 玩家& 角色);

// What a discard did: how many left the backpack and, inside a location, the floor's item card
// they went onto (null on the location list, where discarded items are gone).
struct 丢弃结果 {
  int 数量 = 0;
  std::shared_ptr<据点2> 道具牌;
};
// Takes up to 数量 of the stack d out of the backpack. Inside a location they are put down on
// the current floor (卡牌行动::放下物品); elsewhere they are gone.
丢弃结果 丢弃(玩家& 角色, 道具& d, int 数量);

// The backpack's description of a stack: its name and total weight, then the figures of its
// category; empty for no stack.
std::string 道具介绍(const 道具* d);
// "空间：{load}/{capacity}" with the capacity of the vehicle driven (0 without one).
std::string 载重文本(const 玩家& 角色);
}  // namespace 背包规则
