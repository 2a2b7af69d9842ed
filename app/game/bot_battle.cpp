/*
 * Predicts a battle on plain copies, then replays its outcome onto the real records. 推演 steps both
 * sides along one line and returns a 战况; 应用 passes its shots, hits and fallen zombies through
 * 战斗规则. Both need the same zombie list and an unchanged party between the calls, since 战况 refers
 * to them by index and order.
 */
#include "app/game/bot_battle.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "core/方法.h"
#include "data/僵尸.h"
#include "world/npc.h"
#include "world/战斗规则.h"
#include "world/玩家.h"

namespace 机器人 {

namespace {

// The battlefield along the line from the player (0) up to the enemy spawn rows.
constexpr float 上排距离 = 1240.0f;  // spawn row at the top, to the player's point
constexpr float 下排距离 = 1040.0f;
constexpr float 队友起点 = 100.0f;  // party points stand in front of the player
constexpr float 命中余量 = 40.0f;   // the boxes of the shot and of the target
constexpr float 步长 = 0.05f;
constexpr int 每秒入场 = 3;
// Below 上排距离, so a zombie from the 1240 row must walk at least 40 before it can hit the player at
// 0.
constexpr int 敌方射程上限 = 1200;

struct 我方 {
  float x = 0;
  int 血量 = 0;
  int 伤害 = 0;
  int 防御 = 0;
  int 射程 = 0;
  float 冷却 = 1;
  float 移速 = 0;
  float 倒计时 = 0;
  bool 玩家 = false;
};

struct 敌方 {
  int 序号 = 0;
  float x = 0;
  int 血量 = 0;
  int 伤害 = 0;
  int 防御 = 0;
  int 射程 = 0;
  float 移速 = 0;
  float 倒计时 = 0;
};

// The player's weapon and armour as they wear during the battle: copies of the equipped stacks
// and of the defaults they fall back to, worn as 战斗规则 wears the real ones.
class 装备 {
 public:
  explicit 装备(const 玩家& 角色) : 角色_(角色), 武器_(角色.武器), 防具_(角色.防具) {
    // emplace keeps the first copy, so a default that is already worn stays a single stack.
    for (int 号 : {角色.武器, 角色.防具, 战斗规则::默认武器, 战斗规则::默认防具})
      堆_.emplace(号, *角色.背包.at(号));
  }
  const 道具& 武器() const { return 堆_.at(武器_); }
  int 伤害() const {
    const 道具& 手中 = 武器();
    return 战斗规则::技能加成(手中.射击需求 <= 0 ? 角色_.近战 : 角色_.射击, 手中.伤害);
  }
  int 防御() const { return 战斗规则::技能加成(角色_.近战, 堆_.at(防具_).防御); }
  void 开火() { 磨损(堆_.at(武器_), 1, 武器_, 战斗规则::默认武器); }
  void 挨打(int 伤害) { 磨损(堆_.at(防具_), std::min(防御(), 伤害), 防具_, 战斗规则::默认防具); }

