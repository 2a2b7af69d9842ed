#include "app/game/bot_run.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "app/game/bot_battle.h"
#include "app/game/bot_rules.h"
#include "app/game/data_folder.h"
#include "app/game/temporary_directory.h"
#include "core/单例.h"
#include "core/方法.h"
#include "data/资源.h"
#include "engine/core/engine.h"
#include "engine/platform/services.h"
#include "engine/resources/roots.h"
#include "world/saves/存档数据.h"
#include "world/saves/深拷贝.h"
#include "world/交易规则.h"
#include "world/卡牌行动.h"
#include "world/厨房.h"
#include "world/战斗规则.h"
#include "world/据点类型.h"
#include "world/据点规则.h"
#include "world/搜索.h"
#include "world/新角色.h"
#include "world/楼层.h"
#include "world/玩家状态值.h"
#include "world/生产.h"
#include "world/背包规则.h"
#include "world/角色规则.h"
#include "world/载具规则.h"
#include "world/远行.h"

namespace 机器人 {

std::string 时间文本(int 时间) {
  return std::to_string(时间 / 12) + "年" + std::to_string(时间 % 12) + "月";
}

namespace {

constexpr int 每年 = 12;
// A floor is left after this many alerts the bot ran from.
constexpr int 最多惊动 = 3;
// Decisions without any time spent before the bot rests an hour (nothing left to do).
constexpr int 空转上限 = 40;
// A lord is not passed by once the map has no more than this many locations left to find.
constexpr int 地图余量 = 3;

using 敌人表 = std::vector<std::shared_ptr<僵尸>>;

class 一局 {
 public:
  一局(玩法 方式, int 年数上限) : 方式_(方式), 上限_(年数上限 * 每年) {
    auto& 资 = 资源::单例();
    资.cd = std::make_shared<存档数据>();
    资.cd->初始化开局数据();
    // A sensible player spends the creation points on fighting and crafting.
    static constexpr const char* 开局加点[] = {"战法", "器术", "炼器"};
    for (int 点 = 0; 点 < 60 && 资.cd->通用点 > 0; ++点) 新角色::加点(*资.cd, 开局加点[点 % 3]);
    角色_ = 新角色::新建角色(*资.cd, "2026-01-01 00:00:00");
    结果_.方式 = 方式;
    结果_.地图.resize(资.地图字典.size());
    结果_.地图[0].到达 = 0;
    结果_.地图[0].等级 = 角色_->等级->等级;
  }

  结果 玩() {
    if (方式_ == 玩法::闲置) {
      while (活着() && 角色_->时间() < 上限_) 角色_->消耗时间(10, 作息::休息, 1);
    } else {
      int 空转 = 0;
      while (活着() && 角色_->时间() < 上限_) {
        const int 之前 = 角色_->时间();
        一步();
        空转 = 角色_->时间() == 之前 ? 空转 + 1 : 0;
        if (空转 > 空转上限) {
          休息(1);
          空转 = 0;
        }
      }
    }
    结果_.结束时间 = 角色_->时间();
    结果_.阵亡 = !活着();
    结果_.等级 = 角色_->等级 ? 角色_->等级->等级 : 0;
    return 结果_;
  }

 private:
  bool 活着() const { return 角色_->生命() > 0; }
  玩家& 角() { return *角色_; }
  道具& 物(int 索引) { return *角色_->背包.at(索引); }
  int 地图号() const { return 角色_->所在地图 ? 角色_->所在地图->索引 : 0; }

  // ---- upkeep between actions

  void 维持() {
    if (!活着()) return;
    for (const auto& [索引, 物品] : 角色_->背包) {
      if (物品->数量 > 0 && 物品->类别 == "稀有品" && 物品->强化点 > 0)
        背包规则::使用(角(), *物品, 物品->数量);
    }
    while (角色_->可用强化点() > 0) {
      if (!角色规则::加点(角(), 下一属性(角()))) break;
    }
    换装();
    for (int 次 = 0; 次 < 30 && 需要进食(); ++次) {
      auto 食物 = 选择食物(角());
      if (!食物) break;
      背包规则::使用(角(), *食物, 1);
    }
    if (角色_->生命() < 治疗线 * static_cast<float>(角色_->生命上限)) {
      if (auto 药 = 选择药品(角())) 背包规则::使用(角(), *药, 1);
    }
  }

