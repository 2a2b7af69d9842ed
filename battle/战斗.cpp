/*
 * Moves fighters from waiting lists onto spawn points and ends the fight once, whichever way it
 * goes. Setup builds the enemy list for the battle type, resets the counters and brings in the
 * player's side; Update then sends in waves while 游戏开始 is true. 待命敌人数量 and 上阵敌人数量 split the
 * enemies into waiting and fielded, and the result check reads both. Flight and normal end share
 * 已结束_, so the first to run wins, and both save before opening a result panel.
 */
#include "battle/战斗.h"

#include "battle/单位.h"
#include "battle/战斗失败.h"
#include "battle/战斗胜利.h"
#include "core/events/事件名.h"
#include "core/ui/UI.h"
#include "core/方法.h"
#include "core/音效.h"
#include "data/资源.h"
#include "engine/core/engine.h"
#include "engine/ui/box_trigger.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "world/saves/存档.h"
#include "world/saves/深拷贝.h"
#include "world/战斗入口.h"
#include "world/战斗规则.h"
#include "world/据点类型.h"
#include "world/数字文本.h"
#include "world/玩家.h"

namespace {
// The cards of the floor the player stands on, in the floor's order.
std::vector<std::shared_ptr<据点2>> 当前层卡牌(const 玩家& 角色) {
  std::vector<std::shared_ptr<据点2>> 卡;
  const auto 地点 = 角色.当前所在据点();
  auto 层 = 地点->据点内卡牌.find(地点->当前探索层数);
  if (层 == 地点->据点内卡牌.end()) return 卡;
  for (const auto& [索引, 牌] : 层->second) 卡.push_back(牌);
  return 卡;
}

std::string 刷新点名(const char* 前缀, int i) {
  return std::string(前缀) + std::to_string(i);
}
}  // namespace

监听表 战斗::事件监听() {
  return {{事件名::战斗结束, 监听(this, &战斗::战斗结束)},
          {事件名::更新装备, 监听(this, &战斗::更新装备)}};
}

void 战斗::初始化(int v) {
  const auto 角色 = wj();
  if (!角色) return;
  // Cleared first so that the victory panel, which reads 战斗收获, counts this fight alone.
  角色->战斗收获 = {};
  战斗类型 = v;
  敌人队伍.clear();
  僵尸列表.clear();
  敌人列表.clear();
  音效::单例().播放背景音乐(战斗音乐);
  if (v == 战斗入口::类型_室内丧尸) {
    for (const auto& 卡 : 当前层卡牌(*角色)) {
      if (卡->类型 != 卡牌类型::丧尸) continue;
      for (const auto& 只 : 卡->僵尸列表) 僵尸列表.push_back(只);
    }
    待命敌人数量 = static_cast<int>(僵尸列表.size());
  } else if (v != 战斗入口::类型_尸潮) {
    for (const auto& 卡 : 当前层卡牌(*角色)) {
      if (卡->类型 == 卡牌类型::npc && 卡->npc) 敌人列表.push_back(卡->npc);
    }
    待命敌人数量 = static_cast<int>(敌人列表.size());
    // Kept for the victory panel, which takes the reputation loss from this count after the waves
    // have emptied 敌人列表.
    资源::单例().击败npc数量 = 待命敌人数量;
  } else if (const auto& 尸潮 = 角色->遭遇尸潮) {
    for (const auto& 只 : 尸潮->僵尸列表) 僵尸列表.push_back(只);
    // The lord is the zombie table's own record: the battle fights a copy of it, so that no
    // later lord of that kind starts wounded.
    if (尸潮->存在领主 && 尸潮->尸潮领主) 僵尸列表.push_back(深拷贝(尸潮->尸潮领主));
    待命敌人数量 = static_cast<int>(僵尸列表.size());
  }
  暂停 = 0;
  上阵敌人数量 = 0;
  更新玩家武器();
  更新玩家防具();
  auto& 方 = 方法::单例();
  方.清理(获取对象("敌人刷新点"), 方法::清理孙对象);
  方.清理(获取对象("玩家刷新点"), 方法::清理孙对象);
  上阵队友索引累计 = 0;
  // Zero makes the first Update send a wave at once instead of after a second.
  僵尸刷新倒计时 = 0;
  单位字典.clear();
  单位字典[0];
  单位字典[1];
  玩家队伍.clear();
  // The player goes first and takes 玩家刷新点7, so the teammates' loop finds that point taken and
  // fills points 0 to 6 and 8.
  玩家单位进入战场();
  玩家队友进入战场();
  游戏开始 = true;
  rt->set_anchoredPosition(显示位置);
}

