/*
 * Carries out the character's rules: meters, levels, passing time, map discoveries and cabinet
 * loot. Setters store a value and raise an event to redraw it, and a meter pushed below zero
 * passes its deficit on to life, which can set off defeat. 消耗时间 is the hub: one clamped duration
 * moves the clock, hunger, water, friends, party, production cards and energy in turn. Exploration
 * rolls read 所在地图 and add to 据点列表, so a map has to be set before them.
 */
#include "world/玩家.h"

#include <algorithm>
#include <cstdlib>

#include "core/events/事件.h"
#include "core/events/事件名.h"
#include "core/方法.h"
#include "world/saves/深拷贝.h"
#include "world/世界钩子.h"
#include "world/据点类型.h"
#include "world/数据错误.h"
#include "world/玩家状态值.h"

namespace {
// A meter read against its maximum: below 0 reads 0, above the maximum reads the maximum.
int 夹住(int 值, int 上限) {
  if (值 < 0) return 0;
  return 值 > 上限 ? 上限 : 值;
}

constexpr int 满级 = 100;
constexpr int 背包刷新间隔 = 240;
constexpr int 好感衰减间隔 = 24;  // at a reputation of 0 or more
constexpr int 每单位饥渴 = 2;     // hunger and water lost per unit of time
constexpr int 初始武器 = 301;     // item indices of a new character's equipment
constexpr int 初始防具 = 501;
constexpr float 据点刷出概率 = 0.1f;  // chance of a building roll in one exploration roll
}  // namespace

void 玩家::强化点(std::int64_t 值) {
  _强化点 = 值;
  if (等级) 触发升级();
}

void 玩家::可用强化点(std::int64_t) {
  if (通用点 > 0) {
    --通用点;
  } else if (分配点 > 0) {
    --分配点;
  }
}

void 玩家::时间(int 值) {
  _时间 = 值;
  事件::单例().触发事件(事件名::更新时间UI);
}

int 玩家::生命() const {
  return 夹住(_生命, 生命上限);
}

void 玩家::生命(int 值) {
  _生命 = 值;
  事件::单例().触发事件(事件名::更新生命UI);
  auto& 资 = 资源::单例();
  // 失败 is shared through 资源 and works as a latch: while it is set, further losses of life don't
  // report defeat again.
  if (_生命 <= 0 && !资.失败) {
    资.失败 = true;
    世界钩子::失败();
  }
}

int 玩家::疲劳() const {
  return 夹住(_疲劳, 疲劳上限);
}
void 玩家::疲劳(int 值) {
  设置仪表(_疲劳, 值, 事件名::更新疲劳UI);
}
int 玩家::饥饿() const {
  return 夹住(_饥饿, 饥饿上限);
}
void 玩家::饥饿(int 值) {
  设置仪表(_饥饿, 值, 事件名::更新饥饿UI);
}
int 玩家::水分() const {
  return 夹住(_水分, 水分上限);
}
void 玩家::水分(int 值) {
  设置仪表(_水分, 值, 事件名::更新水分UI);
}

void 玩家::设置仪表(int& 存值, int 新值, 事件键<> 重绘) {
  存值 = 新值;
  if (新值 < 0) {
    // The new value is negative, so adding it lowers life: hunger 3 minus 10 gives -7, life 50
    // becomes 43 and hunger is stored as 0.
    生命(新值 + 生命());
    存值 = 0;
  }
  事件::单例().触发事件(重绘);
}

bool 玩家::存在尸潮据点() const {
  for (auto& [索引, 地点] : 据点列表) {
    if (据点类型::是尸潮(地点->类型)) return true;
  }
  return false;
}

std::shared_ptr<据点> 玩家::当前所在据点() const {
  auto 找到 = 据点列表.find(玩家所在据点索引);
  if (找到 == 据点列表.end()) {
    throw 数据错误("the location list has no location " + std::to_string(玩家所在据点索引));
  }
  return 找到->second;
}

int 玩家::当前载重() const {
  int 总 = 0;
  for (auto& [索引, 物品] : 背包) 总 += 物品->重量 * 物品->数量;
  return 总;
}

std::int64_t 玩家::背包载重上限() const {
  return 载具 ? 载具->计算后载重上限(后勤) : 0;
}