  bool 需要进食() const {
    const 玩家& 角 = *角色_;
    return 角.饥饿() < 进食线 * static_cast<float>(角.饥饿上限) ||
           角.水分() < 进食线 * static_cast<float>(角.水分上限) ||
           (角.生命() < 治疗线 * static_cast<float>(角.生命上限) && 有回血食物()) ||
           角.疲劳() < 0.3f * static_cast<float>(角.疲劳上限);
  }
  bool 有回血食物() const {
    for (const auto& [索引, 物品] : 角色_->背包)
      if (物品->数量 > 0 && 物品->类别 == "消耗品" && 物品->生命 > 0) return true;
    return false;
  }

  void 换装() {
    const int 武 = 最佳武器(角());
    if (武 != 角色_->武器) 背包规则::使用(角(), 物(武), 1);
    const int 防 = 最佳防具(角());
    if (防 != 角色_->防具) 背包规则::使用(角(), 物(防), 1);
  }

  // Over the load limit, the cheapest goods for their weight go (onto the floor inside).
  void 减负() {
    while (角色_->负重超了()) {
      std::shared_ptr<道具> 最差;
      float 最差比 = 1e9f;
      for (const auto& [索引, 物品] : 角色_->背包) {
        if (物品->数量 <= 0 || 物品->重量 <= 0) continue;
        if (索引 == 角色_->武器 || 索引 == 角色_->防具) continue;
        const float 比 = static_cast<float>(物品->价值) / static_cast<float>(物品->重量);
        if (比 < 最差比) {
          最差比 = 比;
          最差 = 物品;
        }
      }
      if (!最差) return;
      背包规则::丢弃(角(), *最差, std::max(1, 最差->数量 / 2));
    }
  }

  void 休息(int 小时) {
    if (auto* 层 = 楼层::当前层卡牌(角())) {
      for (auto& [号, 卡] : *层) {
        if (卡->类型 == 卡牌类型::床) {
          卡牌行动::休息(角(), *卡, 小时);
          return;
        }
      }
    }
    角色_->消耗时间(小时, 作息::休息, 1);
  }

  bool 疲惫() const { return 角色_->疲劳() < 0.3f * static_cast<float>(角色_->疲劳上限); }

  // ---- battles

  // The battle as it goes with the carried weapon that does best against these beasts (the
  // battle's switch button changes weapons; the bot picks once, before the first shot), which
  // is then worn.
  战况 挑武器推演(const 敌人表& 敌人) {
    std::vector<int> 候选{角色_->武器};
    int 最佳近 = -1, 最佳远 = -1;
    float 近分 = 0, 远分 = 0;
    for (const auto& [索引, 物品] : 角色_->背包) {
      if (物品->数量 <= 0 || 物品->类别 != "武器") continue;
      const float 分 = 武器评分(角(), *物品);
      float& 记分 = 物品->射程 > 500 ? 远分 : 近分;
      int& 记号 = 物品->射程 > 500 ? 最佳远 : 最佳近;
      if (分 > 记分) {
        记分 = 分;
        记号 = 索引;
      }
    }
    for (int 号 : {最佳近, 最佳远})
      if (号 >= 0 && 号 != 角色_->武器) 候选.push_back(号);
    const int 原 = 角色_->武器;
    int 选 = 原;
    战况 最好;
    bool 有 = false;
    for (int 号 : 候选) {
      角色_->武器 = 号;
      战况 况 = 推演(角(), 敌人);
      const bool 更好 =
          !有 || (况.胜利 && !最好.胜利) || (况.胜利 == 最好.胜利 && 况.剩余生命 > 最好.剩余生命);
      if (更好) {
        最好 = std::move(况);
        选 = 号;
        有 = true;
      }
    }
    角色_->武器 = 原;
    if (选 != 原) 背包规则::使用(角(), 物(选), 1);
    return 最好;
  }

