#pragma once
// A survivor met on the floors of buildings: its gear, a backpack of goods for trade, a favourite
// consumable and its favour toward the player. Befriended survivors move into the player's list.
#include <memory>
#include <string>

#include "core/有序字典.h"
#include "data/资源.h"

struct npc {
  int 索引 = 0;
  std::string 名称;
  int 等级 = 0;
  std::shared_ptr<道具> 武器;
  std::shared_ptr<道具> 防具;
  int _好感 = 0;
  std::shared_ptr<道具> 喜好;
  std::string 价值范围;
  int 血量 = 0;
  int 血量上限 = 0;
  int 移速 = 0;
  bool 在队伍里 = false;
  int 离队倒计时 = 0;
  有序字典<int, std::shared_ptr<道具>> 背包;
  int 最小价值 = 0;
  int 最大价值 = 0;

  // An empty survivor, for loading a save.
  npc() = default;
  // A new survivor of level 生成等级, with gear, favourite and goods drawn from the tables.
  explicit npc(int 生成等级);

  // Favour: the stored value read clamped to 0..100; stored as given.
  int 好感() const;
  void 好感(int 值);

  // A generation rule whose level range contains 生成等级, picked uniformly.
  std::shared_ptr<npc生成规则> 选择npc生成规则(int 生成等级) const;
  // A copy of a consumable, a weapon with damage or an armour with defence within the value range.
  std::shared_ptr<道具> 选择道具() const;
  std::shared_ptr<道具> 选择武器() const;
  std::shared_ptr<道具> 选择防具() const;
  // Empties the backpack and fills it with 30 to 50 goods within the value range.
  void 初始化背包();

  template <class V>
  void 字段(V&& v) {
    v("索引", 索引);
    v("名称", 名称);
    v("等级", 等级);
    v("武器", 武器);
    v("防具", 防具);
    v("_好感", _好感);
    v("喜好", 喜好);
    v("价值范围", 价值范围);
    v("血量", 血量);
    v("血量上限", 血量上限);
    v("移速", 移速);
    v("在队伍里", 在队伍里);
    v("离队倒计时", 离队倒计时);
    v("背包", 背包);
    v("最小价值", 最小价值);
    v("最大价值", 最大价值);
  }
};
