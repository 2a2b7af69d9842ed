#pragma once
// The balance bot (lingxu --headless --bot [--seed S] [--bot-years Y]): plays new characters
// through the world's rules as a sensible player would and prints what the content lets it do.
// Three characters per seed: one that plays the whole journey (eats and drinks when low, heals,
// rests when tired, explores, searches buildings, crafts and upgrades, fights what it can beat
// and flees what it cannot, trades and recruits, travels on once a map's lords are beaten), one
// that plays the same way but never leaves the first map, and an idle one that only rests.
// Each stops when it falls or after the cap of game years.
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "app/game/command_line.h"

namespace 机器人 {

enum class 玩法 {
  远行,  // the whole journey
  守家,  // sensible, on the first map only
  闲置,  // rests and nothing else
};

struct 地图记录 {
  int 到达 = -1;  // game time of arrival; -1 when never reached
  int 离开 = -1;  // game time of departure; -1 while still there or never reached
  int 等级 = 0;   // the character's level on arrival
};

struct 结果 {
  玩法 方式 = 玩法::远行;
  std::vector<地图记录> 地图;  // one per map of the table
  int 结束时间 = 0;
  bool 阵亡 = false;
  int 等级 = 0;
  int 胜仗 = 0;
  int 逃跑 = 0;
  int 撞过 = 0;
  int 绕过 = 0;
  int 制作 = 0;
  int 升级工作台 = 0;
  int 交易 = 0;
  int 招募 = 0;
};

// Plays one character on the tables read into 资源 (which must be loaded, with an engine
// running) until it falls or 年数上限 game years have passed; the same seed plays the same game.
结果 运行(玩法 方式, int 年数上限, std::uint64_t 种子);

// "{years}年{months}月" of a game time.
std::string 时间文本(int 时间);

}  // namespace 机器人

// Boots the tables headless with the seed, runs the three characters and prints their figures.
// Exit code 0, or 2 when the content cannot be read.
int RunBot(const CommandLine& line, std::ostream& out, std::ostream& errors);