  bool 打(const 敌人表& 敌人) {
    const 战况 况 = 挑武器推演(敌人);
    if (!值得一战(角(), 况)) {
      ++结果_.逃跑;
      return false;
    }
    应用(角(), 敌人, 况);
    ++结果_.胜仗;
    维持();
    return 活着();
  }

  // Heals as far as medicine allows before a fight the bot chose.
  void 备战() {
    for (int 次 = 0; 次 < 3; ++次) {
      if (角色_->生命() >= 角色_->生命上限 * 9 / 10) return;
      auto 药 = 选择药品(角());
      if (!药) return;
      背包规则::使用(角(), *药, 1);
    }
  }

  static 敌人表 尸潮敌人(const 据点& 潮) {
    敌人表 敌人(潮.僵尸列表.begin(), 潮.僵尸列表.end());
    if (潮.存在领主 && 潮.尸潮领主) 敌人.push_back(深拷贝(潮.尸潮领主));
    return 敌人;
  }

  static 敌人表 楼层敌人(const 楼层::卡牌表& 层) {
    敌人表 敌人;
    for (const auto& [号, 卡] : 层)
      if (卡->类型 == 卡牌类型::丧尸)
        for (const auto& 只 : 卡->僵尸列表) 敌人.push_back(只);
    return 敌人;
  }

  // ---- one decision

  void 一步() {
    维持();
    if (角色_->远行中) return 赶路();
    if (角色_->主页类型 == 主页类型值::据点内) 楼层::离开据点(角());
    if (该出发()) return 出发();
    if (处理尸潮()) return;
    if (照看洞府()) return;
    if (去制作()) return;
    if (auto 目标 = 下一个据点()) return 搜刮(目标);
    if (换车()) return;
    if (据点规则::可以探索(角())) {
      据点规则::探索(角(), 1);
      return;
    }
    // Nothing left on this map for now: the home's producers and rest pass the time.
    if (!去洞府休息()) 休息(疲惫() ? 10 : 1);
    已搜刮_.clear();
  }

  // ---- hordes

  bool 处理尸潮() {
    std::vector<std::shared_ptr<据点>> 尸潮;
    for (const auto& [号, 地] : 角色_->据点列表)
      if (据点类型::是尸潮(地->类型)) 尸潮.push_back(地);
    bool 做了 = false;
    for (const auto& 潮 : 尸潮) {
      if (!活着()) return true;
      备战();
      const 敌人表 敌人 = 尸潮敌人(*潮);
      角色_->遭遇尸潮 = 潮;
      const 战况 况 = 挑武器推演(敌人);
      if (值得一战(角(), 况)) {
        应用(角(), 敌人, 况);
        ++结果_.胜仗;
        if (潮->存在领主) 战斗规则::领主被击败(角(), *潮);
        战斗规则::领取(角(), 1, nullptr, std::nullopt, 潮);
        做了 = true;
        continue;
      }
      ++结果_.逃跑;
      const int 损失 = 战斗规则::载具损失耐久(角(), *潮);
      if (战斗规则::可以撞过去(角(), *潮, 损失)) {
        const auto 收获 = 战斗规则::撞击收获(角(), *潮);
        战斗规则::领取(角(), 1, &收获, 损失, 潮);
        ++结果_.撞过;
        做了 = true;
        continue;
      }
      // A lord too strong waits while there is other work; a plain horde is passed by. A lord
      // passed by comes back only while the map has room for new locations: near the end of
      // the map it stays, and is fought at a thinner margin once nothing else is left.
      if (潮->存在领主) {
        if (据点还有活() || 洞府有活()) continue;
        if (地图将满()) {
          if (况.胜利 && 况.剩余生命 * 10 >= 角色_->生命上限) {
            应用(角(), 敌人, 况);
            ++结果_.胜仗;
            战斗规则::领主被击败(角(), *潮);
            战斗规则::领取(角(), 1, nullptr, std::nullopt, 潮);
            做了 = true;
          }
          continue;
        }
      }
      减负();
      if (据点规则::绕过(角(), *潮)) {
        ++结果_.绕过;
        做了 = true;
      }
    }
    角色_->遭遇尸潮 = nullptr;
    return 做了;
  }

