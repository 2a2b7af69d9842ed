#pragma once
// The fighters of a battle: text labels with a cooldown bar and a health bar, on a side. Every
// frame a unit looks for the nearest opponent by the side's scene tag, walks to it or holds its
// post, and fires a projectile (攻击文本) when the target is in range and its cooldown has run
// out. A hit takes the damage less the defence, at least 1; the unit shows a damage number
// (受伤文字), redraws its bars and may fall. Fallen enemies drop loot into the backpack and the
// takings, with item icons flying to the backpack button; the fall of the player, of the last
// zombie or of the last hostile survivor raises "战斗结束". A unit already fallen takes no
// further hit (several projectiles may touch it in one frame).
#include <memory>
#include <string>

#include "core/events/事件.h"
#include "core/ui/面板.h"
#include "engine/core/coroutine.h"
#include "engine/ui/geometry.h"

struct 僵尸;
struct npc;
struct 道具;
class 战斗;
namespace engine::ui {
class Image;
class EventSystem;
}  // namespace engine::ui

class 单位 : public 面板 {
 public:
  static constexpr const char* 攻击文本模板 = "预制体/战斗/攻击文本";
  static constexpr const char* 受伤文本模板 = "预制体/战斗/受伤文本";
  static constexpr const char* 道具生成点模板 = "预制体/战斗/道具生成点";
  static constexpr const char* 爆出道具模板 = "预制体/战斗/爆出道具";

  int 所属阵营 = 0;
  战斗* z = nullptr;
  std::shared_ptr<::僵尸> 僵尸;
  std::shared_ptr<::npc> npc;
  engine::ui::Image* 冷却条 = nullptr;
  engine::ui::Image* 血条 = nullptr;
  float 攻击倒计时 = 0;
  engine::Ref<单位> 敌人;
  int 伤害 = 0;
  int 防御 = 0;
  // Set by the fatal hit: every later hit does nothing.
  bool 已倒下 = false;

  // The local position relative to the parent node.
  engine::ui::Vec2 位置() const;

  void 初始化(战斗* 战, int v);
  virtual void 被攻击(int 攻击伤害) = 0;
  virtual void 更新冷却条() {}
  virtual void 更新血条();
  virtual void 爆出道具() {}

  // A projectile under this unit flying to 攻击目标位置 (in this unit's space).
  void 创建攻击文本(int 攻击者阵营, int 攻击伤害, const std::string& 攻击文字, float 飞行速度,
                    int 攻击距离, engine::ui::Vec2 攻击目标位置);
  void 掉血动画(int v);

 protected:
  // True while the fight runs.
  bool 进行中() const;
  // The nearest live unit of the side, measured in world space (the scene search's order among
  // equals); with 跟随, moves this unit under the nearest one's parent keeping its place.
  单位* 选择距离最近的敌人(int 阵营, bool 跟随);
  bool 判断敌人是否在攻击范围内(int 射程) const;
  // Walks the local position towards 目标 by at most 速度 × the frame's time.
  void 走向(engine::ui::Vec2 目标, float 速度);
  // Fires at 敌人 (zombies and survivors): the projectile starts under this unit, is measured
  // from the target and, for a teammate, hangs under the teammate again.
  void 向敌人开火(int 攻击伤害, const std::string& 飞行文字, const std::string& 缺省文字,
                  float 飞行速度, int 射程);
  // Flies the loot icons from a new drop spawn point under this unit, 0.1 s apart; the routine
  // ends with the unit.
  void 生成掉落图标(int 道具索引, int 个数, const std::string& 数量文本);
  engine::Task 生成道具携程(engine::Ref<engine::GameObject> 生成点, int 道具索引, int 个数,
                            std::string 数量文本);
  static float 填充(float 分子, float 分母) { return 分母 > 0 ? 分子 / 分母 : 0.0f; }
};

class 玩家单位 : public 单位 {
 public:
  bool 玩家点击屏幕中 = false;
  道具* 武器 = nullptr;
  道具* 防具 = nullptr;
  engine::ui::EventSystem* e = nullptr;

  void 初始化(战斗* 战, int v);
  void 更新玩家装备();
  void 防具掉耐久(int 攻击伤害);
  void 被攻击(int 攻击伤害) override;
  void 更新冷却条() override;

 protected:
  监听表 事件监听() override;
  void Update() override;
};

class 队友单位 : public 单位 {
 public:
  std::shared_ptr<道具> 武器;
  std::shared_ptr<道具> 防具;
  // The weapon's range, capped at 800 for a hostile survivor (the item table keeps its own).
  int 射程 = 0;

  void 初始化(战斗* 战, int v, std::shared_ptr<::npc> 人);
  void 被攻击(int 攻击伤害) override;
  void 更新冷却条() override;
  void 更新血条() override;
  void 爆出道具() override;

 protected:
  void Update() override;

 private:
  void 队友npc();
  void 敌对npc();
  void 播放武器音效() const;
};

class 僵尸单位 : public 单位 {
 public:
  // The zombie's range, capped at 1200 (the zombie records keep their own).
  int 射程 = 0;

  void 初始化(战斗* 战, int v, std::shared_ptr<::僵尸> 只);
  void 被攻击(int 攻击伤害) override;
  void 更新冷却条() override;
  void 更新血条() override;
  void 爆出道具() override;

 protected:
  void Update() override;
};
