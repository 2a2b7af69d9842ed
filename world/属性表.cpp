/*
 * Connects the shown attribute names with the character's fields and their descriptions. A field
 * is found in two steps, from shown name to field name and then by walking the fields of 玩家, so
 * the pointer refers into the character passed in and lives no longer than it. The panel layout
 * edits its own copy of the description.
 */
#include "world/属性表.h"

#include <string_view>

#include "world/玩家.h"

namespace 属性表 {

const 有序字典<std::string, std::string>& 属性别名() {
  static const 有序字典<std::string, std::string> 别名{
      {"战法", "近战"}, {"器术", "射击"}, {"灵识", "探索"}, {"存物", "后勤"}, {"聚灵", "烹饪"},
      {"炼药", "医疗"}, {"炼器", "手工"}, {"御灵", "驾驶"}, {"魅力", "社交"}, {"阵法", "研究"}};
  return 别名;
}

int* 属性字段(玩家& 角色, const std::string& 显示名) {
  const auto 别名 = 属性别名().find(显示名);
  if (别名 == 属性别名().end()) return nullptr;
  int* 找到 = nullptr;
  角色.字段([&](const char* 名, auto& 成员) {
    // The walk passes members of several types; this compile-time test keeps the pointer
    // assignment to int members.
    if constexpr (std::is_same_v<std::decay_t<decltype(成员)>, int>) {
      if (别名->second == 名) 找到 = &成员;
    }
  });
  return 找到;
}

std::string 属性介绍(const std::string& 显示名) {
  static const 有序字典<std::string, std::string> 介绍{
      {"战法", "装备近战武器需要满足战法技能条件。\n提升战法武器攻击力。\n提升防具防御力。"},
      {"器术", "装备远程武器需要满足器术技能条件。\n提升远程武器攻击力。"},
      {"灵识", "获得物品时概率出现暴击，获得2倍，3倍，\n5倍或者10倍，灵识技能越高，收\n益越高。"},
      {"存物", "增加背包容量。"},
      {"聚灵", "合成灵石时，增加高品质灵石合成概率。"},
      {"炼药", "炼丹炉合成丹药时，增加合成高级丹\n药的概率。\n增加服用丹药道具时的恢复量。"},
      {"炼器",
       "武器锻造台，防具锻造台制作时，增加合\n成高级道具的概率。\n增加维修灵器时修复的耐久。"},
      {"御灵", "装备灵气器需要满足御灵技能条件。\n降低灵器歼灭时的耐久损失。"},
      {"魅力", "与npc交易时获得更多优惠。"},
      {"阵法", "升级建筑时降低筑阵材料消耗。"}};
  const auto 项 = 介绍.find(显示名);
  return 项 == 介绍.end() ? std::string() : 项->second;
}

std::string 属性介绍排版(const std::string& 显示名) {
  std::string 文本 = 属性介绍(显示名);
  // After an erase 处 stays, since the next character has moved there; after a kept break it must
  // advance, or the same break would be found forever.
  for (size_t 处 = 文本.find('\n'); 处 != std::string::npos; 处 = 文本.find('\n', 处)) {
    const std::string_view 前 = std::string_view(文本).substr(0, 处);
    const bool 句末 = 前.ends_with("。") || 前.ends_with("！") || 前.ends_with("？");
    if (句末) {
      ++处;
    } else {
      // For example "3倍，\n5倍" becomes "3倍，5倍".
      文本.erase(处, 1);
    }
  }
  return 文本;
}

}  // namespace 属性表
