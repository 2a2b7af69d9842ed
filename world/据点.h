#pragma once
// One entry of the player's location list: the home, a building with floors of cards, a vehicle
// standing on the map, or a zombie horde with or without a lord (kinds in world/据点类型.h).
#include <memory>
#include <string>
#include <vector>

#include "core/有序字典.h"
#include "data/资源.h"
#include "world/据点2.h"

struct 玩家;

struct 据点 {
  std::string 名称;
  int 类型 = 0;
  int 路程 = 0;
  int 层数 = 0;
  int 危险度 = 0;
  std::string npc等级;
  float npc数量 = 0;
  int 已探索层数 = 0;
  int 当前探索层数 = 0;
  // Kind 2: the vehicle; the item table's own record when rolled on the map.
  std::shared_ptr<道具> d;
  int 等级 = 0;
  // Kinds 3 and 4: the horde's zombies, private copies.
  std::vector<std::shared_ptr<僵尸>> 僵尸列表;
  // Kind 4: the zombie table's own record of the lord, never changed through this location.
  std::shared_ptr<僵尸> 尸潮领主;
  int 领主索引 = 0;
  bool 存在领主 = false;
  // Floor number → (card identity → card).
  有序字典<int, 有序字典<int, std::shared_ptr<据点2>>> 据点内卡牌;
  bool 空据点 = false;
  int 索引 = 0;
  // Found by exploring and not yet seen by the player (据点规则::看过); saves of the first format
  // have no such field and load with it clear.
  bool 新发现 = false;

  // The marker of a vehicle swap that has no location card to replace; also the empty location
  // a save is read into (its fields, identity included, then come from the file).
  据点();
  // A vehicle standing on the map.
  explicit 据点(const std::shared_ptr<道具>& 载具);
  // A building (建筑类型 1) or the home (0) from a location rule, with its floors of cards.
  据点(const std::shared_ptr<地图据点刷新规则>& 规则, int 建筑类型);
  // A horde of level 尸潮等级.
  据点(int 尸潮等级, const std::shared_ptr<尸潮生成规则>& 规则);
  // A horde led by the zombie of the zombie table with index 领主索引.
  据点(const std::shared_ptr<尸潮生成规则>& 规则, int 领主索引);

  // Places the rule's cards on every floor, survivors included.
  void 生成据点内卡牌(const 地图据点刷新规则& 规则);
  // Places 危险度 more zombie cards on random floors.
  void 生成据点内僵尸卡牌(const 地图据点刷新规则& 规则);
  // Fills 僵尸列表 with copies of zombies of the rule's levels.
  void 生成尸潮队伍(const 尸潮生成规则& 规则);

  // The number of zombie cards left on all floors.
  int 计算危险度() const;
  // Explored floors as a fraction of the floors; 0 for a location without floors.
  float 探索度() const;
  // The card text of the location list, by kind. A vehicle's speed and space are those it would
  // have for 角色: with the fuel it carries and its logistics; its last line is the repair parts
  // ("器魂") dismantling it gives.
  std::string 介绍(const 玩家& 角色) const;

  template <class V>
  void 字段(V&& v) {
    v("名称", 名称);
    v("类型", 类型);
    v("路程", 路程);
    v("层数", 层数);
    v("危险度", 危险度);
    v("npc等级", npc等级);
    v("npc数量", npc数量);
    v("已探索层数", 已探索层数);
    v("当前探索层数", 当前探索层数);
    v("d", d);
    v("等级", 等级);
    v("僵尸列表", 僵尸列表);
    v("尸潮领主", 尸潮领主);
    v("领主索引", 领主索引);
    v("存在领主", 存在领主);
    v("据点内卡牌", 据点内卡牌);
    v("空据点", 空据点);
    v("索引", 索引);
    v("新发现", 新发现);
  }
};
