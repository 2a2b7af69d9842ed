#pragma once
// Barter between the character and one survivor, in trade with a stranger or as a gift to a
// friend. A deal is made on copies: each side's bag by category and each side's box of goods on
// offer. The survivor values its own goods at full value and the character's at a rate that
// rises with its favour, the character's social skill and its favourite item; a deal goes
// through when the offer is worth at least the goods taken, and the surplus becomes favour,
// scaled down by the survivor's level. The real backpacks change only when the deal is made.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/有序字典.h"

struct 玩家;
struct 道具;
struct 据点2;
struct npc;

namespace 交易规则 {
// The survivor's favour from which a stranger becomes a friend after a trade.
inline constexpr int 结交好感 = 60;

enum class 一方 { npc, 玩家 };
// Each side has a tab for each category index from 0 to 4; goods of index 5 (vehicles and other
// kinds) are never traded.
inline constexpr int 分类数 = 5;
// 0 trade with a stranger met on a floor, 1 a gift to a friend.
inline constexpr int 交易 = 0;
inline constexpr int 送礼 = 1;

struct 交易单 {
  // Category index (道具::类别索引) → (item index → copy of the stack): the goods still in each
  // side's bag.
  有序字典<int, 有序字典<int, std::shared_ptr<道具>>> npc背包;
  有序字典<int, 有序字典<int, std::shared_ptr<道具>>> 玩家背包;
  // Item index → stack: each side's box, in the order the goods went in.
  有序字典<int, std::shared_ptr<道具>> npc交易道具;
  有序字典<int, std::shared_ptr<道具>> 玩家交易道具;
};

// Copies of both backpacks, sorted into categories, and two empty boxes.
交易单 开始交易(const 玩家& 角色, const npc& 对象);

// The stacks of one side's bag in category 分类 that still hold goods, the most valuable first,
// equal values in backpack order.
std::vector<std::shared_ptr<道具>> 背包物品(const 交易单& 单, 一方 方, int 分类);
// The bag stack of the item on one side (of the item's category), or null.
std::shared_ptr<道具> 背包堆(const 交易单& 单, 一方 方, int 道具索引);

// Moves up to 数量 of the item from one side's bag into its box; returns what moved.
int 放入(交易单& 单, 一方 方, int 道具索引, int 数量);
// Moves up to 数量 of the item from one side's box back into its bag; returns what moved. A box
// stack left empty leaves the box.
int 取回(交易单& 单, 一方 方, int 道具索引, int 数量);

struct 估价 {
  int 玩家道具价值 = 0;  // the character's box as the survivor sees it
  int npc道具价值 = 0;   // the survivor's box at full value
};
// floor(Σ 价值 × 数量) of the survivor's box; the character's box with the favourite item at one
// and a half times its value, times 0.5 + favour / 1000 + 0.2 × s / (s + 100) (s the social
// skill), floored; all in float.
估价 计算双方价值(const 交易单& 单, const npc& 对象, const 玩家& 角色);
// The favour a surplus brings from a survivor of level 等级: x = surplus / 等级³ written with one
// decimal; its whole part, and one more when the tenths digit is 9 (2.84 → 2, 2.86 → 3).
int 计算增加好感度(int 盈余, int 等级);

// Why the deal button cannot act: none when it can.
enum class 交易受阻 {
  无,
  没有货物,  // both boxes are empty
  出价不足,  // the offer is worth less than the goods asked for
};

struct 判断 {
  估价 价值;
  bool 可以交易 = false;  // the offer suffices and some goods change hands
  交易受阻 受阻 = 交易受阻::没有货物;
  std::string 对话;  // the survivor's line
  int 增加好感 = 0;
};
// The survivor's answer to the boxes as they are. A deal with both boxes empty is not possible.
判断 判断交易结果(const 交易单& 单, const npc& 对象, const 玩家& 角色);

// The survivor's greeting at its favour.
std::string 问候(int 好感);
// "{name}\n等级：..\n武器：..\n防具：.." of the trade panel ("无" for missing gear).
std::string 属性文本(const npc& 对象);
// "好感：{f}", with a green " +{gain}" while an offer would raise it.
std::string 好感文本(int 好感, int 增加好感);

// What concluding a deal did.
struct 成交 {
  int 增加好感 = 0;
  bool 加入好友 = false;  // trade mode: a stranger whose favour reached 60
};
// Makes the deal as judged now: the survivor's favour rises by the gain (the toast
// "{name}对你的好感增加{gain}"), then the boxes' goods change backpacks. Nothing happens (and
// nothing is returned) when the deal is not possible.
std::optional<成交> 进行交易(玩家& 角色, npc& 对象, const 交易单& 单, int 交易类型);
// Moves the boxes' goods between the real backpacks: the survivor's box to the character, the
// character's box to the survivor, each at most what its owner really holds.
void 交换货物(玩家& 角色, npc& 对象, const 交易单& 单);
}  // namespace 交易规则
