#pragma once
// The balance bot's picture of a battle: the real battle's rules (zombies enter three a second
// from the top rows and walk to the nearest fighter of the player's side until it is in their
// range, then hit once a second; the player stands and fires at its weapon's cooldown; party
// members walk up to their range and fire; every hit takes 战斗规则::受伤 through the defence)
// played along one line in fixed steps, with the player's aim taken as perfect. It only
// predicts: 应用 then puts what the battle did on the records.
#include <memory>
#include <vector>

struct 玩家;
struct 僵尸;
struct npc;

namespace 机器人 {

struct 战况 {
  bool 胜利 = false;
  int 剩余生命 = 0;               // the player's life at the end
  int 开火次数 = 0;               // the player's shots
  std::vector<int> 受击伤害;      // the damage of every hit on the player, before its defence
  std::vector<int> 倒下顺序;      // indices into the zombie list, in the order they fell
  std::vector<int> 队友剩余血量;  // per party member in 参战npc order
  float 用时 = 0;                 // seconds
};

// The longest a battle is played before it counts as lost (a beast out of reach).
inline constexpr float 最长秒数 = 240.0f;

// Plays the zombies 敌人 against the character and its party as they stand now.
战况 推演(const 玩家& 角色, const std::vector<std::shared_ptr<僵尸>>& 敌人);

// What the battle did: the weapon's wear per shot, life and armour wear per hit, the party's
// health (the fallen leave), and the loot of every zombie that fell (into the backpack and the
// battle's takings, which are cleared first).
void 应用(玩家& 角色, const std::vector<std::shared_ptr<僵尸>>& 敌人, const 战况& 况);

}  // namespace 机器人