  bool 地图将满() const {
    const auto& 图 = *角色_->所在地图;
    return 图.当前探索度 + 地图余量 >= 图.探索度;
  }

  // ---- travel

  bool 领主已败() const {
    const auto& 图 = *角色_->所在地图;
    return 图.领主索引列表.empty() && 图.已出现领主.empty();
  }

  bool 该出发() const {
    if (方式_ != 玩法::远行) return false;
    const int 下一张 = 地图号() + 1;
    if (下一张 >= static_cast<int>(资源::单例().地图字典.size())) return false;
    if (下一张 >= 角色_->解锁地图数量) return false;
    return 领主已败() ||
           (!据点规则::可以探索(*角色_) && !据点还有活() && 地图号() > 0 && !角色_->存在尸潮据点());
  }

  void 出发() {
    const int 下一张 = 地图号() + 1;
    auto 目标 = 资源::单例().地图字典.at(下一张);
    结果_.地图[static_cast<std::size_t>(地图号())].离开 = 角色_->时间();
    远行::出发(角(), 深拷贝(目标), 远行::远行路程(角(), *目标));
  }

  void 赶路() {
    if (!远行::可以前进(角())) {
      休息(1);
      return;
    }
    const int 步 = std::min(10, std::max(1, 角色_->所在地图->剩余路程));
    if (疲惫()) {
      远行::休息(角(), 10);
      return;
    }
    if (远行::前进(角(), 步).到达) {
      远行::到达(角());
      auto& 记 = 结果_.地图[static_cast<std::size_t>(地图号())];
      记.到达 = 角色_->时间();
      记.等级 = 角色_->等级->等级;
    }
  }

  // ---- vehicles

  bool 换车() {
    for (const auto& [号, 地] : 角色_->据点列表) {
      if (地->类型 != 据点类型::载具 || !地->d) continue;
      const auto 车 = 地->d;
      const bool 更好 = !角色_->载具 || 车->价值 > 角色_->载具->价值;
      const bool 能开 =
          载具规则::能驾驶(角(), *车) && (车->油耗 == 0 || 载具规则::燃料数量(角()) >= 100);
      据点规则::支付路程(角(), *地);
      if (更好 && 能开) {
        auto 旧 = 载具规则::换上(角(), 车, 地);
        if (旧) 载具规则::分解(角(), *旧);
      } else {
        载具规则::分解(角(), *地);
      }
      if (载具规则::修理所需零件(角()) > 0) 载具规则::修理(角(), 载具规则::修理所需零件(角()));
      return true;
    }
    return false;
  }

  // ---- home

  std::shared_ptr<据点> 洞府() const {
    for (const auto& [号, 地] : 角色_->据点列表)
      if (地->类型 == 据点类型::家) return 地;
    return nullptr;
  }

  bool 洞府有活() const {
    auto 家 = 洞府();
    if (!家) return false;
    for (const auto& [层号, 层] : 家->据点内卡牌) {
      for (const auto& [号, 卡] : 层) {
        if (生产::是定时生产(卡->类型) && 卡->据点状态 != 1 && 卡->可以使用()) return true;
        if (卡->类型 == 卡牌类型::柜子) return true;
        if (卡->类型 == 卡牌类型::厨房 && 可以烹饪(*卡)) return true;
        if (卡牌类型::是工作台(卡->类型) && 可以升级(*卡)) return true;
      }
    }
    return false;
  }

  bool 可以烹饪(const 据点2& 台) const {
    for (int v = 厨房::套餐数 - 1; v >= 0; --v) {
      if (!厨房::已解锁(v, *台.工作台)) continue;
      if (角色_->背包.at(厨房::厨房制作消耗材料[static_cast<std::size_t>(v)])->数量 >=
          厨房::每次消耗)
        return true;
    }
    return false;
  }

