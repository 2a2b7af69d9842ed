#pragma once
// The whole save file: every slot's character, and the account-wide values of the new-game
// screen and the daily gift.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/有序字典.h"
#include "data/开局礼包.h"
#include "world/玩家.h"

struct 存档数据 {
  // The next weight to stamp on the current slot.
  int 存档权重 = 0;
  // Key of the current slot; empty while the new-game screen is open.
  std::string 存档索引;
  // Every slot, keyed by its creation time text, in insertion order.
  有序字典<std::string, std::shared_ptr<::玩家>> 存档字典;
  // Never created or filled.
  std::optional<std::vector<std::string>> 存档key列表;
  bool 每日礼包可领取 = true;
  // Local date and time in seconds (engine::Clock) when the daily gift is available again.
  std::int64_t 下次可领取每日礼包时间 = 0;
  int 通用点 = 0;
  int 基础通用点 = 0;
  int 广告通用点 = 0;
  // The new-game screen's packs, each a copy with its own activation flag.
  std::vector<std::shared_ptr<开局礼包>> 开局礼包列表;
  std::array<std::string, 10> 属性名称{"战法", "器术", "灵识", "存物", "聚灵",
                                       "炼药", "炼器", "御灵", "魅力", "阵法"};
  有序字典<std::string, int> 开局属性;

  template <class V>
  void 字段(V&& v) {
    v("存档权重", 存档权重);
    v("存档索引", 存档索引);
    v("存档字典", 存档字典);
    v("存档key列表", 存档key列表);
    v("每日礼包可领取", 每日礼包可领取);
    v("下次可领取每日礼包时间", 下次可领取每日礼包时间);
    v("通用点", 通用点);
    v("基础通用点", 基础通用点);
    v("广告通用点", 广告通用点);
    v("开局礼包列表", 开局礼包列表);
    v("属性名称", 属性名称);
    v("开局属性", 开局属性);
  }

  // The current slot's character, or empty when 存档索引 names no slot.
  std::shared_ptr<::玩家> 玩家() const;

  // Stamps the current slot with the counter, which it raises, and with the local time 现在
  // (seconds, engine::Clock) as the time it was last played; nothing without a current slot.
  void 更新存档权重(std::int64_t 现在);
  // Removes a slot (nothing if absent), then saves. Removing the current slot leaves no slot
  // current, so a later slot made under the same key is not taken for it.
  void 删除存档(const std::string& 删除存档索引);
  // Removes the current slot, then saves.
  void 删除存档();

  // A slot key for a game started at 时间文本 that no slot uses yet: the text itself, or the
  // text with "#2", "#3"... when a slot already has it (the 12-hour clock repeats twice a day).
  std::string 新存档索引(const std::string& 时间文本) const;
  // Stores 新玩家 as a new slot under 新存档索引(时间文本), makes it current and sets its
  // 开档时间 to the key. Returns the key.
  std::string 添加存档(std::shared_ptr<::玩家> 新玩家, const std::string& 时间文本);

  // The highest identity of a location, card or survivor in any slot (0 when there is none):
  // identities made after a load must start above it.
  int 最大索引() const;
  // Throws 存档编码::错误 when the data holds what the game never writes and could not use: an
  // empty slot, location, card or survivor in a list (every screen uses them unchecked), or an
  // identity so large that no new one fits above it.
  void 检查可用() const;
  // Brings usable data in line with the tables read now, which may have changed since it was
  // saved: every backpack (the player's and each survivor's) gets an empty stack of each item it
  // lacks, since the game looks stacks up by item index; lords the zombie table no longer has are
  // dropped from the maps. Nothing without tables.
  void 补齐();

  // New-game defaults: 20 points, no advert points, packs reset, attributes rolled 0 to 50.
  void 初始化开局数据();
  void 更新通用点();
  // A copy of every pack of the table, activated exactly when it is free.
  void 初始化开局礼包();
  // Every attribute name to a uniform integer in [最小, 最大].
  void 初始化开局属性(int 最小, int 最大);
};
