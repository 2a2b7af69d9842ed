/*
 * Hands out fixed gift lists, clearing the claim flag before the items enter the backpack, so a
 * second claim gets the refusal line. 领取每日礼包 tests the flag and not the time; 每日倒计时 sets the flag
 * again once the due time has come.
 */
#include "world/免费礼包.h"

#include <cstdio>
#include <cstdlib>

#include "world/saves/存档数据.h"
#include "world/玩家.h"

namespace 免费礼包 {

std::string 发放(玩家& 角色, int 索引, int 数量) {
  角色.进入背包(索引, 数量);
  return "获得" + 角色.背包.at(索引)->名字 + "×" + std::to_string(数量);
}

namespace {

template <std::size_t N>
std::vector<std::string> 发放全部(玩家& 角色, const std::array<物品, N>& 物品们) {
  std::vector<std::string> 提示;
  for (const 物品& 项 : 物品们) 提示.push_back(发放(角色, 项.索引, 项.数量));
  return 提示;
}

}  // namespace

bool 新手礼包可领(const 玩家& 角色) {
  return 角色.新手礼包;
}

bool 每日礼包可领(const 存档数据& 数据) {
  return 数据.每日礼包可领取;
}

std::vector<std::string> 领取新手礼包(玩家& 角色) {
  if (!角色.新手礼包) return {"当前存档已领取过该礼包"};
  角色.新手礼包 = false;
  return 发放全部(角色, 新手礼包物品);
}

std::vector<std::string> 领取每日礼包(存档数据& 数据, 玩家& 角色, std::int64_t 现在) {
  if (!数据.每日礼包可领取) return {"今日已经领取过该礼包了"};
  数据.每日礼包可领取 = false;
  数据.下次可领取每日礼包时间 = 现在 + 一天;
  return 发放全部(角色, 每日礼包物品);
}

std::int64_t 计算距离下次免费领取每日礼包时间(const 存档数据& 数据, std::int64_t 现在) {
  return std::llabs(数据.下次可领取每日礼包时间 - 现在);
}

std::string 每日倒计时(存档数据& 数据, std::int64_t 现在) {
  if (数据.每日礼包可领取) return "";
  if (现在 >= 数据.下次可领取每日礼包时间) {
    数据.每日礼包可领取 = true;
    return "";
  }
  // The return above leaves a gap of at least 1, so taking one off cannot go negative.
  const std::int64_t 秒数 = 计算距离下次免费领取每日礼包时间(数据, 现在) - 1;
  char 文本[16];
  // Hours wrap at 24, so a gap of 90000 seconds, as after the clock is set back, reads 00:59:59.
  std::snprintf(文本, sizeof 文本, "%02d:%02d:%02d", static_cast<int>(秒数 / 3600 % 24),
                static_cast<int>(秒数 / 60 % 60), static_cast<int>(秒数 % 60));
  return 文本;
}

}  // namespace 免费礼包
