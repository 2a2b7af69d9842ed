#pragma once
// The characters panel and the attributes panel: the texts of the character's card and of each
// friend's, the order of the friends, inviting a friend into the battle party, the favour and
// points adverts' rewards, and buying attribute points one at a time.
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct 玩家;
struct npc;

namespace 角色规则 {
// Favour from which a friend may be invited, the favourite items an invitation costs and the
// time units a friend then stays in the party.
inline constexpr int 邀请好感 = 80;
inline constexpr int 邀请消耗 = 10;
inline constexpr int 参战时长 = 100;
// What each advert grants.
inline constexpr int 广告好感 = 30;
inline constexpr int 广告点数 = 10;

// The friends (key and survivor), the highest level first, equal levels in list order.
std::vector<std::pair<int, std::shared_ptr<npc>>> 好友顺序(const 玩家& 角色);

// "等级：{level}\n武器：{weapon}\n防具：{armour}" of the character's card.
std::string 玩家介绍(const 玩家& 角色);
// "等级：..\n武器：..\n防具：..\n好感：..\n喜好：.." of a survivor's card (empty names for
// missing gear).
std::string 好友介绍(const npc& 好友);

// The second button of a friend's card.
enum class 第二按钮 {
  无,    // below 80 favour
  邀请,  // "邀请参战"
  离队,  // in the party: "{n}月后离队"
};
第二按钮 第二按钮类型(const npc& 好友);

// Invites the friend under 键 into the battle party for 100 units, for 10 of its favourite item.
// Without 10 of them the toast "道具数量不足" shows and nothing changes; a friend below 80 favour
// or already in the party is not invited either. True when it joined.
bool 邀请参战(玩家& 角色, int 键);
// Whether the character holds the 10 favourite items an invitation of 好友 takes.
bool 够邀请(const 玩家& 角色, const npc& 好友);
// The favour advert's reward: every friend's favour + 30 (stored as the sum, read at most 100).
void 好感广告奖励(玩家& 角色);

// The fourteen rows of the attributes panel in display order: the ten attributes and the four
// maxima.
const std::array<std::string, 14>& 属性展示名称();
// The field of 角色 a row stands for; null for any other name.
int* 属性字段(玩家& 角色, const std::string& 显示名);
// Spends one point (creation points first, then level-up points) on the row's field. False, and
// nothing changes, without a point left or for a name that is no row.
bool 加点(玩家& 角色, const std::string& 显示名);
// The points advert's reward: 10 creation points.
void 点数广告奖励(玩家& 角色);

// "等级：{level}(修为{experience}/{needed})", "已满级" in place of the needed at level 100.
std::string 等级文本(const 玩家& 角色);
// "可分配点：{n}" with the creation and level-up points left.
std::string 强化点文本(const 玩家& 角色);
}  // namespace 角色规则
