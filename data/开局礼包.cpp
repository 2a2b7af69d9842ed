/*
 * Builds a gift pack's description from the item table, which must be filled first.
 */
#include "data/开局礼包.h"

#include "data/资源.h"

void 开局礼包::更新礼包介绍() {
  const auto& 道具字典 = 资源::单例().道具字典;
  std::string 介绍;
  for (const auto& [索引, 数量] : 道具索引_道具数量_字典) {
    if (!介绍.empty()) 介绍 += ",";
    介绍 += 道具字典.at(索引)->名字 + "*" + std::to_string(数量);
  }
  礼包物品介绍 = std::move(介绍);
}
