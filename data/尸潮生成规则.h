#pragma once
// A horde rule; a horde of level L uses the rule with 索引 L − 1.
#include <cstdint>
#include <string>

#include "core/有序字典.h"

struct 尸潮生成规则 {
  std::int32_t 索引 = 0;
  std::string 名字;
  std::int32_t 绕路 = 0;  // distance of the horde location
  有序字典<std::int32_t, std::string>
      僵尸等级_僵尸数量_字典;  // zombie level to a count range string

  template <class V>
  void 字段(V&& v) {
    v("索引", 索引);
    v("名字", 名字);
    v("绕路", 绕路);
    v("僵尸等级_僵尸数量_字典", 僵尸等级_僵尸数量_字典);
  }
};
