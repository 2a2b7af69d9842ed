/*
 * Tracks where the player stands and what the stairs allow. 主页类型 and 玩家所在据点索引 on the player name
 * the location, while 当前探索层数 on the location names the floor. The three clean-ups share 移除, which
 * does nothing when the player is inside no location.
 */
#include "world/楼层.h"

#include <algorithm>
#include <functional>

#include "world/据点类型.h"
#include "world/玩家.h"
#include "world/玩家状态值.h"

namespace 楼层 {

卡牌表& 卡牌(据点& j, int 层) {
  return j.据点内卡牌[层];
}

std::shared_ptr<据点> 所在据点(const 玩家& wj) {
  if (wj.主页类型 != 主页类型值::据点内) return nullptr;
  auto 找到 = wj.据点列表.find(wj.玩家所在据点索引);
  // The stored identity may no longer be on the list, which counts as being nowhere.
  return 找到 == wj.据点列表.end() ? nullptr : 找到->second;
}

卡牌表* 当前层卡牌(玩家& wj) {
  auto j = 所在据点(wj);
  // Points into the location itself, so it is valid only while that location lives.
  return j ? &卡牌(*j, j->当前探索层数) : nullptr;
}

void 进入据点(玩家& wj, 据点& r) {
  wj.主页类型 = 主页类型值::据点内;
  wj.玩家所在据点索引 = r.索引;
  r.当前探索层数 = 0;
}

int 打开(据点& j) {
  if (j.已探索层数 == 0) j.已探索层数 = 1;
  if (j.当前探索层数 < 0 || j.当前探索层数 > std::max(层数上限(j), 0)) j.当前探索层数 = 0;
  return j.当前探索层数;
}

void 离开据点(玩家& wj) {
  // Done before the page changes, since 所在据点 returns null on any other page.
  if (auto j = 所在据点(wj)) j->当前探索层数 = 0;
  wj.主页类型 = 主页类型值::据点列表;
}

int 层数上限(const 据点& j) {
  return j.层数 - 1;
}

bool 有丧尸(据点& j, int 层) {
  for (auto& [索引, 卡] : 卡牌(j, 层)) {
    if (卡->类型 == 卡牌类型::丧尸) return true;
  }
  return false;
}

楼梯 楼梯状态(据点& j) {
  const int 层 = j.当前探索层数;
  const bool z = 有丧尸(j, 层);
  // On floor 1 of 3 both stairs are open, and one zombie card closes both; leaving from floor 0
  // ignores zombies.
  return {层 == 0, 层 < 层数上限(j) && !z, 层 > 0 && !z};
}

bool 去往下层(据点& j) {
  if (!楼梯状态(j).去往下层) return false;
  j.当前探索层数 += 1;
  // Going from floor 0 to 1 with one floor explored makes it 2; repeating the walk changes
  // nothing. Relies on 打开 having raised the count to 1.
  if (j.已探索层数 == j.当前探索层数) j.已探索层数 += 1;
  return true;
}

bool 去往上层(据点& j) {
  if (!楼梯状态(j).去往上层) return false;
  j.当前探索层数 -= 1;
  return true;
}

std::string 标题(const 据点& j) {
  return j.名称 + "(第" + std::to_string(j.当前探索层数 + 1) + "层/共" +
         std::to_string(层数上限(j) + 1) + "层)";
}

namespace {
// Removes the cards of the current floor that 选中 picks, walking a copy of the identities.
std::vector<int> 移除(玩家& wj, const std::function<bool(const 据点2&)>& 选中) {
  std::vector<int> 移除的;
  卡牌表* 层 = 当前层卡牌(wj);
  if (!层) return 移除的;
  std::vector<int> 索引列表;
  for (auto& [索引, 卡] : *层) 索引列表.push_back(索引);
  for (int 索引 : 索引列表) {
    if (选中(*层->at(索引))) {
      层->erase(索引);
      移除的.push_back(索引);
    }
  }
  return 移除的;
}
}  // namespace

std::vector<int> 移除当前层全部npc(玩家& wj) {
  return 移除(wj, [](const 据点2& 卡) { return 卡.类型 == 卡牌类型::npc; });
}

std::vector<int> 清理npc(玩家& wj) {
  return 移除(wj, [](const 据点2& 卡) {
    // A card holding no survivor is removed like a dead one.
    return 卡.类型 == 卡牌类型::npc && (!卡.npc || 卡.npc->血量 <= 0);
  });
}

std::vector<int> 移除丧尸卡牌(玩家& wj) {
  return 移除(wj, [](const 据点2& 卡) { return 卡.类型 == 卡牌类型::丧尸; });
}

// Position is tested before zombies, so the deepest floor reports 最底层 even with zombies on it.
楼梯受阻 楼梯受阻原因(据点& j, 去向 往) {
  const int 层 = j.当前探索层数;
  switch (往) {
    case 去向::返回据点:
      return 层 == 0 ? 楼梯受阻::无 : 楼梯受阻::不在入口;
    case 去向::去往下层:
      if (层 >= 层数上限(j)) return 楼梯受阻::最底层;
      break;
    case 去向::去往上层:
      if (层 <= 0) return 楼梯受阻::最顶层;
      break;
  }
  return 有丧尸(j, 层) ? 楼梯受阻::有丧尸 : 楼梯受阻::无;
}
}  // namespace 楼层
