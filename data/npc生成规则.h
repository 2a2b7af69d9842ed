#pragma once
// A survivor rule: the bounds a survivor's level, gear and goods are drawn from.
#include <cstdint>
#include <string>

struct npc生成规则 {
  std::int32_t 索引 = 0;
  std::string 名称;
  std::string 等级;      // range string
  std::string 价值范围;  // range string
  std::string 血量;      // read by the survivor constructor
  std::int32_t 移速 = 0;

  template <class V>
  void 字段(V&& v) {
    v("索引", 索引);
    v("名称", 名称);
    v("等级", 等级);
    v("价值范围", 价值范围);
    v("血量", 血量);
    v("移速", 移速);
  }

  // The two parts of 价值范围 and of 等级. std::out_of_range when the text has no "-",
  // std::invalid_argument when a part is not a decimal integer.
  std::int32_t 最小价值() const;
  std::int32_t 最大价值() const;
  std::int32_t 最小等级() const;
  std::int32_t 最大等级() const;
};
