/*
 * Runs the fighters of a battle: the player, the armed people on either side and the zombies. 初始化
 * must come first; afterwards Update counts down to the next attack, and a shot is a text object
 * that carries its damage through 攻击文本. 被攻击 takes a hit: it applies the defence, lowers the life,
 * refreshes the bar and shows the number. Side 1 holds the teammates, side 0 their enemies. An
 * enemy's death lowers 上阵敌人数量, drops loot and, once 战斗已结束 holds, raises 战斗结束 with 1 or 2; the
 * player's fall raises it with 0.
 */
#include "battle/单位.h"

#include <limits>
#include <vector>

#include "battle/受伤文字.h"
#include "battle/战斗.h"
#include "battle/攻击文本.h"
#include "core/events/事件名.h"
#include "core/widgets/图标移动.h"
#include "core/方法.h"
#include "core/音效.h"
#include "data/资源.h"
#include "engine/core/engine.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "world/战斗规则.h"
#include "world/玩家.h"

namespace {
float 帧时间() {
  return engine::Engine::current().deltaTime();
}

engine::GameObject* 放到(const std::string& 模板, engine::GameObject& 父级) {
  auto* 对象 = 方法::单例().加载<engine::GameObject>(模板);
  if (!对象) return nullptr;
  对象->SetParent(&父级, false);
  auto& 矩形 = engine::ui::RectTransform::Of(*对象);
  矩形.set_localScale(1);
  矩形.set_localPosition({0, 0});
  return 对象;
}

void 写字(engine::GameObject& 对象, const std::string& 文本) {
  if (auto* 字 = 对象.GetComponent<engine::ui::Text>()) 字->set_text(文本);
}

void 设填充(engine::ui::Image* 条, float 值) {
  if (条) 条->set_fillAmount(值);
}

// Melee weapons sound from "近战音效", the rest (index 402 and above) from "远程武器音效".
void 武器音效(int 索引) {
  音效::单例().播放音效((索引 >= 402 ? "远程武器音效/" : "近战音效/") + std::to_string(索引));
}

// Falls back twice: no item, or one whose index is not in the table, gives the table's entry for
// 缺省, and a missing 缺省 gives a blank 道具, so callers can read the result's fields.
std::shared_ptr<道具> 表中道具(const std::shared_ptr<道具>& 物品, int 缺省) {
  const auto& 表 = 资源::单例().道具字典;
  auto 找到 = 表.find(物品 ? 物品->索引 : 缺省);
  if (找到 == 表.end()) 找到 = 表.find(缺省);
  return 找到 == 表.end() ? std::make_shared<道具>() : 找到->second;
}
}  // namespace

// ---- 单位

engine::ui::Vec2 单位::位置() const {
  return rt->localPosition();
}

void 单位::初始化(战斗* 战, int v) {
  所属阵营 = v;
  z = 战;
  攻击倒计时 = 0;
  冷却条 = 获取组件<engine::ui::Image>("冷却条");
  血条 = 获取组件<engine::ui::Image>("血条");
  更新血条();
  更新冷却条();
}

bool 单位::进行中() const {
  return z && z->游戏开始;
}

// This version shows the current player's life; 队友单位 and 僵尸单位 show that of their own record.
void 单位::更新血条() {
  if (const auto 角色 = wj())
    设填充(血条, 填充(static_cast<float>(角色->生命()), static_cast<float>(角色->生命上限)));
}

单位* 单位::选择距离最近的敌人(int 阵营, bool 跟随) {
  const engine::ui::Vec2 我 = rt->position();
  单位* 最近 = nullptr;
  float 最短 = std::numeric_limits<float>::max();
  if (!z) return nullptr;
  for (const auto& 引用 : z->阵营对象(阵营)) {
    engine::GameObject* 对象 = 引用.get();
    // A unit that entered this frame is found from the next; one gone since the search is
    // skipped.
    if (!对象 || 对象->destroying()) continue;
    auto* 候选 = 对象->GetComponent<单位>();
    if (!候选 || 候选 == this) continue;
    // Measured in world positions, since the candidates may hang under different parents.
    const float 距 = (engine::ui::RectTransform::Of(*对象).position() - 我).length();
    if (距 < 最短) {  // the first of equal distances stays
      最短 = 距;
      最近 = 候选;
    }
  }
  // Moving under the target's parent, with the world position kept, puts both in one coordinate
  // space: 走向 later compares their local positions.
  if (最近 && 跟随 && 最近->g->parent() && g->parent() != 最近->g->parent())
    g->SetParent(最近->g->parent(), true);
  return 最近;
}

bool 单位::判断敌人是否在攻击范围内(int 射程) const {
  单位* 目标 = 敌人.get();
  if (!目标) return false;
  return (目标->rt->position() - rt->position()).length() <= static_cast<float>(射程);
}

