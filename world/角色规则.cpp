/*
 * Builds the texts and applies the actions of the characters and attributes panels. An invitation
 * checks the button state, then the stock of the favourite item, and only then changes the
 * backpack, the party and the friend, so a refusal leaves all three as they were. Buying a point
 * likewise finds the field before it spends anything.
 */
#include "world/角色规则.h"

#include <algorithm>

#include "core/events/事件.h"
#include "core/events/事件名.h"
#include "world/属性表.h"
#include "world/战斗规则.h"
#include "world/玩家.h"

namespace 角色规则 {

namespace {
constexpr int 满级 = 100;

// Worn gear is kept as a backpack key, so a key without an item gives an empty name.
std::string 背包名字(const 玩家& 角色, int 索引) {
  const auto 找到 = 角色.背包.find(索引);
  return 找到 != 角色.背包.end() && 找到->second ? 找到->second->名字 : "";
}
}  // namespace

std::vector<std::pair<int, std::shared_ptr<npc>>> 好友顺序(const 玩家& 角色) {
  std::vector<std::pair<int, std::shared_ptr<npc>>> 列表;
  for (const auto& [键, 好友] : 角色.npc列表) {
    if (好友) 列表.emplace_back(键, 好友);
  }
  std::stable_sort(列表.begin(), 列表.end(), [](const auto& 甲, const auto& 乙) {
    return 甲.second->等级 > 乙.second->等级;
  });
  return 列表;
}

std::string 玩家介绍(const 玩家& 角色) {
  return "等级：" + std::to_string(角色.等级 ? 角色.等级->等级 : 0) + "\n武器：" +
         背包名字(角色, 角色.武器) + "\n防具：" + 背包名字(角色, 角色.防具);
}

std::string 好友介绍(const npc& 好友) {
  return "等级：" + std::to_string(好友.等级) + "\n武器：" + (好友.武器 ? 好友.武器->名字 : "") +
         "\n防具：" + (好友.防具 ? 好友.防具->名字 : "") + "\n好感：" +
         std::to_string(好友.好感()) + "\n喜好：" + (好友.喜好 ? 好友.喜好->名字 : "");
}

第二按钮 第二按钮类型(const npc& 好友) {
  if (好友.在队伍里) return 第二按钮::离队;
  return 好友.好感() >= 邀请好感 ? 第二按钮::邀请 : 第二按钮::无;
}

bool 够邀请(const 玩家& 角色, const npc& 好友) {
  if (!好友.喜好) return false;
  const auto 喜好 = 角色.背包.find(好友.喜好->索引);
  return 喜好 != 角色.背包.end() && 喜好->second->数量 >= 邀请消耗;
}

bool 邀请参战(玩家& 角色, int 键) {
  const auto 找到 = 角色.npc列表.find(键);
  if (找到 == 角色.npc列表.end() || !找到->second) return false;
  const auto 好友 = 找到->second;
  if (第二按钮类型(*好友) != 第二按钮::邀请 || !好友->喜好) return false;
  // This may be end(). 够邀请 repeats the lookup and returns false in that case, so the dereference
  // below is reached only with an entry.
  const auto 喜好 = 角色.背包.find(好友->喜好->索引);
  if (!够邀请(角色, *好友)) {
    事件::单例().触发事件(事件名::弹条, std::string("道具数量不足"));
    return false;
  }
  喜好->second->数量 -= 邀请消耗;
  // The payment can empty a stack, so this follows the subtraction.
  战斗规则::换下用完的装备(角色);
  好友->离队倒计时 = 参战时长;
  角色.参战npc[键] = 好友;
  好友->在队伍里 = true;
  return true;
}

void 好感广告奖励(玩家& 角色) {
  for (auto& [键, 好友] : 角色.npc列表) {
    if (好友) 好友->好感(好友->好感() + 广告好感);
  }
}

const std::array<std::string, 14>& 属性展示名称() {
  static const std::array<std::string, 14> 名称{"战法", "灵识", "聚灵", "炼器", "魅力",
                                                "生命", "精力", "灵力", "体力", "器术",
                                                "存物", "炼药", "御灵", "阵法"};
  return 名称;
}

// These four names stand for the maxima, not the current values; other names go to 属性表. The
// pointer leads into 角色 and must not outlive it.
int* 属性字段(玩家& 角色, const std::string& 显示名) {
  if (显示名 == "生命") return &角色.生命上限;
  if (显示名 == "精力") return &角色.疲劳上限;
  if (显示名 == "灵力") return &角色.饥饿上限;
  if (显示名 == "体力") return &角色.水分上限;
  return 属性表::属性字段(角色, 显示名);
}

bool 加点(玩家& 角色, const std::string& 显示名) {
  int* 字段 = 属性字段(角色, 显示名);
  // Both conditions are tested before the point is taken, so an unknown name costs nothing.
  if (!字段 || 角色.可用强化点() <= 0) return false;
  角色.可用强化点(0);
  *字段 += 1;
  return true;
}

void 点数广告奖励(玩家& 角色) {
  角色.通用点 += 广告点数;
}

std::string 等级文本(const 玩家& 角色) {
  const auto& 级 = 角色.等级;
  // Without a level object the text shows level 0 and 0 needed.
  const std::string 所需 = !级                ? std::string("0")
                           : 级->等级 == 满级 ? std::string("已满级")
                                              : std::to_string(级->最大强化点);
  return "等级：" + std::to_string(级 ? 级->等级 : 0) + "(修为" + std::to_string(角色.强化点()) +
         "/" + 所需 + ")";
}

std::string 强化点文本(const 玩家& 角色) {
  return "可分配点：" + std::to_string(角色.可用强化点());
}

}  // namespace 角色规则
