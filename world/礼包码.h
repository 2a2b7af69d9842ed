#pragma once
// Gift codes typed on the settings panel. The code strings are configuration (resources/配置/
// 礼包码.xml, one item per role: "码1" to "码14" and "免广告码"); what each role gives is fixed
// here. Codes 1 to 13 are redeemed once per slot and recorded in 玩家.礼包列表; code 14 and the
// ad-free code switch a device-wide preference on, are not recorded and may be typed again.
#include <array>
#include <cstddef>
#include <string>
#include <vector>

struct 玩家;

namespace 礼包码 {

inline constexpr const char* 配置文件 = "配置/礼包码";

enum class 奖励 {
  道具,        // 数量 of item 道具索引
  载具,        // the vehicle item 道具索引, through the main page's vehicle change
  全部物资,    // 5 more of every item in the backpack
  全地图解锁,  // the preference "全地图解锁" = 1
  免广告,      // the ad-free switch = 1
};

struct 角色码 {
  const char* 名;    // its item in the configuration
  std::size_t 长度;  // the code's length, lower-case letters and digits
  奖励 种类;
  int 道具索引 = 0;
  int 数量 = 0;
};

inline constexpr std::array<角色码, 15> 角色表{{
    {"码1", 5, 奖励::道具, 60, 1},
    {"码2", 5, 奖励::道具, 61, 1},
    {"码3", 5, 奖励::道具, 102, 100},
    {"码4", 5, 奖励::道具, 105, 10},
    {"码5", 5, 奖励::道具, 206, 20},
    {"码6", 5, 奖励::道具, 316, 3},
    {"码7", 5, 奖励::道具, 407, 1},
    {"码8", 5, 奖励::道具, 509, 1},
    {"码9", 5, 奖励::道具, 604, 100},
    {"码10", 6, 奖励::道具, 705, 500},
    {"码11", 6, 奖励::道具, 704, 1000},
    {"码12", 6, 奖励::载具, 820, 1},
    {"码13", 7, 奖励::全部物资, 0, 5},
    {"码14", 7, 奖励::全地图解锁},
    {"免广告码", 8, 奖励::免广告},
}};

// The configured code of each role of 角色表 that has its form.
struct 码表 {
  struct 项 {
    std::string 码;
    const 角色码* 角色;
  };
  std::vector<项> 项们;

  // The role of exactly this text; null for any other text, the empty one included.
  const 角色码* 查找(const std::string& 文本) const;
};

// Whether 码 has the form of its role: 长度 characters, each a lower-case letter or a digit.
bool 合乎格式(const std::string& 码, const 角色码& 角色);
// 码表 from the configured strings (role name → code); a role whose code is missing, has not
// its form or repeats another role's code is left out, and the reason goes to 错误.
码表 建立(const std::vector<std::pair<std::string, std::string>>& 配置项,
          std::vector<std::string>& 错误);
// 码表 from resources/配置/礼包码.xml; problems are logged as errors.
码表 读取();

// Redeems 文本 for the player and gives the toasts to show: the reward's toast, or
// "当前存档已领取过该礼包" for a code of this slot already redeemed, or "请输入正确的礼包码".
// The vehicle of code 12 is handed over with the event "更换载具" (the item table's record 820
// and a blank location), which the main page acts on.
std::vector<std::string> 领取礼包码(玩家& 角色, const std::string& 文本, const 码表& 码们);

}  // namespace 礼包码
