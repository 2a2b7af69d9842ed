/*
 * Builds the picture paths of a location's card by kind; a vehicle has a single path, numbered 0
 * when it holds no item.
 */
#include "world/据点外观.h"

#include "world/据点.h"
#include "world/据点类型.h"

namespace 据点外观 {

std::vector<std::string> 卡牌图片(const 据点& r) {
  switch (r.类型) {
    case 据点类型::载具:
      return {"图片/卡牌/" + std::to_string(r.d ? r.d->索引 : 0)};
    case 据点类型::尸潮:
      return {尸潮目录 + std::to_string(r.等级), "图片/卡牌/尸潮"};
    case 据点类型::领主尸潮:
      return {领主目录 + std::to_string(r.领主索引), "图片/卡牌/boss"};
    default:
      return {建筑目录 + r.名称, "图片/卡牌/据点"};
  }
}

}  // namespace 据点外观
