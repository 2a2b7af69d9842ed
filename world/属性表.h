#pragma once
// The ten attributes as the player sees them: shown name → field of 玩家, and the description
// of each. The new-game panel and the attributes panel share them.
#include <string>

#include "core/有序字典.h"

struct 玩家;

namespace 属性表 {
// Shown name → 玩家 field name, in the order of 存档数据::属性名称.
const 有序字典<std::string, std::string>& 属性别名();
// The field of 角色 that the shown name stands for; null for any other name.
int* 属性字段(玩家& 角色, const std::string& 显示名);
// The description of a shown name; empty for any other name.
std::string 属性介绍(const std::string& 显示名);
// The description as a panel shows it: the line breaks the texts carry inside a sentence were set
// by hand for a box of another width and would leave a character or two alone on a line, so they
// go and the box wraps the sentence; a break after a sentence ("。", "！", "？") stays.
std::string 属性介绍排版(const std::string& 显示名);
}  // namespace 属性表