 private:
  // Wear beyond zero is dropped: durability 5 less 8 uses up one piece and starts the next at
  // full. When the last piece goes, 号 moves to the default; a default that runs out stays in use.
  void 磨损(道具& 物, int 量, int& 号, int 默认) {
    物.耐久 -= 量;
    if (物.耐久 > 0) return;
    物.数量 -= 1;
    物.耐久 = 物.耐久上限;
    if (物.数量 <= 0) 号 = 默认;
  }
  const 玩家& 角色_;
  int 武器_;
  int 防具_;
  std::map<int, 道具> 堆_;
};

}  // namespace

战况 推演(const 玩家& 角色, const std::vector<std::shared_ptr<僵尸>>& 敌人) {
  战况 况;
  std::vector<我方> 己方;
  装备 身上(角色);
  auto 更新玩家 = [&](我方& 我) {
    const 道具& 武 = 身上.武器();
    我.伤害 = 身上.伤害();
    我.防御 = 身上.防御();
    我.射程 = 武.射程;
    我.冷却 = std::max(武.冷却, 0.1f);
  };
  {
    我方 我;
    我.玩家 = true;
    我.血量 = 角色.生命();
    更新玩家(我);
    // Must go in first: the end checks and the results read the player as 己方[0].
    己方.push_back(我);
  }
  for (const auto& [键, 人] : 角色.参战npc) {
    我方 友;
    友.x = 队友起点;
    友.血量 = 人->血量上限;
    友.伤害 = 人->武器 ? 人->武器->伤害 : 0;
    友.防御 = 人->防具 ? 人->防具->防御 : 0;
    友.射程 = 人->武器 ? 人->武器->射程 : 0;
    友.冷却 = 人->武器 ? std::max(人->武器->冷却, 0.1f) : 1.0f;
    友.移速 = static_cast<float>(人->移速);
    己方.push_back(友);
  }
  std::vector<敌方> 场上;
  std::size_t 下一个 = 0;
  float 入场倒计时 = 0;
  float t = 0;
  auto 最近敌人 = [&](float x) -> 敌方* {
    敌方* 近 = nullptr;
    for (auto& 敌 : 场上)
      if (敌.血量 > 0 && (!近 || std::abs(敌.x - x) < std::abs(近->x - x))) 近 = &敌;
    return 近;
  };
  auto 最近我方 = [&](float x) -> 我方* {
    我方* 近 = nullptr;
    for (auto& 我 : 己方)
      if (我.血量 > 0 && (!近 || std::abs(我.x - x) < std::abs(近->x - x))) 近 = &我;
    return 近;
  };
  auto 击中敌人 = [&](敌方& 敌, int 伤害) {
    敌.血量 -= 战斗规则::受伤(伤害, 敌.防御);
    // 最近敌人 returns only the living, so no index is recorded twice.
    if (敌.血量 <= 0) 况.倒下顺序.push_back(敌.序号);
  };
  while (t < 最长秒数) {
    if (入场倒计时 <= 0) {
      入场倒计时 = 1;
      for (int 次 = 0; 次 < 每秒入场 && 下一个 < 敌人.size(); ++次, ++下一个) {
        const 僵尸& 只 = *敌人[下一个];
        敌方 敌;
        敌.序号 = static_cast<int>(下一个);
        敌.x = 下一个 % 2 == 0 ? 上排距离 : 下排距离;
        敌.血量 = 只.血量;
        敌.伤害 = 只.伤害;
        敌.防御 = 只.防御;
        敌.射程 = std::min(只.射程, 敌方射程上限);
        敌.移速 = static_cast<float>(只.移速);
        场上.push_back(敌);
      }
    } else {
      入场倒计时 -= 步长;
    }
    for (auto& 我 : 己方) {
      if (我.血量 <= 0) continue;
      if (我.倒计时 > 0) 我.倒计时 -= 步长;
      敌方* 敌 = 最近敌人(我.x);
      if (!敌) continue;
      const float 距离 = std::abs(敌->x - 我.x);
      const float 可及 = static_cast<float>(我.射程) + (我.玩家 ? 命中余量 : 0.0f);
      if (距离 <= 可及) {
        if (我.倒计时 > 0) continue;
        // Set before 更新玩家, so the shot that uses up a weapon still waits out that weapon's
        // cooldown.
        我.倒计时 = 我.冷却;
        击中敌人(*敌, 我.伤害);
        if (我.玩家) {
          ++况.开火次数;
          身上.开火();
          更新玩家(我);
        }
      } else if (!我.玩家) {
        // The extra 1 ends the walk just inside the range: 2 short of it at speed 100, the step is
        // min(5, 3) = 3.
        我.x += std::min(我.移速 * 步长, 距离 - 可及 + 1.0f);
      }
    }
    for (auto& 敌 : 场上) {
      if (敌.血量 <= 0) continue;
      我方* 目标 = 最近我方(敌.x);
      if (!目标) break;
      const float 距离 = std::abs(敌.x - 目标->x);
      if (距离 <= static_cast<float>(敌.射程)) {
        if (敌.倒计时 <= 0) {
          敌.倒计时 = 1;
          目标->血量 -= 战斗规则::受伤(敌.伤害, 目标->防御);
          if (目标->玩家) {
            // Kept as raw damage, because 应用 takes it through the defence again.
            况.受击伤害.push_back(敌.伤害);
            身上.挨打(敌.伤害);
            更新玩家(*目标);
          }
        } else {
          // The wait runs down only with a target in range; it starts at 0, so the first hit needs
          // no wait.
          敌.倒计时 -= 步长;
        }
      } else {
        敌.x -= std::min(敌.移速 * 步长, 距离 - static_cast<float>(敌.射程) + 1.0f);
      }
    }
    t += 步长;
    // Checked before victory, so falling in the same step as the last zombie is a loss. An empty
    // zombie list wins after one step.
    if (己方[0].血量 <= 0) break;
    if (下一个 >= 敌人.size() &&
        std::none_of(场上.begin(), 场上.end(), [](const 敌方& 敌) { return 敌.血量 > 0; })) {
      况.胜利 = true;
      break;
    }
  }
  况.用时 = t;
  况.剩余生命 = std::max(己方[0].血量, 0);
  for (std::size_t i = 1; i < 己方.size(); ++i) 况.队友剩余血量.push_back(己方[i].血量);
  return 况;
}

void 应用(玩家& 角色, const std::vector<std::shared_ptr<僵尸>>& 敌人, const 战况& 况) {
  角色.战斗收获 = {};
  for (int 次 = 0; 次 < 况.开火次数; ++次) 战斗规则::武器磨损(角色);
  for (int 伤害 : 况.受击伤害) {
    // Read before the wear, so life and armour both use the defence that met this hit.
    const int 防御 = 战斗规则::玩家防御(角色);
    角色.生命(角色.生命() - 战斗规则::受伤(伤害, 防御));
    战斗规则::防具磨损(角色, 防御, 伤害);
    // A dead player ends the replay: party health stays as it was and no loot is given.
    if (角色.生命() <= 0) return;
  }
  std::size_t i = 0;
  for (auto& [键, 人] : 角色.参战npc) {
    if (i < 况.队友剩余血量.size()) 人->血量 = 况.队友剩余血量[i];
    ++i;
  }
  // Comes after the loop above, which matches health to members by position.
  战斗规则::清除阵亡队友(角色);
  auto& 方 = 方法::单例();
  for (int 序号 : 况.倒下顺序) {
    auto& 只 = *敌人[static_cast<std::size_t>(序号)];
    只.血量 = 0;
    战斗规则::僵尸掉落(角色, 只, 方.随机数(0.0f, 1.0f));
  }
}

}  // namespace 机器人