  bool 可以升级(const 据点2& 台) const {
    if (!生产::下一等级(台) || !台.工作台) return false;
    const int 要 = 台.工作台->计算后升级材料(角色_->研究);
    return 角色_->背包.at(生产::升级材料)->数量 >= 要 + 升级余量(台.类型);
  }
  // The benches for weapons and armour upgrade whenever they can (better gear); the home's
  // producers keep a small reserve for them.
  static int 升级余量(int 类型) {
    return 类型 == 卡牌类型::武器台 || 类型 == 卡牌类型::防具台 ? 0 : 10;
  }

  bool 照看洞府() {
    if (!洞府有活()) return false;
    auto 家 = 洞府();
    减负();
    if (!据点规则::进入(角(), *家)) return false;
    楼层::打开(*家);
    auto& 层 = 楼层::卡牌(*家, 0);
    std::vector<std::shared_ptr<据点2>> 卡牌;
    for (const auto& [号, 卡] : 层) 卡牌.push_back(卡);
    for (const auto& 卡 : 卡牌) {
      if (!活着()) return true;
      if (卡牌类型::是工作台(卡->类型) && 可以升级(*卡) &&
          生产::工作台升级(角(), *卡) == 生产::升级结果::成功)
        ++结果_.升级工作台;
      if (生产::是定时生产(卡->类型) && 卡->据点状态 != 1 && 卡->可以使用()) {
        生产::按下生产(角(), *家, 0, *卡);
        if (卡->据点状态 == 0) 生产::按下生产(角(), *家, 0, *卡);
      } else if (卡->类型 == 卡牌类型::厨房) {
        烹饪(*卡);
      } else if (卡->类型 == 卡牌类型::柜子) {
        搜索(层, 卡);
      }
      维持();
    }
    if (疲惫()) 休息(10);
    楼层::离开据点(角());
    return true;
  }

  bool 去洞府休息() {
    auto 家 = 洞府();
    if (!家 || !据点规则::进入(角(), *家)) return false;
    楼层::打开(*家);
    休息(疲惫() ? 10 : 1);
    楼层::离开据点(角());
    return true;
  }

  void 烹饪(const 据点2& 台) {
    for (int 次 = 0; 次 < 10 && 活着(); ++次) {
      bool 做了 = false;
      for (int v = 厨房::套餐数 - 1; v >= 0 && !做了; --v) {
        if (!厨房::已解锁(v, *台.工作台)) continue;
        const int 料 = 厨房::厨房制作消耗材料[static_cast<std::size_t>(v)];
        if (物(料).数量 < 厨房::每次消耗) continue;
        做了 = 厨房::烹饪一次(角(), v, 厨房::厨艺增益(角色_->烹饪), 厨房::厨房增益(*台.工作台))
                   .has_value();
      }
      if (!做了) return;
    }
  }

  // ---- buildings

  // The bot's strength when it last left a location: it comes back once it is stronger.
  int 战力() const {
    return 战斗规则::玩家伤害(*角色_) * 100 + 战斗规则::玩家防御(*角色_) +
           static_cast<int>(角色_->npc列表.size()) * 10000;
  }

  bool 有可搜(const 据点& 地) const {
    for (const auto& [层号, 层] : 地.据点内卡牌)
      for (const auto& [号, 卡] : 层)
        if (卡->类型 == 卡牌类型::柜子 || 卡->类型 == 卡牌类型::npc ||
            卡->类型 == 卡牌类型::丢弃物品)
          return true;
    return false;
  }

  bool 据点还有活() const {
    for (const auto& [号, 地] : 角色_->据点列表) {
      if (地->类型 != 据点类型::建筑 || !有可搜(*地)) continue;
      auto 记 = 已搜刮_.find(号);
      if (记 == 已搜刮_.end() || 记->second < 战力()) return true;
    }
    return false;
  }

  std::shared_ptr<据点> 下一个据点() {
    std::shared_ptr<据点> 最近;
    for (const auto& [号, 地] : 角色_->据点列表) {
      if (地->类型 != 据点类型::建筑 || !有可搜(*地)) continue;
      auto 记 = 已搜刮_.find(号);
      if (记 != 已搜刮_.end() && 记->second >= 战力()) continue;
      if (!最近 || 地->路程 < 最近->路程) 最近 = 地;
    }
    return 最近;
  }