void 单位::走向(engine::ui::Vec2 目标, float 速度) {
  const engine::ui::Vec2 现在 = 位置();
  const engine::ui::Vec2 差 = 目标 - 现在;
  const float 长 = 差.length();
  const float 步 = 速度 * 帧时间();
  // A step that would reach or pass the target lands on it, which also keeps a distance of 0 from
  // being divided by. At distance 100 and speed 300, a frame of 0.1 moves 30, or 0.3 of the way.
  rt->set_localPosition(长 <= 步 ? 目标 : 现在 + 差 * (步 / 长));
}

void 单位::创建攻击文本(int 攻击者阵营, int 攻击伤害, const std::string& 攻击文字, float 飞行速度,
                        int 攻击距离, engine::ui::Vec2 攻击目标位置) {
  auto* 对象 = 放到(攻击文本模板, *g);
  if (!对象) return;
  写字(*对象, 攻击文字);
  对象->AddComponent<攻击文本>()->初始化(z, 攻击者阵营, 攻击伤害, 飞行速度, 攻击距离, 攻击目标位置);
}

void 单位::向敌人开火(int 攻击伤害, const std::string& 飞行文字, const std::string& 缺省文字,
                      float 飞行速度, int 射程) {
  单位* 目标 = 敌人.get();
  if (!目标) return;
  auto* 对象 = 放到(攻击文本模板, *g);
  if (!对象) return;
  写字(*对象, 飞行文字.empty() ? 缺省文字 : 飞行文字);
  auto& 矩形 = engine::ui::RectTransform::Of(*对象);
  对象->SetParent(目标->g, true);
  矩形.set_localScale(1);
  // Under the target, p is the text's offset from the target's origin, so -p leads back to it: a
  // shot at (30, -40) aims at (-30, 40).
  const engine::ui::Vec2 p = 矩形.localPosition();
  // A teammate's shot hangs under the teammate (it goes when the teammate falls); the enemies'
  // hang under their target and go with it.
  if (所属阵营 == 1) 对象->SetParent(g, true);
  对象->AddComponent<攻击文本>()->初始化(z, 所属阵营, 攻击伤害, 飞行速度, 射程, {-p.x, -p.y});
}

void 单位::掉血动画(int v) {
  auto* 对象 = 放到(受伤文本模板, *g);
  if (!对象) return;
  写字(*对象, std::to_string(v));
  对象->AddComponent<受伤文字>()->初始化(z);
}

void 单位::生成掉落图标(int 道具索引, int 个数, const std::string& 数量文本) {
  auto* 点 = 放到(道具生成点模板, *g);
  if (!点) return;
  StartCoroutine(生成道具携程(点, 道具索引, 个数, 数量文本));
}

// The coroutine runs over several frames, so it holds the text by value and asks again each round
// whether both objects still exist.
engine::Task 单位::生成道具携程(engine::Ref<engine::GameObject> 生成点, int 道具索引, int 个数,
                                std::string 数量文本) {
  for (int i = 0; i < 个数; ++i) {
    engine::GameObject* 点 = 生成点.get();
    engine::GameObject* 背包 = 资源::单例().背包父级.get();
    if (!点 || !背包) break;
    if (auto* 图标 = 图标移动::生成(道具索引, *点, *背包, 数量文本, 爆出道具模板))
      图标->AddComponent<图标移动>()->初始化();
    co_await engine::seconds(0.1);
  }
  engine::GameObject::Destroy(生成点.get());
}

// ---- 玩家单位

监听表 玩家单位::事件监听() {
  return {{事件名::更新玩家装备, 监听(this, &玩家单位::更新玩家装备)}};
}

void 玩家单位::初始化(战斗* 战, int v) {
  // Fetched first, because 单位::初始化 draws the cooldown bar, which reads 武器.
  更新玩家装备();
  单位::初始化(战, v);
  e = &engine::ui::EventSystem::current();
}

void 玩家单位::更新玩家装备() {
  const auto 角色 = wj();
  if (!角色) return;
  武器 = &战斗规则::武器(*角色);
  防具 = &战斗规则::防具(*角色);
  伤害 = 战斗规则::玩家伤害(*角色);
  防御 = 战斗规则::玩家防御(*角色);
}

