/*
 * Turns the new-game values in the save data into a character. 新建角色 adds the slot, initialises the
 * character, writes points and attributes over that, and unpacks the activated packs. 道具记录 stops
 * with 数据错误 when a pack names an unknown item.
 */
#include "world/新角色.h"

#include "data/资源.h"
#include "world/saves/存档数据.h"
#include "world/saves/深拷贝.h"
#include "world/属性表.h"
#include "world/数据错误.h"
#include "world/玩家状态值.h"
#include "world/载具规则.h"

namespace 新角色 {

namespace {

const std::shared_ptr<道具>& 道具记录(int 索引) {
  const auto& 表 = 资源::单例().道具字典;
  const auto 记录 = 表.find(索引);
  if (记录 == 表.end()) throw 数据错误("a starting pack names item " + std::to_string(索引));
  return 记录->second;
}

bool 是载具(const 道具& 物品) {
  return 物品.类别 == "载具";
}

}  // namespace

bool 加点(存档数据& cd, const std::string& 属性名) {
  const auto 属性 = cd.开局属性.find(属性名);
  if (cd.通用点 <= 0 || 属性 == cd.开局属性.end()) return false;
  cd.通用点 -= 1;
  属性->second += 1;
  return true;
}

void 奖励通用点(存档数据& cd, int 点数) {
  cd.广告通用点 += 点数;
  cd.通用点 += 点数;
}

bool 有开局载具(const 存档数据& cd) {
  for (const auto& 礼包 : cd.开局礼包列表) {
    if (!礼包->已激活) continue;
    for (const auto& [索引, 数量] : 礼包->道具索引_道具数量_字典) {
      if (是载具(*道具记录(索引))) return true;
    }
  }
  return false;
}

void 放置开局载具(玩家& 角色, const std::shared_ptr<道具>& 车) {
  // A tie goes to the newcomer: with a vehicle worth 100 driven, another worth 100 replaces it.
  if (!角色.载具 || 车->价值 >= 角色.载具->价值) {
    载具规则::换上(角色, 车, nullptr);
    return;
  }
  // The map entry gets its own copy, so the table record is not shared with it.
  auto 车位 = std::make_shared<据点>(深拷贝(车));
  角色.据点列表.insert(车位->索引, 车位);
}

std::shared_ptr<玩家> 新建角色(存档数据& cd, const std::string& 时间文本) {
  auto 角色 = std::make_shared<玩家>();
  角色->主页类型 = 主页类型值::据点列表;
  cd.添加存档(角色, 时间文本);
  角色->初始化();
  角色->通用点 = cd.通用点;
  for (const auto& [显示名, 值] : cd.开局属性) {
    // A shown name without a matching field gives null and is skipped.
    if (int* 字段 = 属性表::属性字段(*角色, 显示名)) *字段 = 值;
  }
  for (const auto& 礼包 : cd.开局礼包列表) {
    if (!礼包->已激活) continue;
    for (const auto& [索引, 数量] : 礼包->道具索引_道具数量_字典) {
      const auto& 记录 = 道具记录(索引);
      if (是载具(*记录)) {
        放置开局载具(*角色, 记录);  // one vehicle, whatever the count
      } else {
        角色->进入背包(索引, 数量);
      }
    }
  }
  // Has to come last, because the loops above still read the attributes and packs from cd.
  cd.初始化开局数据();
  return 角色;
}

}  // namespace 新角色