  void 搜刮(const std::shared_ptr<据点>& 地) {
    已搜刮_[地->索引] = 战力();
    减负();
    if (!据点规则::进入(角(), *地)) return;
    楼层::打开(*地);
    while (活着()) {
      const bool 清了 = 搜刮楼层();
      if (!清了 || !楼层::去往下层(*地)) break;
    }
    while (楼层::去往上层(*地)) {
    }
    楼层::离开据点(角());
    // Stronger after this visit (loot, levels): the mark says so.
    已搜刮_[地->索引] = 战力();
  }

  // Clears and searches the floor the bot stands on. True when its beasts are gone.
  bool 搜刮楼层() {
    auto* 层 = 楼层::当前层卡牌(角());
    if (!层) return false;
    if (!楼层敌人(*层).empty()) {
      备战();
      if (打(楼层敌人(*层))) 楼层::移除丧尸卡牌(角());
      if (!活着()) return false;
    }
    int 惊动 = 0;
    std::vector<std::shared_ptr<据点2>> 卡牌;
    for (const auto& [号, 卡] : *层) 卡牌.push_back(卡);
    for (const auto& 卡 : 卡牌) {
      if (!活着() || 惊动 >= 最多惊动) break;
      维持();
      switch (卡->类型) {
        case 卡牌类型::柜子:
          惊动 += 搜索(*层, 卡);
          break;
        case 卡牌类型::床:
          if (疲惫()) 卡牌行动::休息(角(), *卡, 10);
          break;
        case 卡牌类型::丢弃物品:
          break;
        case 卡牌类型::武器台:
        case 卡牌类型::防具台:
        case 卡牌类型::药品台:
          制作(*卡);
          break;
        case 卡牌类型::npc:
          结交(*层, 卡);
          break;
        default:
          break;
      }
    }
    return 楼层敌人(*层).empty();
  }

  // Searches the cabinet to the end; an alert is fought when it can be won, else fled. Returns
  // the alerts fled.
  int 搜索(楼层::卡牌表& 层, const std::shared_ptr<据点2>& 卡) {
    int 逃 = 0;
    while (活着() && 逃 < 最多惊动 && 层.contains(卡->索引)) {
      减负();
      const auto 果 = 搜索::搜索物资(角(), 层, 卡, std::max(1, 卡->个数));
      维持();
      if (果.停止 == 搜索::停止原因::惊动丧尸) {
        if (打(楼层敌人(层))) {
          楼层::移除丧尸卡牌(角());
        } else {
          ++逃;
        }
      } else if (果.停止 == 搜索::停止原因::负重已满) {
        减负();
        if (角色_->负重超了()) return 逃;
      } else if (果.停止 == 搜索::停止原因::完成 && 层.contains(卡->索引) && 果.收获.empty()) {
        return 逃;
      }
    }
    return 逃;
  }

  static int 制作材料(int 类型) {
    return 类型 == 卡牌类型::武器台 ? 702 : 类型 == 卡牌类型::防具台 ? 703 : 706;
  }
  int 制作技能(int 类型) const { return 类型 == 卡牌类型::药品台 ? 角色_->医疗 : 角色_->手工; }
  bool 能制作(const 据点2& 台) const {
    if (!生产::是制作台(台.类型) || !台.工作台 || !台.可以使用()) return false;
    return 制作技能(台.类型) > 0 && 角色_->背包.at(制作材料(台.类型))->数量 >= 台.工作台->消耗;
  }

