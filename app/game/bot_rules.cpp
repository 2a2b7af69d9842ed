/*
 * Picks what the bot eats, takes, wears and learns next, and judges predicted fights. The item
 * choices each make one pass over the backpack, skip empty stacks and keep the best candidate so
 * far. Nothing here changes the character: the caller uses the returned item or index, then asks
 * again, since each use shifts the gaps and scores.
 */
#include "app/game/bot_rules.h"

#include <algorithm>
#include <array>

#include "app/game/bot_battle.h"
#include "world/战斗规则.h"
#include "world/玩家.h"

namespace 机器人 {

namespace {
// Clamped at 0, so a meter above its maximum counts as full rather than as a negative gap.
int 缺(int 值, int 上限) {
  return std::max(上限 - 值, 0);
}
// A beast's bite reaches this far; a weapon that reaches beyond it hits first and hits the
// beasts that spit from afar.
constexpr int 远程射程 = 500;
}  // namespace

std::shared_ptr<道具> 选择食物(const 玩家& 角色) {
  const int 缺饥 = 缺(角色.饥饿(), 角色.饥饿上限);
  const int 缺水 = 缺(角色.水分(), 角色.水分上限);
  const int 缺命 = 缺(角色.生命(), 角色.生命上限);
  const int 缺精 = 缺(角色.疲劳(), 角色.疲劳上限);
  std::shared_ptr<道具> 最佳;
  float 最佳分 = 0;
  for (const auto& [索引, 物] : 角色.背包) {
    if (物->数量 <= 0 || 物->类别 != "消耗品") continue;
    const int 有用 = std::min(物->饥饿, 缺饥) + std::min(物->水分, 缺水) +
                     std::min(物->生命, 缺命) + std::min(物->疲劳, 缺精);
    const int 浪费 = (物->饥饿 + 物->水分 + 物->生命 + 物->疲劳) - 有用;
    // The cheaper of two that help as much goes first; the valuable ones wait for a big gap.
    const float 分 = static_cast<float>(有用) - 0.5f * static_cast<float>(浪费) -
                     0.01f * static_cast<float>(物->价值);
    if (有用 > 0 && 分 > 最佳分) {
      最佳分 = 分;
      最佳 = 物;
    }
  }
  return 最佳;
}

std::shared_ptr<道具> 选择药品(const 玩家& 角色) {
  if (角色.医疗物品使用倒计时 > 0) return nullptr;
  const int 缺命 = 缺(角色.生命(), 角色.生命上限);
  std::shared_ptr<道具> 够用, 最强;
  for (const auto& [索引, 物] : 角色.背包) {
    if (物->数量 <= 0 || 物->类别 != "医疗") continue;
    const int 疗效 = 战斗规则::技能加成(角色.医疗, 物->生命);
    // The bonus decides whether a medicine is enough; the raw healing figure is enough to rank
    // them, as the same skill applies to all.
    if (疗效 >= 缺命 && (!够用 || 物->生命 < 够用->生命)) 够用 = 物;
    if (!最强 || 物->生命 > 最强->生命) 最强 = 物;
  }
  return 够用 ? 够用 : 最强;
}

float 武器评分(const 玩家& 角色, const 道具& 武器) {
  const bool 远程 = 武器.射击需求 >= 1;
  const int 伤害 = 战斗规则::技能加成(远程 ? 角色.射击 : 角色.近战, 武器.伤害);
  // The floor of 0.1 keeps a zero cooldown from dividing by zero: 20 damage then scores 200.
  const float 每秒 = static_cast<float>(伤害) / std::max(武器.冷却, 0.1f);
  return 武器.射程 > 远程射程 ? 每秒 * 2.0f : 每秒;
}

int 最佳武器(const 玩家& 角色) {
  int 最佳 = 角色.武器;
  float 最佳分 = 武器评分(角色, 战斗规则::武器(角色));
  for (const auto& [索引, 物] : 角色.背包) {
    if (物->数量 <= 0 || 物->类别 != "武器") continue;
    const float 分 = 武器评分(角色, *物);
    // Strictly greater, so a tie keeps the worn weapon and the caller has no swap to make.
    if (分 > 最佳分) {
      最佳分 = 分;
      最佳 = 索引;
    }
  }
  return 最佳;
}

int 最佳防具(const 玩家& 角色) {
  int 最佳 = 角色.防具;
  int 最佳防 = 战斗规则::防具(角色).防御;
  for (const auto& [索引, 物] : 角色.背包) {
    if (物->数量 <= 0 || 物->类别 != "防具") continue;
    if (物->防御 > 最佳防) {
      最佳防 = 物->防御;
      最佳 = 索引;
    }
  }
  return 最佳;
}

std::string 下一属性(const 玩家& 角色) {
  // Shares of the points spent so far that each attribute aims at.
  struct 目标 {
    const char* 名;
    int 玩家::*字段;
    int 份;
  };
  static constexpr std::array<目标, 7> 目标表{{
      {"器术", &玩家::射击, 6},
      {"战法", &玩家::近战, 6},
      {"炼器", &玩家::手工, 4},
      {"灵识", &玩家::探索, 1},
      {"炼药", &玩家::医疗, 1},
      {"存物", &玩家::后勤, 1},
      {"阵法", &玩家::研究, 1},
  }};
  const 目标* 选 = &目标表[0];
  float 最低 = 1e9f;
  for (const auto& 标 : 目标表) {
    const float 比 = static_cast<float>(角色.*标.字段) / static_cast<float>(标.份);
    // The attribute furthest behind its share wins, ties going to the earlier row. From all zeros
    // the first point goes to 器术; its ratio is then 1/6, so 战法 at 0 is next.
    if (比 < 最低) {
      最低 = 比;
      选 = &标;
    }
  }
  return 选->名;
}

bool 值得一战(const 玩家& 角色, const 战况& 况) {
  return 况.胜利 &&
         static_cast<float>(况.剩余生命) >= 战后生命线 * static_cast<float>(角色.生命上限);
}

}  // namespace 机器人
