#pragma once
// The description text of a card on a floor, by kind, as the inside-location page shows it.
#include <string>

struct 玩家;
struct 据点2;

namespace 卡牌文本 {
// The text of any card; a kind without one gives the empty string. Upgrade costs follow the
// player's research.
std::string 介绍(const 据点2& r, const 玩家& wj);
// "搜索：{0}月\n数量：{1}" of a cabinet.
std::string 柜子(const 据点2& r);
// Level, weapon, armour, favour and favourite of a survivor card.
std::string 幸存者(const 据点2& r);
// The upgrade figure of a bench: "已满级" at the top level, else the discounted cost.
std::string 升级花费(const 据点2& r, const 玩家& wj);
}  // namespace 卡牌文本