std::string 玩家::时间文本() const {
  return std::to_string(时间() / 12) + "年" + std::to_string(时间() % 12) + "月";
}

void 玩家::初始化() {
  auto& 资 = 资源::单例();
  通用点 = 0;
  分配点 = 0;
  强化点(0);
  生命(100);
  生命上限 = 100;
  疲劳(100);
  疲劳上限 = 100;
  饥饿(100);
  饥饿上限 = 100;
  水分(100);
  水分上限 = 100;
  声望 = 0;
  // Row 0 adds its points and increases on top of the values set above, so this must come after
  // them; otherwise they would overwrite what the row gave.
  等级 = 更新主角等级(0);
  地图状态 = 地图状态值::在地图上;
  背包.clear();
  武器 = 初始武器;
  防具 = 初始防具;
  // Every item of the table gets its own entry, so 进入背包 only has to raise a quantity.
  for (auto& [索引, 记录] : 资.道具字典) 背包.insert(索引, 深拷贝(记录));
  载具 = nullptr;
  解锁地图数量 = 2;
  时间(0);
  医疗物品使用倒计时 = 0;
  auto 起始地图 = 资.地图字典.find(0);
  if (起始地图 == 资.地图字典.end()) throw 数据错误("the map table has no starting map 0");
  所在地图 = 深拷贝(起始地图->second);
  扣npc好感度倒计时 = 好感衰减间隔;
  npc背包刷新倒计时 = 背包刷新间隔;
  auto 家 = std::make_shared<据点>(资.家, 据点类型::家);
  据点列表.insert(家->索引, 家);
  更新地图据点数据();
}

void 玩家::触发升级() {
  // Each pass pays the current row's threshold and moves to the next row: 250 points against
  // thresholds of 100 and 120 give two levels and leave 30 towards the third. The field is changed
  // directly, because the setter would call this method again.
  while (等级 && _强化点 >= 等级->最大强化点 && 等级->等级 != 满级) {
    _强化点 -= 等级->最大强化点;
    等级 = 更新主角等级(等级->索引 + 1);
    事件::单例().触发事件(事件名::弹条, std::string("恭喜你升级啦"));
  }
}

std::shared_ptr<主角等级> 玩家::更新主角等级(int 等级索引) {
  auto& 表 = 资源::单例().主角等级字典;
  auto 找到 = 表.find(等级索引);
  if (找到 == 表.end())
    throw 数据错误("the hero level table has no row " + std::to_string(等级索引));
  auto r = 找到->second;
  分配点 += r->可分配点;
  const int 增加 = r->四属性增加;
  生命上限 += 增加;
  // The maximum rises before the meter, so the setter's redraw event already finds the new one.
  // With an increase of 5, life 80 of 100 becomes 85 of 105.
  生命(夹住(_生命, 生命上限) + 增加);
  疲劳上限 += 增加;
  疲劳(夹住(_疲劳, 疲劳上限) + 增加);
  饥饿上限 += 增加;
  饥饿(夹住(_饥饿, 饥饿上限) + 增加);
  水分上限 += 增加;
  水分(夹住(_水分, 水分上限) + 增加);
  return r;
}

void 玩家::消耗时间(int 时长, int 劳作, int 精力倍率) {
  // Cut to what is left before 最大时间: at 99,999,998 a request for 5 passes 2 units. A negative
  // request becomes 0, and every step below uses the cut value.
  时长 = std::clamp(时长, 0, 最大时间 - std::clamp(时间(), 0, 最大时间));
  时间(时间() + 时长);
  饥饿(饥饿() - 每单位饥渴 * 时长);
  水分(水分() - 每单位饥渴 * 时长);
  医疗物品使用倒计时 -= 时长;
  好友列表npc好感减一检测(时长);

  std::vector<int> 队员;
  for (auto& [索引, 队友] : 参战npc) 队员.push_back(索引);
  for (int 索引 : 队员) {
    auto 好友 = npc列表.find(索引);
    if (好友 == npc列表.end()) {
      // The favour decay of this very call has just dropped this friend: it leaves the party too.
      参战npc.at(索引)->在队伍里 = false;
      参战npc.erase(索引);
      continue;
    }
    好友->second->离队倒计时 -= 时长;
    if (好友->second->离队倒计时 <= 0) {
      好友->second->在队伍里 = false;
      参战npc.erase(索引);
    }
  }

  检测工作台生长(时长);

  const int e = 疲劳();
  疲劳(劳作 != 0 ? e - 时长 * 精力倍率 : e + 时长 * 精力倍率);
  世界钩子::请求保存();
}

