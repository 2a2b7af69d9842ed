/*
 * Carries out the player's dealings with floor cards. Picking up and befriending change the
 * floor's card table together with the backpack or friends list, so that what leaves one place
 * enters the other.
 */
#include "world/卡牌行动.h"

#include "core/events/事件.h"
#include "core/events/事件名.h"
#include "world/据点类型.h"
#include "world/玩家.h"
#include "world/玩家状态值.h"

namespace 卡牌行动 {

void 休息(玩家& wj, const 据点2& r, int 小时) {
  wj.消耗时间(小时, 作息::休息, r.休息倍率);
}

bool 可以交易(const 玩家& wj, const 据点2& r) {
  if (wj.声望 >= 0) return true;
  const std::string 名称 = r.npc ? r.npc->名称 : r.名字;
  事件::单例().触发事件(事件名::弹条, "你的声望过低," + 名称 + "拒绝和你交易");
  return false;
}

void 结交npc(玩家& wj, 楼层::卡牌表& 层, const std::shared_ptr<据点2>& r) {
  if (!r || !r->npc) return;
  const auto 人 = r->npc;
  // A survivor already in the list keeps its entry, yet the card still leaves and the toast still
  // shows.
  if (!wj.npc列表.contains(人->索引)) wj.npc列表.insert(人->索引, 人);
  层.erase(r->索引);
  事件::单例().触发事件(事件名::弹条, 人->名称 + "已出现在你的好友列表中");
}

std::shared_ptr<据点2> 放下物品(玩家& wj, const 道具& d, int v) {
  楼层::卡牌表* 层 = 楼层::当前层卡牌(wj);
  if (!层 || v <= 0) return nullptr;
  std::shared_ptr<据点2> 牌;
  for (auto& [索引, 卡] : *层) {
    if (卡->类型 == 卡牌类型::丢弃物品 && 卡->d && 卡->d->索引 == d.索引) {
      牌 = 卡;
      break;
    }
  }
  if (牌) {
    牌->d->数量 += v;
  } else {
    // A fresh copy, so later pick-ups from the card do not lower the count of the caller's d.
    auto 堆 = std::make_shared<道具>(d);
    堆->数量 = v;
    牌 = std::make_shared<据点2>(堆);
    层->insert(牌->索引, 牌);
  }
  事件::单例().触发事件(事件名::更新道具牌, 牌);
  return 牌;
}

std::shared_ptr<道具> 拾取一个(玩家& wj, 楼层::卡牌表& 层, const std::shared_ptr<据点2>& r) {
  if (!r || !r->d) return nullptr;
  wj.进入背包(r->d->索引, 1);
  r->d->数量 -= 1;
  // Copied after the decrement, so the amount has to be set to 1: from a pile of 5 the copy would
  // carry 4.
  auto 一个 = std::make_shared<道具>(*r->d);
  一个->数量 = 1;
  if (r->d->数量 <= 0) 层.erase(r->索引);
  return 一个;
}

std::shared_ptr<道具> 全部拾取(玩家& wj, 楼层::卡牌表& 层, const std::shared_ptr<据点2>& r) {
  if (!r || !r->d) return nullptr;
  wj.进入背包(r->d->索引, r->d->数量);
  层.erase(r->索引);
  return r->d;
}

}  // namespace 卡牌行动
