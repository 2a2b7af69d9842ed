#pragma once
// The kinds of locations (据点.类型) and of location cards (据点2.类型). Every screen that switches
// on a kind uses these numbers; the card table also carries each card's face and its two buttons
// as the inside-location page shows them.
#include <array>
#include <string_view>

namespace 据点类型 {
inline constexpr int 家 = 0;        // the home, one per character
inline constexpr int 建筑 = 1;      // a building rolled on the map
inline constexpr int 载具 = 2;      // a vehicle standing on the map
inline constexpr int 尸潮 = 3;      // a horde of some level
inline constexpr int 领主尸潮 = 4;  // a horde led by a lord

// Homes and buildings have floors and show as building cards.
constexpr bool 是建筑(int 类型) {
  return 类型 == 家 || 类型 == 建筑;
}
constexpr bool 是尸潮(int 类型) {
  return 类型 == 尸潮 || 类型 == 领主尸潮;
}
}  // namespace 据点类型

namespace 卡牌类型 {
inline constexpr int 柜子 = 0;       // searched for items
inline constexpr int 丧尸 = 1;       // indoor zombies
inline constexpr int 床 = 2;         // rest
inline constexpr int npc = 3;        // a survivor
inline constexpr int 种植 = 4;       // planting plot
inline constexpr int 厨房 = 5;       // kitchen
inline constexpr int 武器台 = 6;     // weapon bench
inline constexpr int 防具台 = 7;     // armour bench
inline constexpr int 药品台 = 8;     // medicine bench
inline constexpr int 酿酒 = 9;       // brewing
inline constexpr int 雨水收集 = 10;  // rain collection
inline constexpr int 丢弃物品 = 11;  // items the player put down

// Kinds 4 to 10 carry a workbench level record; the kind is also the workbench-table key.
constexpr bool 是工作台(int 类型) {
  return 类型 >= 种植 && 类型 <= 雨水收集;
}

struct 外观 {
  std::string_view 图片;
  std::string_view 按钮1;
  std::string_view 按钮2;
};

inline constexpr std::array<外观, 12> 外观表{{
    {"图片/卡牌/柜子", "搜索", "搜索十次"},
    {"图片/卡牌/室内丧尸", "发起攻击", ""},
    {"图片/卡牌/床", "休息1h", "休息10h"},
    {"图片/卡牌/npc", "交易", "\"交\"流"},
    {"图片/卡牌/种植", "布置", "升级"},
    {"图片/卡牌/厨房", "聚灵", "升级"},
    {"图片/卡牌/武器台", "武器制作", "升级"},
    {"图片/卡牌/防具台", "防具制作", "升级"},
    {"图片/卡牌/药品台", "药品制作", "升级"},
    {"图片/卡牌/酿酒", "开始发酵", "升级"},
    {"图片/卡牌/雨水收集", "布置", "升级"},
    {"图片/卡牌/丢弃物品", "拾取一个", "全部拾取"},
}};

// The face and buttons of a card kind; an unknown kind has none.
constexpr 外观 卡牌外观(int 类型) {
  return 类型 >= 0 && 类型 < static_cast<int>(外观表.size()) ? 外观表[static_cast<size_t>(类型)]
                                                             : 外观{};
}
}  // namespace 卡牌类型

// The production state of a bench card (据点2.据点状态): 空闲 → 生长中 when started, 可领取 once
// its countdown has run out, 空闲 again when collected.
namespace 卡牌状态 {
inline constexpr int 空闲 = 0;
inline constexpr int 生长中 = 1;
inline constexpr int 可领取 = 2;
}  // namespace 卡牌状态