void 玩家::好友列表npc好感减一检测(int 时长) {
  扣npc好感度倒计时 -= 时长;
  npc背包刷新倒计时 -= 时长;
  // However long 时长 is, one call takes at most one point of favour, since the countdown is set
  // anew and the excess is dropped.
  if (扣npc好感度倒计时 <= 0) {
    计算npc好感度倒计时();
    std::vector<int> 好友;
    for (auto& [索引, 人] : npc列表) 好友.push_back(索引);
    for (int 索引 : 好友) {
      auto& 人 = npc列表.at(索引);
      人->好感(人->好感() - 1);
      if (人->好感() <= 0) npc列表.erase(索引);
    }
  }
  if (npc背包刷新倒计时 <= 0) {
    npc背包刷新倒计时 = 背包刷新间隔;
    for (auto& [索引, 人] : npc列表) 人->初始化背包();
  }
}

void 玩家::计算npc好感度倒计时() {
  const std::int64_t 除数 = static_cast<std::int64_t>(声望) + 1000;
  // Integer division counts whole extra intervals: a reputation of 0 or more gives q = 0 and 24
  // units, -500 gives 500 / 500 = 1 and 48, -900 gives 900 / 100 = 9 and 240. At -1000 the divisor
  // is 0, hence the guard.
  const std::int64_t q = 除数 == 0 ? 0 : std::llabs(声望) / 除数;
  扣npc好感度倒计时 = static_cast<int>((q + 1) * 好感衰减间隔);
}

void 玩家::检测工作台生长(int 时长) {
  std::vector<int> 卡号;
  for (auto& [索引, 位置] : 生长据点) 卡号.push_back(索引);
  for (int 索引 : 卡号) {
    const auto [层号, 据点号] = 生长据点.at(索引);
    auto 地点 = 据点列表.find(据点号);
    if (地点 == 据点列表.end()) {
      生长据点.erase(索引);
      continue;
    }
    std::shared_ptr<据点2> 卡;
    auto& 卡牌 = 地点->second->据点内卡牌;
    if (auto 层 = 卡牌.find(层号); 层 != 卡牌.end()) {
      if (auto 找到 = 层->second.find(索引); 找到 != 层->second.end()) 卡 = 找到->second;
    }
    if (!卡) {
      // The card is gone from its floor: nothing is left to grow.
      生长据点.erase(索引);
      continue;
    }
    卡->生长倒计时 -= 时长;
    // The record stays in 生长据点 for now; 生产::刷新倒计时 or collecting the card removes it, and until
    // then the countdown can run below zero.
    if (卡->生长倒计时 < 1) 卡->据点状态 = 卡牌状态::可领取;
  }
  事件::单例().触发事件(事件名::检测时间消耗, 时长);
}

bool 玩家::地图已探索完() const {
  return 所在地图->当前探索度 >= 所在地图->探索度;
}

bool 玩家::只余领主位置() const {
  const auto 剩余 = 所在地图->探索度 - 所在地图->当前探索度;
  // With 20 places, 18 explored and 2 lords waiting, 2 <= 2 holds. With no lord waiting, this
  // equals the test in 地图已探索完.
  return 剩余 <= static_cast<int>(所在地图->领主索引列表.size());
}

void 玩家::添加探索到的据点(std::shared_ptr<据点> 新据点) {
  据点列表.insert(新据点->索引, 新据点);
  所在地图->当前探索度 += 1;
}

void 玩家::更新地图据点数据() {
  if (方法::单例().随机数(0.0f, 1.0f) <= 据点刷出概率) 判断据点牌();
  判断载具牌();
  判断尸潮牌();
}

void 玩家::判断据点牌() {
  const float r = 方法::单例().随机数(0.0f, 1.0f);
  float 累计 = 0;
  for (auto& [名字, 规则] : 所在地图->据点字典) {
    // Rates add up along the list: with 0.2 and 0.3, a roll of 0.4 passes the first and takes the
    // second. A roll above the total adds nothing.
    累计 += 规则->刷出概率;
    if (r <= 累计) {
      if (!地图已探索完() && !只余领主位置())
        添加探索到的据点(std::make_shared<据点>(规则, 据点类型::建筑));
      return;
    }
  }
}

