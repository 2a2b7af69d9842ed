#pragma once
// The character of one save slot: the four survival meters, experience and level, the ten
// attributes, equipment, backpack and vehicle, the current map with its locations, the
// survivors befriended and in the party, the countdowns and the game clock. Game time moves only
// through 消耗时间.
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/events/事件键.h"
#include "core/有序字典.h"
#include "data/资源.h"
#include "world/npc.h"
#include "world/据点.h"
#include "world/据点2.h"

struct 玩家 {
  int 通用点 = 0;
  int 分配点 = 0;
  std::int64_t _强化点 = 0;
  // The hero-level table's own row for the current level, never changed through this field.
  std::shared_ptr<主角等级> 等级;
  std::string 开档时间;
  int 权重 = 0;
  int _时间 = 0;
  int _生命 = 0;
  int 生命上限 = 0;
  int _疲劳 = 0;
  int 疲劳上限 = 0;
  int _饥饿 = 0;
  int 饥饿上限 = 0;
  int _水分 = 0;
  int 水分上限 = 0;
  int 地图状态 = 0;
  int 声望 = 0;
  int 近战 = 0;
  int 探索 = 0;
  int 烹饪 = 0;
  int 手工 = 0;
  int 社交 = 0;
  int 射击 = 0;
  int 后勤 = 0;
  int 医疗 = 0;
  int 驾驶 = 0;
  int 研究 = 0;
  int 武器 = 0;
  int 防具 = 0;
  有序字典<int, std::shared_ptr<据点>> 据点列表;
  有序字典<int, std::shared_ptr<道具>> 背包;
  std::shared_ptr<道具> 载具;
  int 解锁地图数量 = 0;
  std::shared_ptr<地图> 所在地图;
  int 玩家所在据点索引 = 0;
  int 主页类型 = 0;
  bool 初始地图 = true;
  int 医疗物品使用倒计时 = 0;
  // Production card identity → (floor number, identity of the location holding the card).
  有序字典<int, std::tuple<int, int>> 生长据点;
  有序字典<int, std::shared_ptr<npc>> npc列表;
  // The same survivor objects as in npc列表, under the same keys.
  有序字典<int, std::shared_ptr<npc>> 参战npc;
  int 扣npc好感度倒计时 = 0;
  int npc背包刷新倒计时 = 0;
  std::shared_ptr<据点> 遭遇尸潮;
  std::shared_ptr<据点2> 遭遇丧尸;
  有序字典<int, int> 战斗收获;
  std::vector<std::string> 礼包列表;
  bool 每日礼包 = true;
  bool 新手礼包 = true;
  bool 远行中 = false;
  // Local date and time in seconds (engine::Clock) of the last save while this slot was current;
  // 0 when no save has stamped it yet.
  std::int64_t 上次游玩时间 = 0;
  // The screens whose first-time hint this slot has seen (world/首次提示.h).
  std::vector<std::string> 已看提示;

  template <class V>
  void 字段(V&& v) {
    v("通用点", 通用点);
    v("分配点", 分配点);
    v("_强化点", _强化点);
    v("等级", 等级);
    v("开档时间", 开档时间);
    v("权重", 权重);
    v("_时间", _时间);
    v("_生命", _生命);
    v("生命上限", 生命上限);
    v("_疲劳", _疲劳);
    v("疲劳上限", 疲劳上限);
    v("_饥饿", _饥饿);
    v("饥饿上限", 饥饿上限);
    v("_水分", _水分);
    v("水分上限", 水分上限);
    v("地图状态", 地图状态);
    v("声望", 声望);
    v("近战", 近战);
    v("探索", 探索);
    v("烹饪", 烹饪);
    v("手工", 手工);
    v("社交", 社交);
    v("射击", 射击);
    v("后勤", 后勤);
    v("医疗", 医疗);
    v("驾驶", 驾驶);
    v("研究", 研究);
    v("武器", 武器);
    v("防具", 防具);
    v("据点列表", 据点列表);
    v("背包", 背包);
    v("载具", 载具);
    v("解锁地图数量", 解锁地图数量);
    v("所在地图", 所在地图);
    v("玩家所在据点索引", 玩家所在据点索引);
    v("主页类型", 主页类型);
    v("初始地图", 初始地图);
    v("医疗物品使用倒计时", 医疗物品使用倒计时);
    v("生长据点", 生长据点);
    v("npc列表", npc列表);
    v("参战npc", 参战npc);
    v("扣npc好感度倒计时", 扣npc好感度倒计时);
    v("npc背包刷新倒计时", npc背包刷新倒计时);
    v("遭遇尸潮", 遭遇尸潮);
    v("遭遇丧尸", 遭遇丧尸);
    v("战斗收获", 战斗收获);
    v("礼包列表", 礼包列表);
    v("每日礼包", 每日礼包);
    v("新手礼包", 新手礼包);
    v("远行中", 远行中);
    v("上次游玩时间", 上次游玩时间);
    v("已看提示", 已看提示);
  }