  // With material for a bench the bot knows (on a floor it can walk to), it goes there and
  // crafts.
  bool 去制作() {
    for (const auto& [号, 地] : 角色_->据点列表) {
      if (!据点类型::是建筑(地->类型)) continue;
      for (int 层号 = 0; 层号 < 地->层数 && 层号 < std::max(地->已探索层数, 1); ++层号) {
        bool 有台 = false;
        for (const auto& [卡号, 卡] : 楼层::卡牌(*地, 层号)) 有台 = 有台 || 能制作(*卡);
        if (有台) {
          减负();
          if (!据点规则::进入(角(), *地)) return false;
          楼层::打开(*地);
          while (地->当前探索层数 < 层号 && 楼层::去往下层(*地)) {
          }
          if (地->当前探索层数 == 层号) {
            std::vector<std::shared_ptr<据点2>> 台;
            for (const auto& [卡号, 卡] : 楼层::卡牌(*地, 层号))
              if (能制作(*卡)) 台.push_back(卡);
            for (const auto& 卡 : 台) 制作(*卡);
          }
          while (楼层::去往上层(*地)) {
          }
          楼层::离开据点(角());
          return true;
        }
        if (楼层::有丧尸(*地, 层号)) break;
      }
    }
    return false;
  }

  void 制作(据点2& 台) {
    if (!台.工作台) return;
    while (可以升级(台) && 生产::工作台升级(角(), 台) == 生产::升级结果::成功) ++结果_.升级工作台;
    for (int 次 = 0; 次 < 20 && 活着() && 能制作(台); ++次) {
      if (生产::制作(角(), 台)) ++结果_.制作;
      维持();
    }
  }

  // ---- survivors

  // Gifts of surplus goods a stranger values until it befriends the bot; a friend with enough
  // favour and its favourite items joins the party.
  void 结交(楼层::卡牌表& 层, const std::shared_ptr<据点2>& 卡) {
    if (!卡->npc || !卡牌行动::可以交易(角(), *卡)) return;
    auto& 人 = *卡->npc;
    auto 单 = 交易规则::开始交易(角(), 人);
    using 交易规则::一方;
    // What the bot can spare: the materials nothing of its own uses and consumables above a
    // reserve (spare weapons and armour it keeps: worn pieces fall back on them).
    for (int 分类 : {4, 0}) {
      for (const auto& 堆 : 交易规则::背包物品(单, 一方::玩家, 分类)) {
        if (堆->索引 == 角色_->武器 || 堆->索引 == 角色_->防具) continue;
        int 留 = 0;
        if (分类 == 0) 留 = 15;
        if (分类 == 4) 留 = 堆->索引 <= 706 ? 堆->数量 : 0;
        if (堆->数量 > 留) 交易规则::放入(单, 一方::玩家, 堆->索引, 堆->数量 - 留);
      }
    }
    // The survivor's weapons and armour that beat the bot's, the best first, as far as the offer
    // pays for them.
    for (const auto& 堆 : 交易规则::背包物品(单, 一方::npc, 3))
      if (比身上好(*堆)) 交易规则::放入(单, 一方::npc, 堆->索引, 1);
    while (!交易规则::判断交易结果(单, 人, 角()).可以交易 && !单.npc交易道具.empty()) {
      const int 最便宜 = std::prev(单.npc交易道具.end())->first;
      if (交易规则::取回(单, 一方::npc, 最便宜, 1) <= 0) break;
    }
    if (!交易规则::判断交易结果(单, 人, 角()).可以交易) return;
    const auto 成 = 交易规则::进行交易(角(), 人, 单, 交易规则::交易);
    if (!成) return;
    ++结果_.交易;
    if (成->加入好友) 卡牌行动::结交npc(角(), 层, 卡);
    for (const auto& [键, 友] : 角色_->npc列表) {
      if (角色规则::第二按钮类型(*友) == 角色规则::第二按钮::邀请 && 角色规则::邀请参战(角(), 键))
        ++结果_.招募;
    }
  }

  // A weapon that scores above the best the bot carries of its kind (ranged or not), or armour
  // stronger than the best it carries.
  bool 比身上好(const 道具& 物品) const {
    if (物品.类别 == "防具") return 物品.防御 > 角色_->背包.at(最佳防具(*角色_))->防御;
    if (物品.类别 != "武器") return false;
    const bool 远 = 物品.射程 > 500;
    float 最佳 = 0;
    for (const auto& [索引, 堆] : 角色_->背包)
      if (堆->数量 > 0 && 堆->类别 == "武器" && (堆->射程 > 500) == 远)
        最佳 = std::max(最佳, 武器评分(*角色_, *堆));
    return 武器评分(*角色_, 物品) > 最佳;
  }