void 战斗::Update() {
  if (!游戏开始) return;
  // A wave resets the countdown to 1 second, and later frames subtract their time until it reaches
  // 0 again. While paused, the return above freezes the countdown too.
  if (僵尸刷新倒计时 <= 0) {
    僵尸刷新倒计时 = 1;
    if (战斗类型 == 战斗入口::类型_敌对npc) {
      敌人单位进入战场();
    } else {
      僵尸单位进入战场();
    }
    玩家队友进入战场();
  } else {
    僵尸刷新倒计时 -= engine::Engine::current().deltaTime();
  }
  设置文本("敌人剩余", "待命敌人剩余" + std::to_string(待命敌人数量) + "\n上阵敌人剩余" +
                           std::to_string(上阵敌人数量));
}

// Up to three zombies enter per call, each at a random point, so two of them may share one. With 7
// waiting, the waves are 3, 3 and 1.
void 战斗::僵尸单位进入战场() {
  auto& 方 = 方法::单例();
  for (int 次 = 0; 次 < 3; ++次) {
    const int r = 方.随机数(0, 敌人刷新点数 - 1);
    if (僵尸列表.empty()) continue;
    auto 只 = 僵尸列表.front();
    僵尸列表.erase(僵尸列表.begin());
    ++上阵敌人数量;
    --待命敌人数量;
    auto* 对象 = 生成对象(单位模板名, *获取对象(刷新点名("敌人刷新点", r)), {0, 0}, 只->名字);
    if (!对象) continue;
    auto* 单 = 对象->AddComponent<僵尸单位>();
    单->初始化(this, 0, 只);
    敌人队伍.emplace_back(单);
    对象->set_tag(阵营标签(0));
    音效::单例().播放音效("僵尸出场音效/僵尸低吼出现" + std::to_string(方.随机数(1, 3)));
  }
}

// Survivors fill the points in order, one each, so 15 waiting enter as 13 and then 2 a second
// later. They use the same unit class as teammates, told apart by side 0.
void 战斗::敌人单位进入战场() {
  for (int i = 0; i < 敌人刷新点数; ++i) {
    if (敌人列表.empty()) break;
    auto 人 = 敌人列表.front();
    敌人列表.erase(敌人列表.begin());
    ++上阵敌人数量;
    --待命敌人数量;
    auto* 对象 = 生成对象(单位模板名, *获取对象(刷新点名("敌人刷新点", i)), {0, 0}, 人->名称);
    if (!对象) continue;
    auto* 单 = 对象->AddComponent<队友单位>();
    单->初始化(this, 0, 人);
    敌人队伍.emplace_back(单);
    对象->set_tag(阵营标签(0));
  }
}

void 战斗::玩家队友进入战场() {
  const auto 角色 = wj();
  if (!角色) return;
  for (int i = 0; i < 玩家刷新点数; ++i) {
    const std::string 键 = 刷新点名("玩家刷新点", i);
    auto& 站位 = 玩家队伍[键];
    // An empty reference means a free point: either never used (the lookup has just created the
    // entry) or with its unit destroyed.
    if (站位) continue;
    // 上阵队友索引累计 counts everyone who has entered and does not go down during a fight, so a fallen
    // teammate is not sent in again. With 12 invited, 8 enter at setup and the ninth waits for a
    // point to free up.
    if (上阵队友索引累计 >= static_cast<int>(角色->参战npc.size())) continue;
    auto 位置 = 角色->参战npc.begin();
    std::advance(位置, 上阵队友索引累计);
    auto 人 = 位置->second;
    人->血量 = 人->血量上限;
    ++上阵队友索引累计;
    auto* 对象 = 生成对象(单位模板名, *获取对象(键), {0, -队友入场距离}, 人->名称);
    if (!对象) continue;
    对象->AddComponent<队友单位>()->初始化(this, 1, 人);
    站位 = 对象;
    对象->set_tag(阵营标签(1));
  }
}

void 战斗::玩家单位进入战场() {
  auto* 对象 = 生成对象(单位模板名, *获取对象(玩家刷新点), {0, 0}, "玩家");
  if (!对象) return;
  对象->AddComponent<玩家单位>()->初始化(this, 1);
  玩家队伍[玩家刷新点] = 对象;
  对象->set_tag(阵营标签(1));
}

engine::GameObject* 战斗::生成对象(const std::string& 模板名, engine::GameObject& 父级,
                                   engine::ui::Vec2 位置, const std::string& 文本) {
  auto* 对象 = 方法::单例().加载<engine::GameObject>(模板目录 + 模板名);
  if (!对象) return nullptr;
  对象->SetParent(&父级, false);
  auto& 矩形 = engine::ui::RectTransform::Of(*对象);
  矩形.set_localScale(1);
  矩形.set_localPosition(位置);
  if (auto* 字 = 对象->GetComponent<engine::ui::Text>()) 字->set_text(文本);
  // The order matters: the text decides the label's size, the layout pass applies it, and the
  // trigger box then copies the finished rectangle.
  engine::ui::RebuildLayout(矩形);
  if (auto* 盒 = 对象->GetComponent<engine::ui::BoxTrigger>()) 盒->set_size(矩形.rect().size());
  return 对象;
}

