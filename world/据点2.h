#pragma once
// One card on a floor of a building: a cabinet to search, indoor zombies, a bed, a survivor, a
// production bench, a kitchen or items the player put down (kinds in world/据点类型.h).
#include <memory>
#include <string>
#include <vector>

#include "core/有序字典.h"
#include "data/资源.h"
#include "world/npc.h"

struct 据点2 {
  int 类型 = 0;
  std::string 名字;
  int 搜索时间 = 0;
  int 个数 = 0;
  std::string 等级;
  float 惊动概率 = 0;
  int 休息倍率 = 0;
  int 重量 = 0;
  std::string 物品价值范围;
  int 最小价值 = 0;
  int 最大价值 = 0;
  int 初始等级 = 0;
  int 据点状态 = 0;
  int 生长倒计时 = 0;
  int 产出奖励 = 0;
  int 索引 = 0;
  std::shared_ptr<::npc> npc;
  std::shared_ptr<道具> d;
  std::vector<std::shared_ptr<僵尸>> 僵尸列表;
  // Kinds 4 to 10: the table's own level record, never changed through this card.
  std::shared_ptr<工作台等级> 工作台;
  // Kind 0: the rule's own category thresholds, shared with the rule and never changed.
  std::shared_ptr<有序字典<std::string, float>> 道具_概率;
  std::shared_ptr<道具> 制作道具;
  // Kind 0: per category of 道具_概率, the item-table records within the value range.
  有序字典<std::string, std::vector<std::shared_ptr<道具>>> 道具字典预处理字典;

  // An empty card, for loading a save.
  据点2() = default;
  // A card of the rule's kind, generated from the rule.
  explicit 据点2(const std::shared_ptr<地图据点内卡牌刷新规则>& 规则);
  // A survivor card: a new survivor of level npc等级.
  explicit 据点2(int npc等级);
  // A pile of items put down inside a location.
  explicit 据点2(const std::shared_ptr<道具>& 物品);

  // False while the card's bench level cannot be used.
  bool 可以使用() const;

  template <class V>
  void 字段(V&& v) {
    v("类型", 类型);
    v("名字", 名字);
    v("搜索时间", 搜索时间);
    v("个数", 个数);
    v("等级", 等级);
    v("惊动概率", 惊动概率);
    v("休息倍率", 休息倍率);
    v("重量", 重量);
    v("物品价值范围", 物品价值范围);
    v("最小价值", 最小价值);
    v("最大价值", 最大价值);
    v("初始等级", 初始等级);
    v("据点状态", 据点状态);
    v("生长倒计时", 生长倒计时);
    v("产出奖励", 产出奖励);
    v("索引", 索引);
    v("npc", npc);
    v("d", d);
    v("僵尸列表", 僵尸列表);
    v("工作台", 工作台);
    v("道具_概率", 道具_概率);
    v("制作道具", 制作道具);
    v("道具字典预处理字典", 道具字典预处理字典);
  }
};