void 玩家单位::Update() {
  if (!进行中() || !e) return;
  // A press that has selected a control does not start firing; once started, firing lasts until
  // the release.
  if (e->pointerDownThisFrame() && !e->selected()) 玩家点击屏幕中 = true;
  if (e->pointerUpThisFrame()) 玩家点击屏幕中 = false;
  if (攻击倒计时 > 0) {
    攻击倒计时 -= 帧时间();
    更新冷却条();
  }
  // The countdown has just been lowered, so a held press fires in the very frame it runs out: 0.01
  // left and a frame of 0.02 gives a shot now.
  if (!玩家点击屏幕中 || 攻击倒计时 > 0) return;
  const auto 角色 = wj();
  if (!角色 || !武器) return;
  攻击倒计时 = 武器->冷却;
  战斗规则::武器磨损(*角色);
  更新玩家装备();
  事件::单例().触发事件(事件名::更新装备);
  engine::ui::Vec2 目标;
  if (!rt->ScreenToLocal(e->pointerPosition(), 目标)) return;
  武器音效(武器->索引);
  创建攻击文本(所属阵营, 伤害, 武器->飞行文字, 武器->飞行速度, 武器->射程, 目标);
}

void 玩家单位::被攻击(int 攻击伤害) {
  const auto 角色 = wj();
  if (已倒下 || !角色) return;
  const int a = 战斗规则::受伤(攻击伤害, 防御);
  // Set before the life: reaching 0 opens the defeat panel, and nothing may hit twice.
  if (角色->生命() - a <= 0) 已倒下 = true;
  角色->生命(角色->生命() - a);
  // The armour wears by the raw hit, not by the reduced a, and only after the old 防御 has been used
  // for a.
  防具掉耐久(攻击伤害);
  更新血条();
  掉血动画(a);
  if (角色->生命() <= 0) {
    已倒下 = true;
    事件::单例().触发事件(事件名::战斗结束, 0);
  }
}

void 玩家单位::防具掉耐久(int 攻击伤害) {
  const auto 角色 = wj();
  if (!角色) return;
  战斗规则::防具磨损(*角色, 防御, 攻击伤害);
  更新玩家装备();
  事件::单例().触发事件(事件名::更新装备);
}

void 玩家单位::更新冷却条() {
  设填充(冷却条, 武器 ? 填充(攻击倒计时, 武器->冷却) : 0.0f);
}

// ---- 队友单位

void 队友单位::初始化(战斗* 战, int v, std::shared_ptr<::npc> 人) {
  // Set before 单位::初始化, which draws both bars from it.
  npc = std::move(人);
  单位::初始化(战, v);
  武器 = 表中道具(npc->武器, 战斗规则::默认武器);
  防具 = 表中道具(npc->防具, 战斗规则::默认防具);
  伤害 = 武器->伤害;
  防御 = 防具->防御;
  射程 = 武器->射程;
  // Only enemies are capped: a range of 1000 becomes 800 on side 0 and stays 1000 on side 1.
  if (v == 0 && 射程 > 800) 射程 = 800;
}

void 队友单位::Update() {
  if (!进行中() || !npc) return;
  if (所属阵营 == 1) {
    队友npc();
  } else {
    敌对npc();
  }
}

void 队友单位::队友npc() {
  敌人 = 选择距离最近的敌人(0, false);
  const engine::ui::Vec2 现在 = 位置();
  // A teammate walks to its parent's origin first and neither counts down nor fires on the way.
  // The comparison is of squares, so it has arrived within 0.00001.
  if (现在.x * 现在.x + 现在.y * 现在.y >= 1e-10f) {
    走向({0, 0}, static_cast<float>(npc->移速));
    return;
  }
  if (!敌人) return;
  if (攻击倒计时 > 0) {
    攻击倒计时 -= 帧时间();
    更新冷却条();
    return;
  }
  if (!判断敌人是否在攻击范围内(射程)) return;
  攻击倒计时 = 武器->冷却;
  播放武器音效();
  向敌人开火(伤害, 武器->飞行文字, "水滴", 武器->飞行速度, 射程);
}

void 队友单位::敌对npc() {
  敌人 = 选择距离最近的敌人(1, true);
  if (!敌人) return;
  if (判断敌人是否在攻击范围内(射程)) {
    if (攻击倒计时 <= 0) {
      攻击倒计时 = 1;
      播放武器音效();
      向敌人开火(伤害, 武器->飞行文字, "水滴", 武器->飞行速度, 射程);
    } else {
      // Counted only while the target is in range; the shot comes in a later frame than the one
      // that reaches 0, as the test above ran first.
      攻击倒计时 -= 帧时间();
      更新冷却条();
    }
    return;
  }
  走向(敌人->位置(), static_cast<float>(npc->移速));
}

void 队友单位::播放武器音效() const {
  武器音效(武器->索引);
}

void 队友单位::被攻击(int 攻击伤害) {
  if (已倒下 || !npc) return;
  const int a = 战斗规则::受伤(攻击伤害, 防御);
  npc->血量 = 战斗规则::受伤后血量(npc->血量, a);
  更新血条();
  掉血动画(a);
  if (npc->血量 > 0) return;
  已倒下 = true;
  if (所属阵营 == 0) {
    --z->上阵敌人数量;
    爆出道具();
    // When the battle is over the event is raised and the unit is not destroyed here; a fallen
    // teammate never comes to this test.
    if (战斗规则::战斗已结束(z->待命敌人数量, z->上阵敌人数量)) {
      事件::单例().触发事件(事件名::战斗结束, 2);
      return;
    }
  }
  engine::GameObject::Destroy(g);
}

