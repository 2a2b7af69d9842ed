#pragma once
// What a battle, its outcome and the horde encounter do to the records: the damage and defence
// the player's skills give, the points a hit takes through defence, the wear of the weapon at
// every shot and of the armour at every hit, the loot of a fallen zombie or survivor, the end of
// a horde with a lord, the fallen teammates, the takings of a victory and of ramming a horde, the
// reputation a victory gains or costs, and the revival.
//
// The item-table and zombie-table records are never changed here: a battle changes the player's
// own stacks, the location's zombie copies and the survivors.
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "core/有序字典.h"

struct 玩家;
struct 据点;
struct 僵尸;
struct npc;
struct 道具;

namespace 战斗规则 {
// The default equipment a worn-out stack falls back to.
inline constexpr int 默认武器 = 301;
inline constexpr int 默认防具 = 501;
// Zombie loot: the item 等级 + 200, one item per level 1 to 10.
inline constexpr int 掉落基础索引 = 200;
inline constexpr int 首个掉落索引 = 201;
inline constexpr int 末个掉落索引 = 210;
// The chance of each piece of a hostile survivor's backpack to drop.
inline constexpr float 人物掉落概率 = 0.3f;
// The reputation each survivor beaten costs.
inline constexpr int 每人声望 = 100;

// floor((s / (s + 100) + 1) × 基础) in single precision: skill 0 keeps the base, skill 100 gives
// one and a half times it, and the factor approaches 2.
int 技能加成(int 技能, int 基础);
// The points a hit of 伤害 takes from a defender with 防御: at least 1.
int 受伤(int 伤害, int 防御);
// The hit points left after losing 失血 of 血量: never below 0, the fallen lie at 0.
int 受伤后血量(int 血量, int 失血);

// The player's equipped stacks (the backpack's own records).
道具& 武器(玩家& 角色);
道具& 防具(玩家& 角色);
const 道具& 武器(const 玩家& 角色);
const 道具& 防具(const 玩家& 角色);
// The damage the player deals: the weapon's damage raised by close combat, or by shooting for a
// ranged weapon (射击需求 at least 1).
int 玩家伤害(const 玩家& 角色);
// The defence the player has: the armour's defence raised by close combat, whatever the weapon.
int 玩家防御(const 玩家& 角色);

// A worn weapon or armour whose last piece left the backpack (discarded, traded, given away)
// is taken off: the slot falls back to the default, as when the last piece wears out.
void 换下用完的装备(玩家& 角色);
// One shot's wear: the weapon loses 1 durability; a stack worn to 0 loses one piece and the next
// piece starts whole; once no piece is left the default weapon is equipped. The default weapon
// wears the same way and keeps working with its count below 0.
void 武器磨损(玩家& 角色);
// One hit's wear on the armour: min(有效防御, 伤害) durability, with the same rule of pieces and
// the default armour.
void 防具磨损(玩家& 角色, int 有效防御, int 伤害);

// A zombie's loot on the roll x in [0, 1]: nothing up to 0.3, then 1 piece up to 0.8, 2 up to
// 0.95, else 3.
int 掉落数量(float x);
// The loot of the fallen zombie on the roll x: the pieces go straight into the backpack and the
// battle takings. Returns the item index and the count, or nothing.
std::optional<std::pair<int, int>> 僵尸掉落(玩家& 角色, const 僵尸& 倒下, float x);
// The loot of a fallen hostile survivor: every piece of its backpack drops with 人物掉落概率 (its
// own backpack keeps it), into the player's backpack and the battle takings. Item index → count,
// in the order of its backpack.
有序字典<int, int> 人物掉落(玩家& 角色, const npc& 倒下);

// The end of a horde battle with a lord: the lord leaves the map's appeared lords; when no lord
// is left to appear or standing, one more map is unlocked. True when a map was unlocked and the
// unlocked count is at most 8 (the toast "新的地图已解锁" shows then).
bool 领主被击败(玩家& 角色, const 据点& 尸潮);
// Removes every party member whose health is 0 or less from the party and the survivor list.
void 清除阵亡队友(玩家& 角色);
// True once no enemy waits and none stands on the field.
bool 战斗已结束(int 待命敌人数量, int 上阵敌人数量);

// The durability a vehicle loses ramming the horde: the damage of its zombies (and its lord's),
// reduced by handicraft, floor((H / (H + 100) × −0.5 + 1) × D) in float.
int 载具损失耐久(const 玩家& 角色, const 据点& 尸潮);
// Ramming is allowed when the vehicle's durability covers the loss and no lord leads the horde.
bool 可以撞过去(const 玩家& 角色, const 据点& 尸潮, int 损失耐久);
// Why ramming is not allowed: none when it is.
enum class 撞击受阻 { 无, 没有载具, 有领主, 耐久不足 };
撞击受阻 撞击受阻原因(const 玩家& 角色, const 据点& 尸潮, int 损失耐久);
// The takings of ramming the horde: per zombie a roll; a zombie with at least as much health as
// the vehicle's ram power survives and yields nothing. Keys 201 to 210, each present.
有序字典<int, int> 撞击收获(const 玩家& 角色, const 据点& 尸潮);

// "名字*数量" of every entry above 0, joined with ",".
std::string 收获文本(const 有序字典<int, int>& 收获);
// What the victory panel shows: "收获：" + takings + "。", and for a ram the durability line.
std::string 收获说明(const std::string& 收获, std::optional<int> 载具损失耐久);

// A survivor battle won: the reputation of 击败人数 survivors is lost. Returns what was lost.
int 击败人物声望(玩家& 角色, int 击败人数);
// The reputation a horde of level L gives when it is cleared from the location list:
// max(L × L, 1).
int 尸潮声望(int 等级);

// What a claim gave: the items (index → count added) and, from the location list, the
// reputation gained.
struct 领取结果 {
  有序字典<int, int> 道具;
  std::optional<int> 声望;
};
// Claims a victory. 撞击 holds the ram's takings and durability loss, or nothing after a battle;
// 倍数 is 1 or 2 (the doubled claim after an advert). After a battle the takings are already in
// the backpack, so only the doubled claim adds them once more; a ram adds its takings × 倍数 and
// costs the durability. From the location list (主页类型 0) the horde 尸潮 leaves the list and
// its level's reputation is gained.
领取结果 领取(玩家& 角色, int 倍数, const 有序字典<int, int>* 撞击收获值,
              std::optional<int> 撞击损耗, const std::shared_ptr<据点>& 尸潮);

// Full life again after the revival advert.
void 复活(玩家& 角色);
}  // namespace 战斗规则