void 战斗::点击(const std::string& 名称) {
  音效::单例().播放音效("按钮音效/按钮");
  if (名称 == "逃跑按钮") {
    逃跑();
  } else if (名称 == "暂停按钮") {
    if (暂停 != 0) {
      暂停 = 0;
      游戏开始 = true;
      设置文本("暂停文本", "暂停");
    } else {
      游戏开始 = false;
      暂停 = 1;
      设置文本("暂停文本", "开始");
    }
  } else if (名称 == "武器切换按钮") {
    打开背包("武器");
  } else if (名称 == "防具切换按钮") {
    打开背包("防具");
  } else if (名称 == "判断战斗结果") {
    判断战斗结果();
  }
}

void 战斗::逃跑() {
  if (已结束_) return;
  已结束_ = true;
  游戏开始 = false;
  事件::单例().触发事件(事件名::清理npc);
  // What dropped so far stays in the backpack: the save holds it whatever the player does next.
  存档::单例().保存存档();
  UI::打开<战斗失败>(战斗失败::模板, g->parent(), 打开时机::加载后(this), [this](战斗失败& 页) {
    页.初始化1(战斗失败::逃跑);
    关闭();
  });
}

// The backpack screen opens itself in its equipment mode over the battle's parent; the fight
// goes on meanwhile.
void 战斗::打开背包(const std::string& 模式) {
  战斗入口::打开装备背包(g->parent(), 模式);
}

void 战斗::判断战斗结果() {
  if (战斗规则::战斗已结束(待命敌人数量, 上阵敌人数量)) 战斗结束(战斗类型);
}

void 战斗::战斗结束(int v) {
  if (已结束_) return;
  已结束_ = true;
  游戏开始 = false;
  暂停 = 0;
  // Fallen teammates leave the party before either save below, so the save no longer holds them.
  判断npc();
  const auto 角色 = wj();
  if (v == 0 || !角色) {
    存档::单例().保存存档();
    关闭();
    return;
  }
  if (战斗类型 == 战斗入口::类型_尸潮 && 角色->遭遇尸潮 && 角色->遭遇尸潮->存在领主) {
    if (战斗规则::领主被击败(*角色, *角色->遭遇尸潮))
      事件::单例().触发事件(事件名::弹条, "新的地图已解锁");
  }
  存档::单例().保存存档();
  engine::GameObject* 父 = g->parent();
  engine::GameObject* 祖 = 父 && 父->parent() ? 父->parent()->parent() : nullptr;
  UI::打开<战斗胜利>(战斗胜利::模板, 祖 ? 祖 : 父, 打开时机::加载后(this), [this, v](战斗胜利& 页) {
    页.初始化2(v);
    关闭();
  });
}

void 战斗::判断npc() {
  if (const auto 角色 = wj()) 战斗规则::清除阵亡队友(*角色);
}

const std::vector<engine::Ref<engine::GameObject>>& 战斗::阵营对象(int 阵营) {
  auto& 结果 = 阵营搜索_[阵营 == 0 ? 0 : 1];
  const std::int64_t 帧 = engine::Engine::current().frame();
  // The stored frame starts at -1, so the first call searches. Later calls in the same frame get
  // the same list, so a unit added meanwhile shows up in the next frame. The list is refilled
  // then, so callers should not keep the returned reference.
  if (结果.帧 != 帧) {
    结果.帧 = 帧;
    结果.对象.clear();
    for (engine::GameObject* 对象 : engine::GameObject::FindWithTag(阵营标签(阵营)))
      结果.对象.emplace_back(对象);
  }
  return 结果.对象;
}

void 战斗::更新装备() {
  更新玩家武器();
  更新玩家防具();
}

void 战斗::更新玩家武器() {
  const auto 角色 = wj();
  if (!角色) return;
  const 道具& w = 战斗规则::武器(*角色);
  设置文本("武器名称", w.名字);
  设置文本("武器伤害", std::to_string(w.伤害));
  设置文本("武器伤害2", std::to_string(战斗规则::玩家伤害(*角色)));
  设置文本("武器耐久", "耐久：" + std::to_string(w.耐久) + "/" + std::to_string(w.耐久上限));
  设置文本("武器冷却", "冷却" + 数字文本::小数(w.冷却) + "s");
}

void 战斗::更新玩家防具() {
  const auto 角色 = wj();
  if (!角色) return;
  const 道具& a = 战斗规则::防具(*角色);
  设置文本("防具名称", a.名字);
  设置文本("防具防御", std::to_string(a.防御));
  设置文本("防具防御2", std::to_string(战斗规则::玩家防御(*角色)));
  设置文本("防具耐久", "耐久：" + std::to_string(a.耐久) + "/" + std::to_string(a.耐久上限));
}

void 战斗::设置文本(const std::string& 名称, const std::string& 文本) {
  获取组件<engine::ui::Text>(名称)->set_text(文本);
}
