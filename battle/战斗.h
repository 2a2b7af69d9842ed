#pragma once
// One fight on the battlefield: side 1 is the player and the invited survivors, side 0 the
// zombies or hostile survivors. Set up for one of three battle types (战斗入口.h), it fills the
// waiting list from the game state, lets the enemies enter in waves about once a second, lets
// teammates enter as their spawn points free up, shows the counters and the player's weapon and
// armour, and handles pause, flight and the equipment buttons. The fight ends through the event
// "战斗结束" from the units (or the "判断战斗结果" button) with the victory panel, or with the
// panel closing when the player fell.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/面板.h"
#include "engine/ui/geometry.h"

struct 僵尸;
struct npc;
class 单位;

class 战斗 : public 面板 {
 public:
  static constexpr const char* 模板 = "预制体/战斗/战斗";
  static constexpr const char* 单位模板名 = "单位";
  static constexpr const char* 模板目录 = "预制体/战斗/";
  static constexpr const char* 战斗音乐 = "游戏配乐/追着丧尸跑战斗";
  static constexpr int 敌人刷新点数 = 13;
  static constexpr int 玩家刷新点数 = 9;
  static constexpr const char* 玩家刷新点 = "玩家刷新点7";
  // A teammate starts this far below its spawn point and walks up to it.
  static constexpr float 队友入场距离 = 300;

  int 战斗类型 = 0;
  bool 游戏开始 = false;
  std::map<int, std::vector<单位*>> 单位字典;
  std::map<std::string, engine::Ref<engine::GameObject>> 玩家队伍;
  std::vector<engine::Ref<单位>> 敌人队伍;
  int 上阵队友索引累计 = 0;
  std::vector<std::shared_ptr<僵尸>> 僵尸列表;
  std::vector<std::shared_ptr<npc>> 敌人列表;
  float 僵尸刷新倒计时 = 0;
  int 上阵敌人数量 = 0;
  int 待命敌人数量 = 0;
  int 暂停 = 0;

  // The scene tag of the units of a side: "单位0" enemies, "单位1" the player's side.
  static std::string 阵营标签(int 阵营) { return "单位" + std::to_string(阵营); }

  void 初始化(int v);
  void 点击(const std::string& 名称) override;
  void 判断战斗结果();
  void 战斗结束(int v);
  void 更新装备();
  void 更新玩家武器();
  void 更新玩家防具();
  void 玩家单位进入战场();
  void 玩家队友进入战场();
  void 僵尸单位进入战场();
  void 敌人单位进入战场();
  // A new unit label of the template under 父级 at 位置 showing 文本, its trigger box the size of
  // the text.
  engine::GameObject* 生成对象(const std::string& 模板名, engine::GameObject& 父级,
                               engine::ui::Vec2 位置, const std::string& 文本);
  void 判断npc();
  // The objects tagged for the side, as the scene search lists them; one search per side and
  // frame serves every unit of the frame (the caller skips those being destroyed).
  const std::vector<engine::Ref<engine::GameObject>>& 阵营对象(int 阵营);

 protected:
  监听表 事件监听() override;
  void Update() override;

 private:
  void 逃跑();
  void 打开背包(const std::string& 模式);
  void 设置文本(const std::string& 名称, const std::string& 文本);

  // Set by the end or the flight: nothing ends the fight twice.
  bool 已结束_ = false;
  struct 搜索结果 {
    std::int64_t 帧 = -1;
    std::vector<engine::Ref<engine::GameObject>> 对象;
  };
  搜索结果 阵营搜索_[2];
};
