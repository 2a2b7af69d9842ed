#pragma once
// The balance bot's rules of thumb, on the records alone: what to eat, drink and take for
// healing, which weapon and armour to wear, where attribute points go, and whether a predicted
// battle is worth fighting.
#include <memory>
#include <string>

struct 玩家;
struct 道具;

namespace 机器人 {
struct 战况;

// Eating and drinking start below this share of a meter's maximum, healing below 治疗线.
inline constexpr float 进食线 = 0.5f;
inline constexpr float 治疗线 = 0.7f;
// A battle is fought when it is won with at least this share of the life maximum left.
inline constexpr float 战后生命线 = 0.3f;

// The consumable that best fills what the meters miss now (what it would waste counts
// against it), or null when nothing carried helps.
std::shared_ptr<道具> 选择食物(const 玩家& 角色);
// The medicine to take now: the smallest that heals what is missing, else the strongest; null
// while the cooldown runs or none is carried.
std::shared_ptr<道具> 选择药品(const 玩家& 角色);

// How much a weapon is worth to the character: its damage with the skill bonus per second of
// cooldown, twice that for a weapon that outranges the beasts' bites.
float 武器评分(const 玩家& 角色, const 道具& 武器);
// The best weapon and armour carried (the equipped ones included).
int 最佳武器(const 玩家& 角色);
int 最佳防具(const 玩家& 角色);

// The attribute (as the attributes panel names it) the next point goes to: shooting (the damage
// of the weapons that outrange the beasts) and close combat (the defence of every armour) above
// all, then crafting, searching, medicine, carrying and research.
std::string 下一属性(const 玩家& 角色);

// Whether the predicted battle is worth it.
bool 值得一战(const 玩家& 角色, const 战况& 况);
}  // namespace 机器人
