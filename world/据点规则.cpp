/*
 * Carries out the actions of the location list on the character. Entering and bypassing test the
 * load before changing anything and end in 支付, which charges the same discounted distance as time,
 * wear and fuel. 探索 sets the mark 新发现, and 看过 or 进入 clears it.
 */
#include "world/据点规则.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "world/据点.h"
#include "world/据点2.h"
#include "world/据点类型.h"
#include "world/楼层.h"
#include "world/玩家.h"
#include "world/玩家状态值.h"
#include "world/载具规则.h"

namespace 据点规则 {

namespace {
路费 支付(玩家& 角色, int 路程) {
  路费 费{路程, std::nullopt};
  角色.消耗时间(路程, 作息::劳作, 1);
  载具规则::载具消耗耐久(角色, 路程);
  费.燃料 = 载具规则::载具扣油(角色, 路程);
  return 费;
}
}  // namespace

bool 可以探索(const 玩家& 角色) {
  if (!角色.所在地图) return false;
  const auto& 地图 = *角色.所在地图;
  return 地图.当前探索度 != 地图.探索度 && !角色.存在尸潮据点();
}

void 探索(玩家& 角色, int 时长) {
  角色.消耗时间(时长, 作息::劳作, 1);
  // Taken after the time is spent and before the rolls, so only places the rolls add are marked.
  // Sorted below, as binary_search requires.
  std::vector<int> 已有;
  for (const auto& [索引, 地点] : 角色.据点列表) 已有.push_back(索引);
  std::ranges::sort(已有);
  for (int 次 = 0; 次 < 时长; ++次) 角色.更新地图据点数据();
  for (auto& [索引, 地点] : 角色.据点列表) {
    if (!std::ranges::binary_search(已有, 索引)) 地点->新发现 = true;
  }
}

bool 看过(玩家& 角色, int 索引) {
  const auto 地点 = 角色.据点列表.find(索引);
  if (地点 == 角色.据点列表.end() || !地点->second->新发现) return false;
  地点->second->新发现 = false;
  return true;
}

int 折后路程(const 玩家& 角色, const 据点& r) {
  // Rounds down: distance 10 at speed 4 costs 2, and a distance below the speed costs nothing.
  return static_cast<int>(std::floor(static_cast<float>(r.路程) / 载具规则::速度(角色)));
}

路费 支付路程(玩家& 角色, const 据点& r) {
  return 支付(角色, 折后路程(角色, r));
}

std::optional<路费> 进入(玩家& 角色, 据点& r) {
  if (角色.负重超了()) return std::nullopt;
  r.新发现 = false;
  楼层::进入据点(角色, r);
  return 支付路程(角色, r);
}

std::optional<路费> 绕过(玩家& 角色, const 据点& r) {
  if (角色.负重超了()) return std::nullopt;
  // The list may hold the last reference to r: everything read from it is read first.
  const int 路程 = 折后路程(角色, r);
  const int 索引 = r.索引;
  if (r.存在领主 && 角色.所在地图) {
    auto& 地图 = *角色.所在地图;
    地图.领主索引列表.push_back(r.领主索引);
    auto& 已出现 = 地图.已出现领主;
    // The lord may be missing from this list, and erasing at end() would be undefined.
    if (auto 位置 = std::find(已出现.begin(), 已出现.end(), r.领主索引); 位置 != 已出现.end())
      已出现.erase(位置);
    // The lord's place on the map goes back with it, so that it can appear again.
    地图.当前探索度 = std::max(地图.当前探索度 - 1, 0);
  }
  角色.据点列表.erase(索引);
  // Uses the saved number, since 支付路程 would read r after the erase may have destroyed it.
  return 支付(角色, 路程);
}

void 删除(玩家& 角色, int 索引) {
  角色.据点列表.erase(索引);
}

删除损失 删除会失去(const 据点& r) {
  删除损失 损失;
  损失.是家 = r.类型 == 据点类型::家;
  for (const auto& [层号, 层] : r.据点内卡牌) {
    for (const auto& [索引, 卡] : 层) {
      if (卡牌类型::是工作台(卡->类型)) {
        ++损失.工作台;
        // Such a bench is counted in both 工作台 and 产出.
        if (卡->据点状态 != 卡牌状态::空闲) ++损失.产出;
      } else if (卡->类型 == 卡牌类型::丢弃物品 && 卡->d) {
        // Counts units, not piles: a pile of five adds 5.
        损失.物品 += 卡->d->数量;
      } else if (卡->类型 == 卡牌类型::npc && 卡->npc) {
        ++损失.幸存者;
      }
    }
  }
  return 损失;
}

}  // namespace 据点规则
