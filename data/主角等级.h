#pragma once
// One hero level. The next level of the row with 索引 i is the row with 索引 i + 1.
#include <cstdint>

struct 主角等级 {
  std::int32_t 索引 = 0;
  std::int32_t 等级 = 0;        // 100 is the cap: no level-up from it
  std::int64_t 最大强化点 = 0;  // experience to reach to leave this level
  std::int32_t 可分配点 = 0;    // attribute points granted on reaching it
  std::int32_t 四属性增加 = 0;  // added to life, fatigue, hunger and water and their maxima

  template <class V>
  void 字段(V&& v) {
    v("索引", 索引);
    v("等级", 等级);
    v("最大强化点", 最大强化点);
    v("可分配点", 可分配点);
    v("四属性增加", 四属性增加);
  }
};
