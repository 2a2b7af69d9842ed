#pragma once
// The static tables of the game, read once from the nine XML tables under "XML/", the loaded save
// file, and a few references to the current screen context.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/单例.h"
#include "core/当前玩家.h"
#include "core/有序字典.h"
#include "data/npc生成规则.h"
#include "data/主角等级.h"
#include "data/僵尸.h"
#include "data/地图.h"
#include "data/地图据点内卡牌刷新规则.h"
#include "data/地图据点刷新规则.h"
#include "data/尸潮生成规则.h"
#include "data/工作台等级.h"
#include "data/开局礼包.h"
#include "data/道具.h"
#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

// World records, defined in the world layer (as structs).
struct 存档数据;
struct 玩家;
struct 据点;
struct 据点2;

class 资源 : public 普通单例<资源> {
 public:
  std::shared_ptr<存档数据> cd;      // the whole save file; loaded by 初始化资源
  engine::Ref<engine::Behaviour> z;  // the main page, set when it starts
  有序字典<std::int32_t, std::shared_ptr<道具>> 道具字典;
  std::vector<std::shared_ptr<开局礼包>> 开局礼包列表;
  有序字典<std::int32_t, std::shared_ptr<地图>> 地图字典;
  有序字典<std::int32_t, std::shared_ptr<尸潮生成规则>> 尸潮字典;
  有序字典<std::int32_t, std::shared_ptr<僵尸>> 僵尸字典;
  // The records of 僵尸字典 again, grouped by 等级 (groups in order of first appearance).
  有序字典<std::int32_t, 有序字典<std::int32_t, std::shared_ptr<僵尸>>> 等级_索引_僵尸;
  有序字典<std::int32_t, std::shared_ptr<npc生成规则>> npc生成规则字典;
  // By workbench type (the card type of the workbench card), then by 等级.
  有序字典<std::int32_t, 有序字典<std::int32_t, std::shared_ptr<工作台等级>>> 工作台类型_等级_字典;
  有序字典<std::int32_t, std::shared_ptr<主角等级>> 主角等级字典;
  std::shared_ptr<地图据点刷新规则> 家;  // the rule of the player's home

  // Working state of the current screen, never saved.
  std::shared_ptr<据点> 操作据点;            // the horde location whose battle is running
  engine::Ref<engine::GameObject> 操作对象;  // the card whose battle is running
  engine::Ref<engine::GameObject> 战斗父级;  // the main page's "战斗"
  engine::Ref<engine::GameObject> 背包父级;  // the main page's "背包", target of flying icons
  engine::Ref<engine::GameObject> 顶级父级;  // the layer holding the main page
  engine::Ref<engine::GameObject> 场景父级;  // the main page's "场景"
  bool 失败 = false;                         // a defeat panel is showing
  std::int32_t 击败npc数量 = 0;
  // Declared with the context and read by nothing.
  bool 存档中 = false;
  bool 广告点击状态 = true;
  std::shared_ptr<据点2> 操作据点2;

  // How 初始化资源 gets the save file once the tables are read. The world layer's save manager
  // installs it (it alone knows the save format); it is kept when the singleton is reset.
  static inline std::function<std::shared_ptr<存档数据>()> 读取存档;

  // The current slot's character, cd's 玩家 (looked up through 当前玩家, which the world layer
  // installs); none outside a game.
  std::shared_ptr<::玩家> 玩家() const { return 当前玩家::取(); }

  // Reads the nine tables in their fixed order, then cd = 读取存档(). The first malformed entry
  // stops it with a 表格错误 naming the file, line, element and attribute or key; the tables read
  // before keep their rows, the one being read keeps the rows before the bad entry. Runs once per
  // run: a second run meets every key again and fails.
  void 初始化资源();
  // The nine tables alone, in the order of 初始化资源 (items before the gift packs that name them).
  void 读取表格();

  void 读取家();          // "家"
  void 读取地图();        // "据点"
  void 读取道具();        // "道具"
  void 读取开局礼包();    // "开局"
  void 读取尸潮级别();    // "尸潮分级"
  void 读取僵尸();        // "僵尸"
  void 读取npc();         // "npc"
  void 读取工作台等级();  // "工作台等级"
  void 读取主角等级();    // "等级"
};
