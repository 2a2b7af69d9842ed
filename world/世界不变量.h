#pragma once
// What must hold of the save data at every moment of play, whatever the player did: the checks
// the monkey (lingxu --headless --monkey) runs after every step, usable on any 存档数据.
//
// Each check walks the whole graph from the save data through the records' own field lists, so
// a record or field added to the game is walked without an edit here. A check answers with the
// first thing wrong, named by its path from the save data, e.g.
//   存档字典["2026-01-01 00:00:00"].据点列表[12].据点内卡牌[0][57].个数: -1, below 0
#include <optional>
#include <string>

struct 存档数据;

namespace 世界不变量 {

// Meters read within their bounds: life, energy, hunger and water of every character between 0
// and a maximum of at least 1 (the three meters also stored at 0 or more); a survivor's favour
// 0..100; survivors' and zombies' hit points 0..their maximum; a vehicle's durability at most
// its maximum (trips wear it without a lower bound).
std::optional<std::string> 仪表在范围内(const 存档数据& 数据);

// No two locations, no two cards and no two survivors of the save carry the same 索引 (one
// object reached twice, a party member in npc列表 and 参战npc, is one holder).
std::optional<std::string> 索引唯一(const 存档数据& 数据);

// Counts never below zero: item stacks, cabinet searches and zombies left, outputs, points,
// experience, attributes, battle loot, the map's explored count (at most its capacity), a
// location's explored floors (at most its floors) and its current floor. Countdowns, reputation,
// stored favour, a journey's distance left (its last step may overshoot) and the stacks of the
// default weapon and armour (worn on once used up) may go below zero by the rules and are not
// counted.
std::optional<std::string> 数量非负(const 存档数据& 数据);

// The first place where the two differ, field by field through the whole graph, including which
// objects are shared within a slot: nothing when 甲 and 乙 hold the same state. 甲 is named "in
// memory" and 乙 "in the file" in the answer.
std::optional<std::string> 第一处不同(const 存档数据& 甲, const 存档数据& 乙);

}  // namespace 世界不变量
