#pragma once
// One kind of location on a map, with the kinds of card its floors may hold. The player's home is
// one of these too.
#include <memory>
#include <string>

#include "core/有序字典.h"
#include "data/地图据点内卡牌刷新规则.h"

struct 地图据点刷新规则 {
  std::string 名字;  // key in the map's 据点字典
  std::string 路程;  // range strings
  std::string 层数;
  std::string 危险度;
  float 刷出概率 = 0;   // kinds are tried in table order against one roll
  std::string npc等级;  // range string
  float npc数量 = 0;    // integer part placed for sure, fraction is the chance of one more
  有序字典<std::string, std::shared_ptr<地图据点内卡牌刷新规则>> 据点规则字典;  // by 名字

  template <class V>
  void 字段(V&& v) {
    v("名字", 名字);
    v("路程", 路程);
    v("层数", 层数);
    v("危险度", 危险度);
    v("刷出概率", 刷出概率);
    v("npc等级", npc等级);
    v("npc数量", npc数量);
    v("据点规则字典", 据点规则字典);
  }
};
