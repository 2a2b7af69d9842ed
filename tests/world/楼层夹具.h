#pragma once
// A new character with a vehicle, standing inside an empty building of a few floors, and the
// cards the tests put on its floors.
#include <memory>
#include <string>

#include "tests/world/世界夹具.h"
#include "world/saves/深拷贝.h"
#include "world/据点类型.h"
#include "world/楼层.h"
#include "world/索引分配.h"

class 楼层夹具 : public 世界夹具 {
 protected:
  // The character goes inside a building of 层数 empty floors named "试楼", on floor 0.
  void 进入空楼(int 层数) {
    角色 = 新角色();
    角色->载具 = 深拷贝(资源::单例().道具字典.at(802));
    楼 = std::make_shared<据点>();
    楼->空据点 = false;
    楼->名称 = "试楼";
    楼->类型 = 据点类型::建筑;
    楼->层数 = 层数;
    for (int 层 = 0; 层 < 层数; ++层) 楼->据点内卡牌[层];
    角色->据点列表.insert(楼->索引, 楼);
    楼层::进入据点(*角色, *楼);
    楼层::打开(*楼);
  }
  std::shared_ptr<据点2> 放(int 层, std::shared_ptr<据点2> 卡) {
    楼->据点内卡牌[层].insert(卡->索引, 卡);
    return 卡;
  }
  static std::shared_ptr<据点2> 卡(int 类型) {
    auto 新卡 = std::make_shared<据点2>();
    新卡->类型 = 类型;
    新卡->索引 = 索引分配::新索引();
    return 新卡;
  }
  std::shared_ptr<据点2> 丧尸(int 层, float 惊动概率) {
    auto 新卡 = 卡(卡牌类型::丧尸);
    新卡->惊动概率 = 惊动概率;
    新卡->个数 = 1;
    return 放(层, 新卡);
  }
  // A cabinet of consumables worth 1 to 15, the tests' items 1 and 2.
  std::shared_ptr<据点2> 柜子(int 层, int 个数, int 搜索时间) {
    auto 规则 = std::make_shared<地图据点内卡牌刷新规则>();
    规则->名字 = "木柜";
    规则->类型 = 卡牌类型::柜子;
    规则->搜索时间 = 搜索时间;
    规则->个数 = std::to_string(个数) + "-" + std::to_string(个数);
    规则->物品价值范围 = "10-15";
    规则->道具概率->insert("消耗品", 1.0f);
    return 放(层, std::make_shared<据点2>(规则));
  }
  // A bench card of the kind at the level, with the table's record.
  std::shared_ptr<据点2> 工作台(int 层, int 类型, int 等级) {
    auto 新卡 = 卡(类型);
    新卡->初始等级 = 等级;
    新卡->工作台 = 资源::单例().工作台类型_等级_字典.at(类型).at(等级);
    return 放(层, 新卡);
  }
  int 数量(int 物品) const { return 角色->背包.at(物品)->数量; }
  楼层::卡牌表& 层(int 层号) { return 楼->据点内卡牌[层号]; }

  std::shared_ptr<玩家> 角色;
  std::shared_ptr<据点> 楼;
};
