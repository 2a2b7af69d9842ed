#pragma once
// One kind of card that may appear on each floor of a location: a cabinet to search, zombies, a
// bed, a workbench...
#include <cstdint>
#include <memory>
#include <string>

#include "core/有序字典.h"

struct 地图据点内卡牌刷新规则 {
  std::string 名字;       // key in the location rule's 据点规则字典
  std::int32_t 类型 = 0;  // card type; 0 is a searchable container
  float 出现概率 = 0;
  std::int32_t 搜索时间 = 0;
  std::string 个数;          // range string
  std::string 物品价值范围;  // range string
  float 消耗品概率 = 0;
  // Item category to probability, filled for type 0 only. Shared with the cards made from this
  // rule, which read it and never change it.
  std::shared_ptr<有序字典<std::string, float>> 道具概率 =
      std::make_shared<有序字典<std::string, float>>();
  float 医疗概率 = 0;
  float 装备概率 = 0;
  float 材料概率 = 0;
  std::string 僵尸等级;  // range string
  std::string 数量;      // range string
  float 惊动概率 = 0;
  std::int32_t 休息倍率 = 0;
  std::int32_t 初始等级 = 0;

  template <class V>
  void 字段(V&& v) {
    v("名字", 名字);
    v("类型", 类型);
    v("出现概率", 出现概率);
    v("搜索时间", 搜索时间);
    v("个数", 个数);
    v("物品价值范围", 物品价值范围);
    v("消耗品概率", 消耗品概率);
    v("道具概率", 道具概率);
    v("医疗概率", 医疗概率);
    v("装备概率", 装备概率);
    v("材料概率", 材料概率);
    v("僵尸等级", 僵尸等级);
    v("数量", 数量);
    v("惊动概率", 惊动概率);
    v("休息倍率", 休息倍率);
    v("初始等级", 初始等级);
  }
};
