/*
 * Barters on working copies: 开始交易 duplicates both backpacks, 放入 and 取回 shift amounts between a
 * side's copied bag and its box, and 判断交易结果 prices the two boxes. 进行交易 judges the boxes again
 * before it acts, raises favour, then has 交换货物 move the goods between the real backpacks. The
 * copied bags limit what can be offered but are not written back, so an abandoned 交易单 changes
 * nothing.
 */
#include "world/交易规则.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/events/事件.h"
#include "core/events/事件名.h"
#include "world/战斗规则.h"
#include "world/玩家.h"

namespace 交易规则 {

namespace {
using 分类背包 = 有序字典<int, 有序字典<int, std::shared_ptr<道具>>>;

分类背包 分类复制(const 有序字典<int, std::shared_ptr<道具>>& 背包) {
  分类背包 结果;
  for (const auto& [索引, 物品] : 背包) {
    // Copying the 道具 itself, not the pointer, keeps bargaining from altering the real stack. Null
    // entries are left out, which lets 背包物品 read the stacks without a check.
    if (物品) 结果[物品->类别索引()].insert(索引, std::make_shared<道具>(*物品));
  }
  return 结果;
}

分类背包& 背包of(交易单& 单, 一方 方) {
  return 方 == 一方::npc ? 单.npc背包 : 单.玩家背包;
}
const 分类背包& 背包of(const 交易单& 单, 一方 方) {
  return 方 == 一方::npc ? 单.npc背包 : 单.玩家背包;
}
有序字典<int, std::shared_ptr<道具>>& 交易框(交易单& 单, 一方 方) {
  return 方 == 一方::npc ? 单.npc交易道具 : 单.玩家交易道具;
}

// The real stack of the item in a backpack: every backpack holds every item, but a stack that is
// missing is made from the other side's copy rather than lost.
道具& 真实堆(有序字典<int, std::shared_ptr<道具>>& 背包, const 道具& 样本) {
  auto& 堆 = 背包[样本.索引];
  if (!堆) {
    堆 = std::make_shared<道具>(样本);
    堆->数量 = 0;
  }
  return *堆;
}

void 过户(有序字典<int, std::shared_ptr<道具>>& 出, 有序字典<int, std::shared_ptr<道具>>& 入,
          const 有序字典<int, std::shared_ptr<道具>>& 框) {
  for (const auto& [索引, 物品] : 框) {
    道具& 来源 = 真实堆(出, *物品);
    // A box with 5 when the owner really has 3 moves 3, and a negative real stack counts as 0, so
    // goods are neither created nor lost.
    const int 数 = std::clamp(物品->数量, 0, std::max(来源.数量, 0));
    来源.数量 -= 数;
    真实堆(入, *物品).数量 += 数;
  }
}
}  // namespace

交易单 开始交易(const 玩家& 角色, const npc& 对象) {
  交易单 单;
  单.npc背包 = 分类复制(对象.背包);
  单.玩家背包 = 分类复制(角色.背包);
  return 单;
}

std::vector<std::shared_ptr<道具>> 背包物品(const 交易单& 单, 一方 方, int 分类) {
  std::vector<std::shared_ptr<道具>> 列表;
  const auto& 背包 = 背包of(单, 方);
  if (auto 类 = 背包.find(分类); 类 != 背包.end()) {
    for (const auto& [索引, 物品] : 类->second) {
      if (物品->数量 > 0) 列表.push_back(物品);
    }
  }
  std::stable_sort(列表.begin(), 列表.end(),
                   [](const auto& 甲, const auto& 乙) { return 甲->价值 > 乙->价值; });
  return 列表;
}

std::shared_ptr<道具> 背包堆(const 交易单& 单, 一方 方, int 道具索引) {
  for (const auto& [分类, 类] : 背包of(单, 方)) {
    if (auto 找到 = 类.find(道具索引); 找到 != 类.end()) return 找到->second;
  }
  return nullptr;
}

int 放入(交易单& 单, 一方 方, int 道具索引, int 数量) {
  auto 堆 = 背包堆(单, 方, 道具索引);
  if (!堆) return 0;
  const int 数 = std::clamp(数量, 0, std::max(堆->数量, 0));
  if (数 == 0) return 0;
  堆->数量 -= 数;
  auto& 框 = 交易框(单, 方);
  if (auto 已有 = 框.find(道具索引); 已有 != 框.end()) {
    已有->second->数量 += 数;
  } else {
    // The box gets its own copy, since sharing 堆 would make the two amounts one. The bag stack
    // stays in place even at 0, where 取回 finds it again.
    auto 新 = std::make_shared<道具>(*堆);
    新->数量 = 数;
    框.insert(道具索引, 新);
  }
  return 数;
}

int 取回(交易单& 单, 一方 方, int 道具索引, int 数量) {
  auto& 框 = 交易框(单, 方);
  auto 已有 = 框.find(道具索引);
  if (已有 == 框.end()) return 0;
  // Holding the pointer keeps the stack alive after the erase below, as the fallback branch still
  // copies from it.
  auto 框中 = 已有->second;
  const int 数 = std::clamp(数量, 0, std::max(框中->数量, 0));
  if (数 == 0) return 0;
  框中->数量 -= 数;
  if (框中->数量 <= 0) 框.erase(道具索引);
  if (auto 堆 = 背包堆(单, 方, 道具索引)) {
    堆->数量 += 数;
  } else {
    auto 回 = std::make_shared<道具>(*框中);
    回->数量 = 数;
    背包of(单, 方)[回->类别索引()].insert(道具索引, 回);
  }
  return 数;
}

估价 计算双方价值(const 交易单& 单, const npc& 对象, const 玩家& 角色) {
  float 对方 = 0;
  for (const auto& [索引, 物品] : 单.npc交易道具)
    对方 += static_cast<float>(物品->价值) * static_cast<float>(物品->数量);
  float T = 0;
  const int 喜好 = 对象.喜好 ? 对象.喜好->索引 : -1;
  for (const auto& [索引, 物品] : 单.玩家交易道具) {
    const float 单价 = static_cast<float>(物品->价值) * (索引 == 喜好 ? 1.5f : 1.0f);
    T += 单价 * static_cast<float>(物品->数量);
  }
  const float f = static_cast<float>(对象.好感());
  const float s = static_cast<float>(角色.社交);
  // Favour 50 and social skill 100 give 0.5 + 0.05 + 0.1 = 0.65, so three favourites worth 10 each
  // count 45 × 0.65 = 29.25, floored to 29.
  const float 折率 = 0.5f + f / 1000.0f + 0.2f * s / (s + 100.0f);
  return {static_cast<int>(std::floor(T * 折率)), static_cast<int>(std::floor(对方))};
}

int 计算增加好感度(int 盈余, int 等级) {
  const int L = std::max(等级, 1);
  const float x = static_cast<float>(盈余) / static_cast<float>(L * L * L);
  char 文本[48];
  // Rounding to one decimal comes first: surplus 15 at level 2 is 1.875, written 1.9, which gives
  // 2, while 14 is 1.75, written 1.8, which gives 1. A negative surplus steps away from zero, so
  // -15 gives -2.
  std::snprintf(文本, sizeof 文本, "%.1f", static_cast<double>(x));
  const std::string 写出 = 文本;
  const size_t 点 = 写出.find('.');
  const int 整数 = std::atoi(写出.substr(0, 点).c_str());
  const bool 九 = 点 != std::string::npos && 点 + 1 < 写出.size() && 写出[点 + 1] == '9';
  return 九 ? 整数 + (x < 0 ? -1 : 1) : 整数;
}

判断 判断交易结果(const 交易单& 单, const npc& 对象, const 玩家& 角色) {
  判断 结果;
  结果.价值 = 计算双方价值(单, 对象, 角色);
  const int 玩 = 结果.价值.玩家道具价值;
  const int 彼 = 结果.价值.npc道具价值;
  const bool 有货 = !单.npc交易道具.empty() || !单.玩家交易道具.empty();
  结果.可以交易 = 玩 >= 彼 && 有货;
  结果.受阻 = !有货 ? 交易受阻::没有货物 : 玩 < 彼 ? 交易受阻::出价不足 : 交易受阻::无;
  const int 盈余 = 玩 - 彼;
  // The fair line covers a surplus up to a tenth of the goods taken: for 105 that is 10, and 11
  // earns the thanks. With nothing taken, a surplus of 1 is enough.
  if (盈余 < 0) {
    结果.对话 = "不行，这样我亏了。";
  } else if (盈余 <= static_cast<int>(std::floor(0.1f * static_cast<float>(彼)))) {
    结果.对话 = "好吧，这个交易很公平。";
  } else {
    结果.对话 = "太感谢了。";
  }
  结果.增加好感 = 计算增加好感度(盈余, 对象.等级);
  return 结果;
}

std::string 问候(int 好感) {
  if (好感 < 60) return "有事吗？";
  if (好感 < 80) return "老朋友，好久不见，需要什么尽管说，我给你打折。";
  return "咱们都是亲兄弟姐妹，不赚你钱。";
}

std::string 属性文本(const npc& 对象) {
  return 对象.名称 + "\n等级：" + std::to_string(对象.等级) + "\n武器：" +
         (对象.武器 ? 对象.武器->名字 : "无") + "\n防具：" + (对象.防具 ? 对象.防具->名字 : "无");
}

std::string 好感文本(int 好感, int 增加好感) {
  std::string 文本 = "好感：" + std::to_string(好感);
  if (增加好感 > 0) 文本 += " <color=#54fe00>+" + std::to_string(增加好感) + "</color>";
  return 文本;
}

std::optional<成交> 进行交易(玩家& 角色, npc& 对象, const 交易单& 单, int 交易类型) {
  const 判断 此刻 = 判断交易结果(单, 对象, 角色);
  if (!此刻.可以交易) return std::nullopt;
  成交 结果;
  结果.增加好感 = 此刻.增加好感;
  对象.好感(对象.好感() + 结果.增加好感);
  事件::单例().触发事件(事件名::弹条, 对象.名称 + "对你的好感增加" + std::to_string(结果.增加好感));
  // Favour is read back after the rise, so this very deal can reach 结交好感. It is just a flag; the
  // friends list is not changed here.
  结果.加入好友 = 交易类型 == 交易 && 对象.好感() >= 结交好感 && !角色.npc列表.contains(对象.索引);
  交换货物(角色, 对象, 单);
  return 结果;
}

void 交换货物(玩家& 角色, npc& 对象, const 交易单& 单) {
  过户(对象.背包, 角色.背包, 单.npc交易道具);
  过户(角色.背包, 对象.背包, 单.玩家交易道具);
  // Runs after both moves so that it sees the final backpack counts.
  战斗规则::换下用完的装备(角色);
}

}  // namespace 交易规则
