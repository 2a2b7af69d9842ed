#pragma once
// A starting gift pack: a table row, and a save slot's copy that remembers whether it is active.
#include <cstdint>
#include <string>

#include "core/有序字典.h"

struct 开局礼包 {
  std::string 名称;
  bool 免费 = false;                                            // usable without watching an advert
  有序字典<std::int32_t, std::int32_t> 道具索引_道具数量_字典;  // item index to quantity
  bool 已激活 = false;
  std::string 礼包物品介绍;  // built by 更新礼包介绍

  template <class V>
  void 字段(V&& v) {
    v("名称", 名称);
    v("免费", 免费);
    v("道具索引_道具数量_字典", 道具索引_道具数量_字典);
    v("已激活", 已激活);
    v("礼包物品介绍", 礼包物品介绍);
  }

  // 礼包物品介绍 = "名字*数量" per content entry, in order, joined by ","; the names come from the
  // item table of 资源. std::out_of_range naming the index when the table lacks one.
  void 更新礼包介绍();
};
