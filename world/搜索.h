#pragma once
// Searching a cabinet card: each step first checks the load, then whether a zombie card of the
// floor is alerted, and only then spends the card's search time and draws one find into the
// backpack. A step stopped by the load or an alert costs nothing and finds nothing; the finds of
// the steps before it are kept.
#include <memory>
#include <vector>

#include "world/楼层.h"

struct 玩家;
struct 据点2;
struct 道具;

namespace 搜索 {
enum class 停止原因 {
  完成,      // every step was done
  负重已满,  // over the load limit: the toast "负重已满" was shown
  惊动丧尸,  // zombies of the floor were alerted: the battle is to open
  搜空,      // the cabinet is empty and gone from its floor
};

struct 结果 {
  std::vector<std::shared_ptr<道具>> 收获;  // one stack per step done, in order
  停止原因 停止 = 停止原因::完成;
};

// Each indoor-zombie card of the floor, in order, draws against its alert chance; true at the
// first one alerted.
bool 判断是否惊动丧尸(const 楼层::卡牌表& 层);
// Up to 数量 search steps of cabinet r lying on floor 层. Raises "更新载具UI" at the end.
结果 搜索物资(玩家& wj, 楼层::卡牌表& 层, std::shared_ptr<据点2> r, int 数量);
}  // namespace 搜索