void 玩家::判断载具牌() {
  auto& 方 = 方法::单例();
  if (方.随机数(0.0f, 1.0f) > 所在地图->载具概率 || 地图已探索完() || 只余领主位置()) return;
  const int 上限 = 方.切割属性(所在地图->载具价值);
  std::vector<std::shared_ptr<道具>> 候选;
  for (auto& [索引, 记录] : 资源::单例().道具字典) {
    if (记录->类别 == "载具" && 记录->价值 <= 上限) 候选.push_back(记录);
  }
  if (候选.empty()) return;
  const auto& 选中 = 候选[static_cast<size_t>(方.随机数(0, static_cast<int>(候选.size()) - 1))];
  添加探索到的据点(std::make_shared<据点>(选中));
}

void 玩家::判断尸潮牌() {
  auto& 方 = 方法::单例();
  if (方.随机数(0.0f, 1.0f) > 所在地图->尸潮概率 || 地图已探索完()) return;
  const int L = 方.切割属性(所在地图->尸潮等级);
  auto& 尸潮表 = 资源::单例().尸潮字典;
  auto 规则 = 尸潮表.find(L - 1);
  if (规则 == 尸潮表.end()) throw 数据错误("no horde rule for level " + std::to_string(L));
  auto& 领主 = 所在地图->领主索引列表;
  // A lord skips the 只余领主位置 test because those places are kept for it. Taking it off the list as
  // its place is used keeps the reserve equal to the lords still waiting.
  if (!领主.empty() && 方.随机数(0.0f, 1.0f) <= 0.5f) {
    const int 领主索引 = 领主.front();
    auto 尸潮 = std::make_shared<据点>(规则->second, 领主索引);
    领主.erase(领主.begin());
    所在地图->已出现领主.push_back(领主索引);
    添加探索到的据点(尸潮);
  } else if (!只余领主位置()) {
    添加探索到的据点(std::make_shared<据点>(L, 规则->second));
  }
}

void 玩家::进入背包(int 道具索引, int 数量) {
  auto 找到 = 背包.find(道具索引);
  if (找到 == 背包.end()) throw 数据错误("the backpack has no item " + std::to_string(道具索引));
  找到->second->数量 += 数量;
}

std::shared_ptr<道具> 玩家::选择道具(const 据点2& 柜子) const {
  auto& 方 = 方法::单例();
  const float x = 方.随机数(0.0f, 1.0f);
  std::string 类别 = "消耗品";
  if (柜子.道具_概率) {
    for (auto& [名字, 阈值] : *柜子.道具_概率) {
      if (阈值 >= x) {
        类别 = 名字;
        break;
      }
    }
  }
  std::shared_ptr<道具> 记录;
  auto 列表 = 柜子.道具字典预处理字典.find(类别);
  if (列表 == 柜子.道具字典预处理字典.end() || 列表->second.empty()) {
    auto& 道具表 = 资源::单例().道具字典;
    auto 后备 = 道具表.find(0);
    if (后备 == 道具表.end()) throw 数据错误("the item table has no fallback item 0");
    记录 = 后备->second;
  } else {
    const auto& 候选 = 列表->second;
    记录 = 候选[static_cast<size_t>(方.随机数(0, static_cast<int>(候选.size()) - 1))];
  }
  auto 物品 = 深拷贝(记录);
  const float y = 方.随机数(0.0f, 1.0f);
  const float s = static_cast<float>(探索);
  // Limits grow from the rarest band up, so the order of the tests matters. With 探索 at 300 they
  // are 0.00003, 0.1, 0.3 and 0.6, so a roll of 0.2 gives 3 items.
  if (y <= s / 10000000.0f) {
    物品->数量 = 100;
  } else if (y <= s / 3000.0f) {
    物品->数量 = 5;
  } else if (y <= s / 1000.0f) {
    物品->数量 = 3;
  } else if (y <= s / 500.0f) {
    物品->数量 = 2;
  } else {
    物品->数量 = 1;
  }
  return 物品;
}

bool 玩家::负重超了() const {
  return !载具 || 当前载重() > 背包载重上限();
}