  // Experience ("修为"). Assigning it converts whatever it can into levels.
  std::int64_t 强化点() const { return _强化点; }
  void 强化点(std::int64_t 值);
  // Points left to spend on attributes. Assigning any value spends one point: a creation point
  // while there is one, else a level-up point, else nothing.
  std::int64_t 可用强化点() const { return 通用点 + 分配点; }
  void 可用强化点(std::int64_t);
  // The game clock; assigning raises "更新时间UI".
  // Game time stops there (some eight million years): time arithmetic never nears the limit
  // of int, and a save beyond it is refused.
  static constexpr int 最大时间 = 100'000'000;
  int 时间() const { return _时间; }
  void 时间(int 值);
  // Life, read clamped to 0..生命上限 and stored as given; reaching 0 opens the defeat panel once.
  int 生命() const;
  void 生命(int 值);
  // The three meters, read clamped to 0..their maximum. A value below 0 is stored as 0 and the
  // deficit is taken from life first.
  int 疲劳() const;
  void 疲劳(int 值);
  int 饥饿() const;
  void 饥饿(int 值);
  int 水分() const;
  void 水分(int 值);

  // True while a horde (with or without a lord) stands on the map.
  bool 存在尸潮据点() const;
  // The location the player is inside; a data error when the list has no such location.
  std::shared_ptr<据点> 当前所在据点() const;
  // The weight of everything in the backpack.
  int 当前载重() const;
  // The vehicle's load raised by logistics; 0 without a vehicle.
  std::int64_t 背包载重上限() const;
  // "{年}年{月}月", twelve months to the year, both from 0.
  std::string 时间文本() const;

  // The starting values of a new character: meters, level 0, equipment, backpack, map, home.
  void 初始化();
  // Converts experience into levels, one toast each, never past level 100.
  void 触发升级();
  // Applies the hero-level row 等级索引 (points and the four maxima) and returns it.
  std::shared_ptr<主角等级> 更新主角等级(int 等级索引);
  // Spends 时长 units of time, working (劳作 other than 作息::休息) or resting, at 精力倍率
  // energy per unit (work spends it, rest gains it).
  void 消耗时间(int 时长, int 劳作, int 精力倍率);
  // Counts down the favour decay and the survivors' backpack refill.
  void 好友列表npc好感减一检测(int 时长);
  // The favour-decay interval, longer the worse the reputation.
  void 计算npc好感度倒计时();
  // Counts down the running production cards.
  void 检测工作台生长(int 时长);
  // One exploration roll: perhaps a building, a vehicle, a horde.
  void 更新地图据点数据();
  void 判断据点牌();
  void 判断载具牌();
  void 判断尸潮牌();
  // Adds 数量 units of the item 道具索引 to the backpack.
  void 进入背包(int 道具索引, int 数量);
  // A new stack found when searching the cabinet card 柜子, its quantity set.
  std::shared_ptr<道具> 选择道具(const 据点2& 柜子) const;
  // True when the backpack weighs more than the load limit, and always without a vehicle.
  bool 负重超了() const;

 private:
  // The common setter of the three meters.
  void 设置仪表(int& 存值, int 新值, 事件键<> 重绘);
  // Adds a location found on the map and counts it as explored.
  void 添加探索到的据点(std::shared_ptr<据点> 新据点);
  bool 地图已探索完() const;
  // True when every place the map has left is kept for a lord still to appear: buildings,
  // vehicles and plain hordes no longer fill it, so a map never fills up before its lords came.
  bool 只余领主位置() const;
};
