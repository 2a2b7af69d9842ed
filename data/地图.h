#pragma once
// A region of the world. The player is always on a deep copy of one.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/有序字典.h"
#include "data/地图据点刷新规则.h"

struct 地图 {
  std::int32_t 索引 = 0;  // map 0 is the starting map
  std::string 名字;
  std::int32_t 路程 = 0;
  std::int32_t 探索度 = 0;  // location cards the map can yield; at least 1
  std::string 尸潮等级;     // range string
  float 尸潮概率 = 0;
  std::string 载具价值;  // range string
  float 载具概率 = 0;
  有序字典<std::string, std::shared_ptr<地图据点刷新规则>> 据点字典;  // by 名字
  std::int32_t 当前探索度 = 0;
  std::int32_t 剩余路程 = 0;
  std::vector<std::int32_t> 领主索引列表;  // zombie indices, consumed from the front
  std::vector<std::int32_t> 已出现领主;

  template <class V>
  void 字段(V&& v) {
    v("索引", 索引);
    v("名字", 名字);
    v("路程", 路程);
    v("探索度", 探索度);
    v("尸潮等级", 尸潮等级);
    v("尸潮概率", 尸潮概率);
    v("载具价值", 载具价值);
    v("载具概率", 载具概率);
    v("据点字典", 据点字典);
    v("当前探索度", 当前探索度);
    v("剩余路程", 剩余路程);
    v("领主索引列表", 领主索引列表);
    v("已出现领主", 已出现领主);
  }

  // 当前探索度 / 探索度 in float: 1 once the map is exhausted.
  float 探索进度() const { return static_cast<float>(当前探索度) / static_cast<float>(探索度); }
};
