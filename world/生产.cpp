/*
 * Turns time, material and the player's skills into items at a floor's production cards. A timed
 * card goes from idle through growing to ready: 按下生产 starts it and files it in 生长据点, the player's
 * 消耗时间 counts it down, 刷新倒计时 drops the finished record, and another press collects the output. 制作
 * and 工作台升级 instead check the backpack's material and finish within one call.
 */
#include "world/生产.h"

#include "core/events/事件.h"
#include "core/events/事件名.h"
#include "core/方法.h"
#include "world/saves/深拷贝.h"
#include "world/据点类型.h"
#include "world/数据错误.h"
#include "world/玩家.h"
#include "world/玩家状态值.h"

namespace 生产 {

namespace {
// The pointer to member says which time field of the bench record applies, so 按下生产 needs no branch
// for each kind of card.
struct 定时规则 {
  int 工作台等级::*倒计时;  // the time-units field counted down
  int 产出物品;
};

定时规则 定时(int 类型) {
  switch (类型) {
    case 卡牌类型::种植:
      return {&工作台等级::生长时间, 602};
    case 卡牌类型::酿酒:
      return {&工作台等级::发酵时间, 30};
    default:
      return {&工作台等级::采集时间, 0};
  }
}

struct 制作规则 {
  int 材料;
  const char* 类别;
  int 玩家::*技能;
};

制作规则 制作台(int 类型) {
  switch (类型) {
    case 卡牌类型::防具台:
      return {703, "防具", &玩家::手工};
    case 卡牌类型::药品台:
      return {706, "医疗", &玩家::医疗};
    default:
      return {702, "武器", &玩家::手工};
  }
}

道具& 背包物品(玩家& wj, int 索引) {
  auto 找到 = wj.背包.find(索引);
  if (找到 == wj.背包.end()) throw 数据错误("the backpack has no item " + std::to_string(索引));
  return *找到->second;
}
}  // namespace

bool 是定时生产(int 类型) {
  return 类型 == 卡牌类型::种植 || 类型 == 卡牌类型::酿酒 || 类型 == 卡牌类型::雨水收集;
}

int 定时产出(int 类型) {
  return 定时(类型).产出物品;
}

std::string 制作类别(int 类型) {
  return 制作台(类型).类别;
}

bool 是制作台(int 类型) {
  return 类型 == 卡牌类型::武器台 || 类型 == 卡牌类型::防具台 || 类型 == 卡牌类型::药品台;
}

std::string 按钮文本(const 据点2& r) {
  switch (r.据点状态) {
    case 卡牌状态::生长中:
      return std::to_string(r.生长倒计时) + "月后领取";
    case 卡牌状态::可领取:
      return "领取";
    default:
      return "布置";
  }
}

按下 按下生产(玩家& wj, const 据点& j, int 层, 据点2& r) {
  按下 结果;
  if (r.据点状态 == 卡牌状态::生长中 || !r.工作台 || !r.可以使用()) return 结果;
  if (r.据点状态 == 卡牌状态::可领取) {
    const int 物品 = 定时(r.类型).产出物品;
    wj.进入背包(物品, r.产出奖励);
    结果.收获 = std::make_shared<道具>(背包物品(wj, 物品));
    结果.收获->数量 = r.产出奖励;
    // Without this, the next 检测工作台生长 would still find the card through its record and mark it
    // ready again.
    wj.生长据点.erase(r.索引);
    r.据点状态 = 卡牌状态::空闲;
    结果.结果 = 按下结果::领取;
    return 结果;
  }
  const auto 台 = r.工作台;  // the record in force when the start was pressed
  // Time passes before the card is filed, so setting up doesn't shorten its own countdown: 3 units
  // of set-up and 10 of growing leave 10 to wait, not 7.
  wj.消耗时间(台->布置时间, 作息::劳作, 1);
  r.据点状态 = 卡牌状态::生长中;
  r.生长倒计时 = (*台).*定时(r.类型).倒计时;
  r.产出奖励 = 台->产出;
  wj.生长据点.erase(r.索引);
  wj.生长据点.insert(r.索引, {层, j.索引});
  结果.结果 = 按下结果::开始;
  return 结果;
}

std::vector<std::shared_ptr<据点2>> 刷新倒计时(玩家& wj, const 据点& j, int 层,
                                               const std::function<bool(int)>& 有按钮) {
  std::vector<std::shared_ptr<据点2>> 重绘;
  auto 楼 = j.据点内卡牌.find(层);
  if (楼 == j.据点内卡牌.end()) return 重绘;
  // A copy of the records: removing one must not move the walk over the others.
  std::vector<std::pair<int, std::tuple<int, int>>> 记录;
  for (auto& [索引, 位置] : wj.生长据点) 记录.emplace_back(索引, 位置);
  for (auto& [索引, 位置] : 记录) {
    const auto [卡层, 据点号] = 位置;
    if (据点号 != j.索引 || 卡层 != 层 || !有按钮(索引)) continue;
    auto 卡 = 楼->second.find(索引);
    if (卡 == 楼->second.end()) continue;
    if (卡->second->生长倒计时 <= 0) {
      卡->second->据点状态 = 卡牌状态::可领取;
      wj.生长据点.erase(索引);
    }
    // Cards still growing are returned too, since their button label shows the time that remains.
    重绘.push_back(卡->second);
  }
  return 重绘;
}

std::shared_ptr<道具> 选择制作的道具(const 据点2& r, const std::string& str, int v) {
  // Widened before multiplying, so a large skill doesn't overflow int. Skill 50 with factors 2 and
  // 4 admits values from 100 to 200; without a bench both bounds are 0.
  const std::int64_t 下限 = static_cast<std::int64_t>(v) * (r.工作台 ? r.工作台->最小倍率 : 0);
  const std::int64_t 上限 = static_cast<std::int64_t>(v) * (r.工作台 ? r.工作台->最大倍率 : 0);
  auto& 道具表 = 资源::单例().道具字典;
  std::vector<std::shared_ptr<道具>> 候选;
  for (auto& [索引, 记录] : 道具表) {
    if (记录->类别 == str && 记录->价值 >= 下限 && 记录->价值 <= 上限) 候选.push_back(记录);
  }
  if (候选.empty()) {
    auto 后备 = 道具表.find(0);
    if (后备 == 道具表.end()) throw 数据错误("the item table has no fallback item 0");
    return 深拷贝(后备->second);
  }
  const int 位置 = 方法::单例().随机数(0, static_cast<int>(候选.size()) - 1);
  return 深拷贝(候选[static_cast<size_t>(位置)]);
}

std::shared_ptr<道具> 制作(玩家& wj, const 据点2& r) {
  if (!r.工作台) return nullptr;
  const 制作规则 规则 = 制作台(r.类型);
  道具& 材料 = 背包物品(wj, 规则.材料);
  // Checked before any time is spent, so a refused press costs nothing.
  if (材料.数量 < r.工作台->消耗) {
    事件::单例().触发事件(事件名::弹条, "材料不足");
    return nullptr;
  }
  wj.消耗时间(r.工作台->制作时间, 作息::劳作, 1);
  材料.数量 -= r.工作台->消耗;
  auto 成品 = 选择制作的道具(r, 规则.类别, wj.*规则.技能);
  // Only the count goes into the backpack; the returned copy is a separate object, so changing it
  // leaves the backpack alone.
  wj.进入背包(成品->索引, 1);
  return 成品;
}

std::shared_ptr<工作台等级> 下一等级(const 据点2& r) {
  if (!r.工作台 || r.工作台->等级 >= 满级) return nullptr;
  auto& 表 = 资源::单例().工作台类型_等级_字典;
  auto 类型 = 表.find(r.类型);
  if (类型 == 表.end()) return nullptr;
  auto 等级 = 类型->second.find(r.工作台->等级 + 1);
  return 等级 == 类型->second.end() ? nullptr : 等级->second;
}

升级结果 工作台升级(玩家& wj, 据点2& r) {
  if (!r.工作台) return 升级结果::材料不足;
  const int 等级 = r.工作台->等级;
  道具& 材料 = 背包物品(wj, 升级材料);
  const int 花费 = r.工作台->计算后升级材料(wj.研究);
  if (等级 <= 满级 - 1 && 材料.数量 >= 花费) {
    // Looked up before paying, so a missing table row throws with the material untouched.
    auto 下级 = 下一等级(r);
    if (!下级) {
      throw 数据错误("no workbench level " + std::to_string(等级 + 1) + " of kind " +
                     std::to_string(r.类型));
    }
    材料.数量 -= 花费;
    // The card now shares the table's own row for the new level, so changing that row through one
    // card would affect the others at this level.
    r.工作台 = 下级;
    r.初始等级 = 下级->等级;
    return 升级结果::成功;
  }
  if (等级 >= 满级) {
    事件::单例().触发事件(事件名::弹条, "工作台已满级");
    return 升级结果::已满级;
  }
  事件::单例().触发事件(事件名::弹条, "材料不足");
  return 升级结果::材料不足;
}

}  // namespace 生产
