/*
 * Lists, uses, discards and describes the stacks in a character's backpack. Using and discarding
 * lower a stack's count here without erasing its entry, so both listing functions share one filter
 * that skips null and empty stacks. 使用 branches on the category string, and 使用受阻原因 answers from
 * the same categories and cooldown without changing anything, so the two must be kept in step.
 * Messages reach the player as toast events.
 */
#include "world/背包规则.h"

#include <algorithm>
#include <cmath>

#include "core/events/事件.h"
#include "core/events/事件名.h"
#include "world/卡牌行动.h"
#include "world/战斗规则.h"
#include "world/据点类型.h"
#include "world/数字文本.h"
#include "world/玩家.h"
#include "world/玩家状态值.h"

namespace 背包规则 {

namespace {
// The list shares its items with the backpack, so a count changed through it changes there too.
template <class 条件>
std::vector<std::shared_ptr<道具>> 挑出(const 玩家& 角色, 条件 属于) {
  std::vector<std::shared_ptr<道具>> 列表;
  for (const auto& [索引, 物品] : 角色.背包) {
    if (物品 && 物品->数量 > 0 && 属于(*物品)) 列表.push_back(物品);
  }
  std::stable_sort(列表.begin(), 列表.end(),
                   [](const auto& 甲, const auto& 乙) { return 甲->价值 > 乙->价值; });
  return 列表;
}

void 提示(const std::string& 文本) {
  事件::单例().触发事件(事件名::弹条, 文本);
}

// The medical skill's bonus on a medicine's life: floor((s / (s + 100) + 1) × 生命) in float.
int 药效(int 医疗, int 生命) {
  const float s = static_cast<float>(医疗);
  // Skill 0 leaves the life as it is and higher skills approach double: skill 100 on life 15 gives
  // 1.5 × 15 = 22.5, floored to 22.
  return static_cast<int>(std::floor((s / (s + 100.0f) + 1.0f) * static_cast<float>(生命)));
}

std::string 武器介绍(const 道具& d) {
  // A shooting requirement of 1 or more marks a ranged weapon, and only that requirement is then
  // shown.
  const bool 远程 = d.射击需求 >= 1;
  return "耐久　" + std::to_string(d.耐久) + "/" + std::to_string(d.耐久上限) +
         (远程 ? "\n器术需求　" + std::to_string(d.射击需求)
               : "\n战法需求　" + std::to_string(d.近战需求)) +
         "\n伤害　" + std::to_string(d.伤害) + "\n射程　" + std::to_string(d.射程) + "\n冷却　" +
         数字文本::小数(d.冷却) + "\n空间　" + std::to_string(d.重量) + "\n价值　" +
         std::to_string(d.价值) + "\n飞行文字　" + d.飞行文字 + "\n飞行速度　" +
         数字文本::小数(d.飞行速度);
}

std::string 材料介绍(const 道具& d) {
  const std::string 尾 =
      "空间　" + std::to_string(d.重量) + "\n价值　" + std::to_string(d.价值) + "\n";
  // Tested first, so a material with both figures shows this one and not its 修理值.
  if (d.厨艺需求 > 0) return "聚灵需求　" + std::to_string(d.厨艺需求) + "\n" + 尾;
  if (d.修理值 > 0) return "养护值　" + std::to_string(d.修理值) + "\n" + 尾;
  return 尾;
}
}  // namespace

std::vector<std::shared_ptr<道具>> 分类物品(const 玩家& 角色, int 分类) {
  return 挑出(角色, [分类](const 道具& d) { return d.类别索引() == 分类; });
}

std::vector<std::shared_ptr<道具>> 类别物品(const 玩家& 角色, const std::string& 类别) {
  return 挑出(角色, [&类别](const 道具& d) { return d.类别 == 类别; });
}

用途 使用(玩家& 角色, 道具& d, int 次数) {
  // Refusing here keeps the subtractions below from taking the count under 0.
  if (次数 < 1 || d.数量 < 次数) return 用途::未用;
  if (d.类别 == "消耗品") {
    角色.水分(角色.水分() + 次数 * d.水分);
    角色.饥饿(角色.饥饿() + 次数 * d.饥饿);
    角色.生命(角色.生命() + 次数 * d.生命);
    角色.疲劳(角色.疲劳() + 次数 * d.疲劳);
    d.数量 -= 次数;
    return 用途::消耗;
  }
  if (d.类别 == "医疗") {
    if (角色.医疗物品使用倒计时 > 0) {
      提示(冷却提示(角色));
      return 用途::未用;
    }
    d.数量 -= 次数;
    // The bonus is floored for one item before multiplying: three items of 22.5 give 66, not 67.
    角色.生命(角色.生命() + 次数 * 药效(角色.医疗, d.生命));
    角色.医疗物品使用倒计时 = d.冷却时间;
    return 用途::消耗;
  }
  if (d.类别 == "稀有品") {
    d.数量 -= 次数;
    // Widened before the multiplication, so a large count cannot overflow int.
    const std::int64_t 修为 = static_cast<std::int64_t>(次数) * d.强化点;
    角色._强化点 += 修为;
    // Called after the experience is added, and skipped when the character has no level object.
    if (角色.等级) 角色.触发升级();
    提示("获得" + std::to_string(修为) + "修为");
    return 用途::消耗;
  }
  // Wearing stores only the item's identity and replaces what was worn in that slot; the count
  // stays.
  if (d.类别 == "武器" || d.类别 == "防具") {
    (d.类别 == "武器" ? 角色.武器 : 角色.防具) = d.索引;
    提示("装备成功");
    return 用途::装备;
  }
  return 用途::未用;
}

使用受阻 使用受阻原因(const 玩家& 角色, const 道具* d) {
  if (!d || d->数量 <= 0) return 使用受阻::未选中;
  if (d->类别 == "医疗") return 角色.医疗物品使用倒计时 > 0 ? 使用受阻::冷却中 : 使用受阻::无;
  if (d->类别 == "消耗品" || d->类别 == "稀有品" || d->类别 == "武器" || d->类别 == "防具")
    return 使用受阻::无;
  return 使用受阻::不能使用;
}

std::string 冷却提示(const 玩家& 角色) {
  return "医疗物品" + std::to_string(角色.医疗物品使用倒计时) + "月之后可以再次使用";
}

丢弃结果 丢弃(玩家& 角色, 道具& d, int 数量) {
  丢弃结果 结果;
  // The inner max keeps the upper bound from falling below 0, which std::clamp requires. With 3 in
  // the stack, asking for 5 gives 3 and asking for -2 gives 0.
  结果.数量 = std::clamp(数量, 0, std::max(d.数量, 0));
  if (结果.数量 == 0) return 结果;
  // Runs before the subtraction, so 放下物品 receives the stack with its count still whole.
  if (角色.主页类型 == 主页类型值::据点内) 结果.道具牌 = 卡牌行动::放下物品(角色, d, 结果.数量);
  d.数量 -= 结果.数量;
  // Called after the subtraction so that it works on the new count.
  战斗规则::换下用完的装备(角色);
  return 结果;
}

std::string 道具介绍(const 道具* d) {
  if (!d) return "";
  std::string 文本 =
      "<size=40>" + d->名字 + "</size>　（总重量：" + std::to_string(d->总重量()) + "）\n";
  if (d->类别 == "消耗品") {
    文本 += "体力　" + std::to_string(d->水分) + "\n灵力　" + std::to_string(d->饥饿) + "\n生命　" +
            std::to_string(d->生命) + "\n精力　" + std::to_string(d->疲劳) + "\n空间　" +
            std::to_string(d->重量) + "\n价值　" + std::to_string(d->价值);
  } else if (d->类别 == "医疗") {
    文本 += "生命　" + std::to_string(d->生命) + "\n冷却时间　" + std::to_string(d->冷却时间) +
            "\n重量　" + std::to_string(d->重量) + "\n价值　" + std::to_string(d->价值);
  } else if (d->类别 == "稀有品") {
    文本 += "修为　" + std::to_string(d->强化点) + "\n空间　" + std::to_string(d->重量) +
            "\n价值　" + std::to_string(d->价值);
  } else if (d->类别 == "武器") {
    文本 += 武器介绍(*d);
  } else if (d->类别 == "防具") {
    文本 += "耐久　" + std::to_string(d->耐久) + "/" + std::to_string(d->耐久上限) + "\n防御　" +
            std::to_string(d->防御) + "\n空间　" + std::to_string(d->重量) + "\n价值　" +
            std::to_string(d->价值);
  } else if (d->类别 == "材料") {
    文本 += 材料介绍(*d);
  }
  // A category not named above leaves only the name and weight line.
  return 文本;
}

std::string 载重文本(const 玩家& 角色) {
  return "空间：" + std::to_string(角色.当前载重()) + "/" + std::to_string(角色.背包载重上限());
}

}  // namespace 背包规则