void 队友单位::爆出道具() {
  const auto 角色 = wj();
  if (!角色 || !npc) return;
  const auto 掉落 = 战斗规则::人物掉落(*角色, *npc);
  if (掉落.empty()) return;
  auto* 点 = 方法::单例().加载<engine::GameObject>(道具生成点模板);
  if (!点) return;
  点->SetParent(g, false);
  engine::ui::RectTransform::Of(*点).set_localPosition({0, 0});
  // One icon per item, its count beside it.
  StartCoroutine(
      [](engine::Ref<engine::GameObject> 生成点, 有序字典<int, int> 物品) -> engine::Task {
        // The lambda captures nothing: both values are parameters, which the coroutine frame keeps
        // after the closure and 爆出道具 are gone.
        for (const auto& [索引, 数量] : 物品) {
          engine::GameObject* 处 = 生成点.get();
          engine::GameObject* 背包 = 资源::单例().背包父级.get();
          if (!处 || !背包) break;
          if (auto* 图标 = 图标移动::生成(索引, *处, *背包,
                                          数量 > 1 ? "×" + std::to_string(数量) : "", 爆出道具模板))
            图标->AddComponent<图标移动>()->初始化();
          co_await engine::seconds(0.1);
        }
        engine::GameObject::Destroy(生成点.get());
      }(点, 掉落));
}

void 队友单位::更新冷却条() {
  设填充(冷却条, npc && npc->武器 ? 填充(攻击倒计时, npc->武器->冷却) : 0.0f);
}

void 队友单位::更新血条() {
  if (npc) 设填充(血条, 填充(static_cast<float>(npc->血量), static_cast<float>(npc->血量上限)));
}

// ---- 僵尸单位

void 僵尸单位::初始化(战斗* 战, int v, std::shared_ptr<::僵尸> 只) {
  僵尸 = std::move(只);
  单位::初始化(战, v);
  伤害 = 僵尸->伤害;
  防御 = 僵尸->防御;
  射程 = 僵尸->射程 > 1200 ? 1200 : 僵尸->射程;
}

void 僵尸单位::Update() {
  if (!进行中() || !僵尸) return;
  敌人 = 选择距离最近的敌人(1, true);
  if (!敌人) return;
  if (判断敌人是否在攻击范围内(射程)) {
    if (攻击倒计时 <= 0) {
      攻击倒计时 = 1;
      向敌人开火(伤害, 僵尸->飞行文字, "二向箔", 僵尸->飞行速度, 射程);
    } else {
      攻击倒计时 -= 帧时间();
      更新冷却条();
    }
    return;
  }
  走向(敌人->位置(), static_cast<float>(僵尸->移速));
}

void 僵尸单位::被攻击(int 攻击伤害) {
  if (已倒下 || !僵尸) return;
  auto& 方 = 方法::单例();
  音效::单例().播放音效("僵尸挨打音效/僵尸受攻击" + std::to_string(方.随机数(1, 7)));
  const int a = 战斗规则::受伤(攻击伤害, 防御);
  僵尸->血量 = 战斗规则::受伤后血量(僵尸->血量, a);
  更新血条();
  掉血动画(a);
  if (僵尸->血量 > 0) return;
  已倒下 = true;
  音效::单例().播放音效("僵尸死亡音效/僵尸死亡" + std::to_string(方.随机数(1, 6)));
  // Lowered before the test below, which must not count this zombie.
  --z->上阵敌人数量;
  爆出道具();
  if (!战斗规则::战斗已结束(z->待命敌人数量, z->上阵敌人数量)) {
    engine::GameObject::Destroy(g);
  } else {
    事件::单例().触发事件(事件名::战斗结束, 1);
  }
}

void 僵尸单位::爆出道具() {
  const auto 角色 = wj();
  if (!角色 || !僵尸) return;
  const auto 掉落 = 战斗规则::僵尸掉落(*角色, *僵尸, 方法::单例().随机数(0.0f, 1.0f));
  if (掉落) 生成掉落图标(掉落->first, 掉落->second, "");
}

void 僵尸单位::更新冷却条() {
  // The zombie's countdown starts from 1, so it is already the filled fraction: 0.4 left fills 0.4
  // of the bar.
  设填充(冷却条, 攻击倒计时);
}

void 僵尸单位::更新血条() {
  if (僵尸) 设填充(血条, 填充(static_cast<float>(僵尸->血量), static_cast<float>(僵尸->血量上限)));
}
