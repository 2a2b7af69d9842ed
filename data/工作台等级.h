#pragma once
// One level of one kind of workbench (planting, brewing, collecting, crafting, kitchen...).
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

struct 工作台等级 {
  std::int32_t 索引 = 0;
  std::int32_t 等级 = 0;  // key within its workbench type
  std::int32_t 布置时间 = 0;
  std::int32_t 生长时间 = 0;
  std::int32_t 采集时间 = 0;
  std::int32_t 产出 = 0;
  std::int32_t 可以使用 = 0;  // 1 when a card at this level can be used
  std::int32_t 升级 = 0;      // base material needed for the next level
  float 普通套餐 = 0;         // kitchen chances of quality tiers 2, 3 and 4
  float 精品套餐 = 0;
  float 豪华套餐 = 0;
  // Kept with the record and saved; the tables never fill it.
  std::vector<std::tuple<std::string, std::int32_t, float>> 烹饪列表;
  std::int32_t 最小倍率 = 0;  // factors of the value range of crafted items
  std::int32_t 最大倍率 = 0;
  std::int32_t 制作时间 = 0;
  std::int32_t 消耗 = 0;
  std::int32_t 发酵时间 = 0;

  template <class V>
  void 字段(V&& v) {
    v("索引", 索引);
    v("等级", 等级);
    v("布置时间", 布置时间);
    v("生长时间", 生长时间);
    v("采集时间", 采集时间);
    v("产出", 产出);
    v("可以使用", 可以使用);
    v("升级", 升级);
    v("普通套餐", 普通套餐);
    v("精品套餐", 精品套餐);
    v("豪华套餐", 豪华套餐);
    v("烹饪列表", 烹饪列表);
    v("最小倍率", 最小倍率);
    v("最大倍率", 最大倍率);
    v("制作时间", 制作时间);
    v("消耗", 消耗);
    v("发酵时间", 发酵时间);
  }

  // Upgrade material for a builder with research 研究: floor((R / (R + 100) × (−0.5) + 1) × 升级)
  // in float: research cuts it by up to one half.
  std::int32_t 计算后升级材料(std::int32_t 研究) const;
};