  玩法 方式_;
  int 上限_;
  std::shared_ptr<玩家> 角色_;
  结果 结果_;
  std::map<int, int> 已搜刮_;
};

const char* 玩法名(玩法 方式) {
  switch (方式) {
    case 玩法::远行:
      return "journey";
    case 玩法::守家:
      return "first map only";
    case 玩法::闲置:
      return "idle";
  }
  return "";
}

}  // namespace

结果 运行(玩法 方式, int 年数上限, std::uint64_t 种子) {
  // Each character draws from its own sequence: a longer or shorter run of one leaves the others
  // as they were.
  engine::Engine::current().services().random->Seed(种子 * 3 + static_cast<std::uint64_t>(方式));
  return 一局(方式, 年数上限).玩();
}

}  // namespace 机器人

int RunBot(const CommandLine& line, std::ostream& out, std::ostream& errors) {
  using namespace 机器人;
  std::optional<TemporaryDirectory> temporary;
  const std::filesystem::path data_dir = ScriptedRunDataDir(line.data_dir, temporary, errors);
  if (data_dir.empty()) return 2;
  auto services = engine::MakeHeadlessServices(data_dir, line.seed);
  services.log->set_echo(false);
  auto engine = std::make_unique<engine::Engine>(std::move(services));
  for (auto& root : engine::ResourceRoots(line.resources)) engine->resources().AddRoot(root);
  try {
    资源::单例().读取表格();
  } catch (const std::exception& error) {
    errors << "lingxu: bot: the content cannot be read: " << error.what() << "\n";
    return 2;
  }
  const auto& 地图表 = 资源::单例().地图字典;
  out << "lingxu: bot: seed " << line.seed << ", at most " << line.bot_years << " years\n";
  // One row for the table over seeds (scripts/bot.sh): the journey's arrival on each map in
  // years (- when never reached), its end and level, then how long the first-map-only and the
  // idle character lasted ("+" when still alive at the cap).
  std::string 行 = "table\t" + std::to_string(line.seed);
  auto 年 = [](int 时间) {
    char 文[32];
    std::snprintf(文, sizeof 文, "%.1f", static_cast<double>(时间) / 12.0);
    return std::string(文);
  };
  for (玩法 方式 : {玩法::远行, 玩法::守家, 玩法::闲置}) {
    const 结果 果 = 运行(方式, line.bot_years, line.seed);
    out << 玩法名(方式) << ": " << (果.阵亡 ? "fell at " : "alive at ") << 时间文本(果.结束时间)
        << ", level " << 果.等级 << "; battles won " << 果.胜仗 << ", declined " << 果.逃跑
        << ", rammed " << 果.撞过 << ", passed " << 果.绕过 << ", crafted " << 果.制作
        << ", upgrades " << 果.升级工作台 << ", trades " << 果.交易 << ", recruited " << 果.招募
        << "\n";
    if (方式 != 玩法::远行) {
      行 += "\t" + 年(果.结束时间) + (果.阵亡 ? "" : "+");
      continue;
    }
    std::size_t i = 0;
    for (const auto& [号, 图] : 地图表) {
      const auto& 记 = 果.地图[i++];
      out << "  map " << 号 << " " << 图->名字 << ": ";
      if (记.到达 < 0) {
        out << "not reached\n";
        行 += "\t-";
        continue;
      }
      const int 止 = 记.离开 >= 0 ? 记.离开 : 果.结束时间;
      out << "reached " << 时间文本(记.到达) << " at level " << 记.等级 << ", stayed "
          << 时间文本(止 - 记.到达) << "\n";
      行 += "\t" + 年(记.到达);
    }
    行 += "\t" + 年(果.结束时间) + (果.阵亡 ? "" : "+") + "\t" + std::to_string(果.等级);
  }
  out << 行 << "\n";
  engine.reset();
  单例重置::全部();
  return 0;
}
