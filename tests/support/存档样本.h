#pragma once
// Save data built by hand, without the tables: every shape the save file must keep. One slot
// holds a befriended survivor who is also in the party, a horde that is also the horde being
// fought, a building whose zombie card is also the card being fought, a cabinet card whose
// category map is its rule's map, and references to "table" records (the hero level, a vehicle,
// a lord) that the caller keeps as its own table.
#include <memory>
#include <string>

#include "world/saves/存档数据.h"

struct 存档样本 {
  // Stand-ins for the static tables the slot refers to.
  std::shared_ptr<主角等级> 等级 = std::make_shared<主角等级>();
  std::shared_ptr<道具> 车 = std::make_shared<道具>();
  std::shared_ptr<僵尸> 领主 = std::make_shared<僵尸>();
  std::shared_ptr<工作台等级> 台 = std::make_shared<工作台等级>();
  std::shared_ptr<地图据点内卡牌刷新规则> 柜规则 = std::make_shared<地图据点内卡牌刷新规则>();

  存档样本() {
    等级->索引 = 3;
    等级->等级 = 4;
    等级->最大强化点 = 900;
    车->索引 = 801;
    车->名字 = "飞剑";
    车->类别 = "载具";
    车->属性字典.insert("载重", "120");
    车->速度(2.5f);
    领主->索引 = 99;
    领主->名字 = "尸王";
    台->烹饪列表.emplace_back("灵米", 2, 0.5f);
    柜规则->名字 = "柜子";
    柜规则->道具概率->insert("消耗品", 0.6f);
    柜规则->道具概率->insert("材料", 0.9f);
  }

  // A survivor with a small backpack.
  std::shared_ptr<npc> 幸存者(int 索引) const {
    auto 人 = std::make_shared<npc>();
    人->索引 = 索引;
    人->名称 = "散修" + std::to_string(索引);
    人->在队伍里 = true;
    人->离队倒计时 = 12;
    for (int i = 0; i < 3; ++i) {
      auto 物 = std::make_shared<道具>();
      物->索引 = i;
      物->数量 = i + 1;
      人->背包.insert(i, 物);
    }
    人->武器 = 人->背包.at(0);
    return 人;
  }

  // A slot whose references are all the shapes above; 卡牌数 cards per building, 地点数
  // buildings, 好友数 survivors (every other one in the party).
  std::shared_ptr<玩家> 角色(const std::string& 键, int 地点数 = 2, int 卡牌数 = 3,
                             int 好友数 = 2) const {
    auto 角 = std::make_shared<玩家>();
    角->开档时间 = 键;
    角->等级 = 等级;
    角->_生命 = 77;
    角->生命上限 = 角->疲劳上限 = 角->饥饿上限 = 角->水分上限 = 100;
    角->载具 = 车;
    角->礼包列表 = {"码一"};
    角->生长据点.insert(5, {1, 2});
    角->战斗收获.insert(201, 3);
    for (int i = 0; i < 4; ++i) {
      auto 物 = std::make_shared<道具>();
      物->索引 = i;
      物->名字 = "物" + std::to_string(i);
      物->属性字典.insert("价值", std::to_string(i * 10));
      角->背包.insert(i, 物);
    }
    角->所在地图 = std::make_shared<地图>();
    角->所在地图->名字 = "青州";
    角->所在地图->探索度 = 10;
    角->所在地图->领主索引列表 = {99, 98};
    auto 楼规则 = std::make_shared<地图据点刷新规则>();
    楼规则->名字 = "楼阁";
    楼规则->据点规则字典.insert(柜规则->名字, 柜规则);
    角->所在地图->据点字典.insert(楼规则->名字, 楼规则);

    int 索引 = 1000;
    for (int i = 0; i < 好友数; ++i) {
      auto 人 = 幸存者(++索引);
      角->npc列表.insert(人->索引, 人);
      if (i % 2 == 0) 角->参战npc.insert(人->索引, 人);
    }
    auto 尸潮 = std::make_shared<据点>();
    尸潮->索引 = ++索引;
    尸潮->类型 = 4;
    尸潮->尸潮领主 = 领主;
    尸潮->僵尸列表.push_back(std::make_shared<僵尸>(*领主));
    角->据点列表.insert(尸潮->索引, 尸潮);
    角->遭遇尸潮 = 尸潮;
    for (int i = 0; i < 地点数; ++i) {
      auto 楼 = std::make_shared<据点>();
      楼->索引 = ++索引;
      楼->类型 = 1;
      楼->层数 = 2;
      楼->名称 = 楼规则->名字;
      楼->d = 车;
      for (int j = 0; j < 卡牌数; ++j) {
        auto 卡 = std::make_shared<据点2>();
        卡->索引 = ++索引;
        卡->类型 = j % 3;
        if (卡->类型 == 0) {
          卡->道具_概率 = 柜规则->道具概率;
          卡->道具字典预处理字典["消耗品"] = {角->背包.at(0), 角->背包.at(1)};
        } else if (卡->类型 == 1) {
          卡->僵尸列表.push_back(std::make_shared<僵尸>(*领主));
        } else {
          卡->工作台 = 台;
        }
        楼->据点内卡牌[j % 2].insert(卡->索引, 卡);
      }
      角->据点列表.insert(楼->索引, 楼);
    }
    if (地点数 > 0 && 卡牌数 > 1) {
      角->遭遇丧尸 = 角->据点列表.at(尸潮->索引 + 1)->据点内卡牌.at(1).begin()->second;
    }
    return 角;
  }

  // 槽数 slots, the last one current, with the account-wide values set.
  std::shared_ptr<存档数据> 数据(int 槽数 = 2, int 地点数 = 2, int 卡牌数 = 3,
                                 int 好友数 = 2) const {
    auto 数 = std::make_shared<存档数据>();
    for (int i = 0; i < 槽数; ++i) {
      const std::string 键 = "2026-03-01 09:0" + std::to_string(i) + ":00";
      数->存档字典.insert(键, 角色(键, 地点数, 卡牌数, 好友数));
      数->存档索引 = 键;
    }
    数->存档权重 = 7;
    数->每日礼包可领取 = false;
    数->下次可领取每日礼包时间 = 1'772'000'000;
    数->通用点 = 25;
    数->基础通用点 = 20;
    数->广告通用点 = 5;
    auto 包 = std::make_shared<开局礼包>();
    包->名称 = "新手包";
    包->免费 = true;
    包->已激活 = true;
    包->道具索引_道具数量_字典.insert(50, 1);
    数->开局礼包列表.push_back(包);
    for (const auto& 名 : 数->属性名称) 数->开局属性.insert(名, 7);
    return 数;
  }
};
