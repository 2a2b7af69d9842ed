#pragma once
// An item: the template in the item table and, once deep-copied, a stack in a backpack.
#include <cstdint>
#include <string>

#include "core/有序字典.h"

struct 道具 {
  std::string
      类别;  // the item table group: "消耗品", "医疗", "稀有品", "武器", "防具", "材料", "载具"
  std::int32_t 索引 = 0;
  std::string 名字;
  std::int32_t 水分 = 0;
  std::int32_t 饥饿 = 0;
  std::int32_t 生命 = 0;
  std::int32_t 疲劳 = 0;
  std::int32_t 重量 = 0;
  std::int64_t 价值 = 0;
  std::int32_t 强化点 = 0;
  std::string 飞行文字;
  float 飞行速度 = 0;
  std::int32_t 耐久 = 0;
  std::int32_t 近战需求 = 0;
  std::int32_t 伤害 = 0;
  std::int32_t 射程 = 0;
  float 冷却 = 0;
  std::int32_t 冷却时间 = 0;
  std::int32_t 射击需求 = 0;  // at least 1 makes a weapon ranged
  std::int32_t 防御 = 0;
  std::int32_t 厨艺需求 = 0;
  std::int32_t 成品索引 = 0;
  std::int32_t 修理值 = 0;
  std::int32_t 驾驶需求 = 0;
  float _速度 = 0;  // behind 速度
  float 记录速度 = 0;
  std::int32_t 撞击 = 0;
  std::int32_t 载重 = 0;
  std::int32_t 油耗 = 0;  // 0 for a vehicle that needs no fuel
  std::int32_t 数量 = 0;
  std::int32_t 耐久上限 = 0;
  // Every attribute of the table entry but 索引 and 名字, in table order, as written.
  有序字典<std::string, std::string> 属性字典;

  template <class V>
  void 字段(V&& v) {
    v("类别", 类别);
    v("索引", 索引);
    v("名字", 名字);
    v("水分", 水分);
    v("饥饿", 饥饿);
    v("生命", 生命);
    v("疲劳", 疲劳);
    v("重量", 重量);
    v("价值", 价值);
    v("强化点", 强化点);
    v("飞行文字", 飞行文字);
    v("飞行速度", 飞行速度);
    v("耐久", 耐久);
    v("近战需求", 近战需求);
    v("伤害", 伤害);
    v("射程", 射程);
    v("冷却", 冷却);
    v("冷却时间", 冷却时间);
    v("射击需求", 射击需求);
    v("防御", 防御);
    v("厨艺需求", 厨艺需求);
    v("成品索引", 成品索引);
    v("修理值", 修理值);
    v("驾驶需求", 驾驶需求);
    v("_速度", _速度);
    v("记录速度", 记录速度);
    v("撞击", 撞击);
    v("载重", 载重);
    v("油耗", 油耗);
    v("数量", 数量);
    v("耐久上限", 耐久上限);
    v("属性字典", 属性字典);
  }

  // Index of the fuel item a vehicle burns.
  static constexpr std::int32_t 燃料索引 = 704;

  // 0 consumable, 1 medical, 2 rare good, 3 weapon or armour, 4 material, 5 anything else
  // (a vehicle, or no category).
  std::int32_t 类别索引() const;

  // Speed on the road for a driver carrying 燃料数量 fuel: 1 for a fuel-burning vehicle without
  // fuel, whatever its durability; 1 for a vehicle without fuel use once broken; otherwise _速度.
  float 速度按燃料(std::int32_t 燃料数量) const;
  void 速度(float 值) { _速度 = 值; }

  std::int32_t 总重量() const { return 数量 * 重量; }
  // Repair parts a dismantled vehicle gives: floor(价值 / 100) in float.
  std::int32_t 拆卸() const;
  // Load capacity for a driver with logistics 后勤: floor((L / (L + 100) + 1) × 载重) in float:
  // logistics 100 carries one and a half times 载重.
  std::int32_t 计算后载重上限(std::int32_t 后勤) const;
};
