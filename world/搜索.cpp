/*
 * Runs the search loop, changing the backpack, the card and its floor together, and reports why it
 * stopped.
 */
#include "world/搜索.h"

#include "core/events/事件.h"
#include "core/events/事件名.h"
#include "core/方法.h"
#include "world/据点类型.h"
#include "world/玩家.h"
#include "world/玩家状态值.h"

namespace 搜索 {

bool 判断是否惊动丧尸(const 楼层::卡牌表& 层) {
  for (auto& [索引, 卡] : 层) {
    if (卡->类型 != 卡牌类型::丧尸) continue;
    if (方法::单例().随机数(0.0f, 1.0f) <= 卡->惊动概率) return true;
  }
  return false;
}

结果 搜索物资(玩家& wj, 楼层::卡牌表& 层, std::shared_ptr<据点2> r, int 数量) {
  结果 记录;
  for (int 步 = 0; 步 < 数量; ++步) {
    // Tested again on every step, because each find goes into the backpack.
    if (wj.负重超了()) {
      事件::单例().触发事件(事件名::弹条, "负重已满");
      记录.停止 = 停止原因::负重已满;
      break;
    }
    if (判断是否惊动丧尸(层)) {
      记录.停止 = 停止原因::惊动丧尸;
      break;
    }
    wj.消耗时间(r->搜索时间, 作息::劳作, 1);
    auto 找到 = wj.选择道具(*r);
    wj.进入背包(找到->索引, 找到->数量);
    记录.收获.push_back(找到);
    r->个数 -= 1;
    if (r->个数 <= 0) {
      // r is a shared pointer held by value, so the card outlives its removal from the floor.
      层.erase(r->索引);
      记录.停止 = 停止原因::搜空;
      break;
    }
  }
  事件::单例().触发事件(事件名::更新载具UI);
  return 记录;
}

}  // namespace 搜索
