/*
 * Turns battle events into changes to the player's backpack, equipment slots, party and
 * reputation. The slots hold item indexes, so damage, defence and wear all go through a backpack
 * lookup. Battle loot enters the backpack as each enemy falls and is also counted in 战斗收获, which
 * 领取 reads for a doubled claim. Ramming works the other way round: 撞击收获 only computes the takings,
 * and 领取 books them together with the durability loss.
 */
#include "world/战斗规则.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/方法.h"
#include "data/资源.h"
#include "world/据点.h"
#include "world/数据错误.h"
#include "world/玩家.h"
#include "world/玩家状态值.h"

namespace 战斗规则 {

namespace {
// Throws when the index has no entry and never creates one. Loot and claims go through here too,
// so the backpack must already hold an entry, even with count 0, for whatever they add.
道具& 背包物品(玩家& 角色, int 索引) {
  auto 找到 = 角色.背包.find(索引);
  if (找到 == 角色.背包.end()) throw 数据错误("the backpack has no item " + std::to_string(索引));
  return *找到->second;
}
const 道具& 背包物品(const 玩家& 角色, int 索引) {
  auto 找到 = 角色.背包.find(索引);
  if (找到 == 角色.背包.end()) throw 数据错误("the backpack has no item " + std::to_string(索引));
  return *找到->second;
}

// A worn-out piece: the stack loses it and the next starts whole; with none left the slot falls
// back to the default. The default's own stack keeps wearing with its count below 0.
void 用坏一件(道具& 物品, int& 装备, int 默认) {
  // Excess wear is not carried over: a piece with 3 durability that takes 10 wear reaches -7, and
  // the next piece still starts at 耐久上限.
  if (物品.耐久 > 0) return;
  物品.数量 -= 1;
  物品.耐久 = 物品.耐久上限;
  if (物品.数量 <= 0) 装备 = 默认;
}

void 加入收获(玩家& 角色, int 索引, int 数量) {
  背包物品(角色, 索引).数量 += 数量;
  角色.战斗收获[索引] += 数量;
}
}  // namespace

// Skill 300 on a base of 10 gives 300 / 400 + 1 = 1.75, then 17.5, floored to 17.
int 技能加成(int 技能, int 基础) {
  const float s = static_cast<float>(技能);
  return static_cast<int>(std::floor((s / (s + 100.0f) + 1.0f) * static_cast<float>(基础)));
}

int 受伤(int 伤害, int 防御) {
  return std::max(伤害 - 防御, 1);
}

int 受伤后血量(int 血量, int 失血) {
  return std::max(血量 - 失血, 0);
}

道具& 武器(玩家& 角色) {
  return 背包物品(角色, 角色.武器);
}
道具& 防具(玩家& 角色) {
  return 背包物品(角色, 角色.防具);
}
const 道具& 武器(const 玩家& 角色) {
  return 背包物品(角色, 角色.武器);
}
const 道具& 防具(const 玩家& 角色) {
  return 背包物品(角色, 角色.防具);
}

int 玩家伤害(const 玩家& 角色) {
  const 道具& 手中 = 武器(角色);
  return 技能加成(手中.射击需求 <= 0 ? 角色.近战 : 角色.射击, 手中.伤害);
}

int 玩家防御(const 玩家& 角色) {
  return 技能加成(角色.近战, 防具(角色).防御);
}

void 换下用完的装备(玩家& 角色) {
  // Pairs each slot's address with its default, so one loop body can write back to either field.
  for (auto [装备, 默认] : {std::pair{&角色.武器, 默认武器}, std::pair{&角色.防具, 默认防具}}) {
    // The default stays equipped whatever its count, which wear may push below 0.
    if (*装备 == 默认) continue;
    const auto 找到 = 角色.背包.find(*装备);
    if (找到 == 角色.背包.end() || !找到->second || 找到->second->数量 <= 0) *装备 = 默认;
  }
}

void 武器磨损(玩家& 角色) {
  道具& 手中 = 武器(角色);
  手中.耐久 -= 1;
  用坏一件(手中, 角色.武器, 默认武器);
}

void 防具磨损(玩家& 角色, int 有效防御, int 伤害) {
  道具& 身上 = 防具(角色);
  // Wear is capped by both values: defence 30 against a hit of 12 costs 12, defence 5 against the
  // same hit costs 5.
  身上.耐久 -= std::min(有效防御, 伤害);
  用坏一件(身上, 角色.防具, 默认防具);
}

int 掉落数量(float x) {
  if (x <= 0.3f) return 0;
  if (x <= 0.8f) return 1;
  if (x <= 0.95f) return 2;
  return 3;
}

std::optional<std::pair<int, int>> 僵尸掉落(玩家& 角色, const 僵尸& 倒下, float x) {
  const int 数量 = 掉落数量(x);
  if (数量 == 0) return std::nullopt;
  const int 索引 = 倒下.等级 + 掉落基础索引;
  加入收获(角色, 索引, 数量);
  return std::pair{索引, 数量};
}

有序字典<int, int> 人物掉落(玩家& 角色, const npc& 倒下) {
  有序字典<int, int> 掉落;
  auto& 方 = 方法::单例();
  for (const auto& [索引, 物品] : 倒下.背包) {
    // Each piece rolls on its own, so a stack of 5 makes five draws and may drop in part.
    for (int 件 = 0; 件 < 物品->数量; ++件) {
      if (方.随机数(0.0f, 1.0f) > 人物掉落概率) continue;
      掉落[索引] += 1;
      加入收获(角色, 索引, 1);
    }
  }
  return 掉落;
}

bool 领主被击败(玩家& 角色, const 据点& 尸潮) {
  if (!尸潮.存在领主 || !角色.所在地图) return false;
  auto& 地图 = *角色.所在地图;
  auto& 已出现 = 地图.已出现领主;
  if (auto 位置 = std::find(已出现.begin(), 已出现.end(), 尸潮.领主索引); 位置 != 已出现.end())
    已出现.erase(位置);
  if (!地图.领主索引列表.empty() || !已出现.empty()) return false;
  // The count rises even past the limit: going from 7 to 8 returns true, from 8 to 9 returns
  // false.
  角色.解锁地图数量 += 1;
  return 角色.解锁地图数量 <= 8;
}

void 清除阵亡队友(玩家& 角色) {
  // Collected first, so that 参战npc is not changed while the loop walks it.
  std::vector<int> 阵亡;
  for (const auto& [索引, 队友] : 角色.参战npc) {
    if (队友->血量 <= 0) 阵亡.push_back(索引);
  }
  for (int 索引 : 阵亡) {
    角色.参战npc.erase(索引);
    角色.npc列表.erase(索引);
  }
}

bool 战斗已结束(int 待命敌人数量, int 上阵敌人数量) {
  return 待命敌人数量 <= 0 && 上阵敌人数量 <= 0;
}

int 载具损失耐久(const 玩家& 角色, const 据点& 尸潮) {
  float 伤害 = 0;
  for (const auto& 只 : 尸潮.僵尸列表) 伤害 += static_cast<float>(只->伤害);
  // The lord's damage counts only for a location of type 4 that holds a lord record.
  if (尸潮.类型 == 4 && 尸潮.尸潮领主) 伤害 += static_cast<float>(尸潮.尸潮领主->伤害);
  const float H = static_cast<float>(角色.手工);
  // Handicraft 100 gives a factor of 0.75, so 50 damage costs floor(37.5) = 37; the reduction
  // approaches one half but never reaches it.
  return static_cast<int>(std::floor((H / (H + 100.0f) * -0.5f + 1.0f) * 伤害));
}

bool 可以撞过去(const 玩家& 角色, const 据点& 尸潮, int 损失耐久) {
  return 撞击受阻原因(角色, 尸潮, 损失耐久) == 撞击受阻::无;
}

撞击受阻 撞击受阻原因(const 玩家& 角色, const 据点& 尸潮, int 损失耐久) {
  if (!角色.载具) return 撞击受阻::没有载具;
  if (尸潮.存在领主) return 撞击受阻::有领主;
  // Durability equal to the loss is enough, and ramming then leaves the vehicle at 0.
  if (角色.载具->耐久 < 损失耐久) return 撞击受阻::耐久不足;
  return 撞击受阻::无;
}

有序字典<int, int> 撞击收获(const 玩家& 角色, const 据点& 尸潮) {
  有序字典<int, int> 收获;
  // Inserting zeros first fixes the order of the keys, whichever zombie drops something first.
  for (int 索引 = 首个掉落索引; 索引 <= 末个掉落索引; ++索引) 收获.insert(索引, 0);
  const int 撞击 = 角色.载具 ? 角色.载具->撞击 : 0;
  auto& 方 = 方法::单例();
  for (const auto& 只 : 尸潮.僵尸列表) {
    // Rolled before the health test, so surviving zombies use up a random number as well.
    const float x = 方.随机数(0.0f, 1.0f);
    const int 数量 = 掉落数量(x);
    if (数量 == 0 || 只->血量 >= 撞击) continue;
    收获[只->等级 + 掉落基础索引] += 数量;
  }
  return 收获;
}

std::string 收获文本(const 有序字典<int, int>& 收获) {
  const auto& 道具表 = 资源::单例().道具字典;
  std::string 文本;
  for (const auto& [索引, 数量] : 收获) {
    if (数量 <= 0) continue;
    auto 记录 = 道具表.find(索引);
    if (记录 == 道具表.end()) throw 数据错误("the item table has no item " + std::to_string(索引));
    if (!文本.empty()) 文本 += ",";
    文本 += 记录->second->名字 + "*" + std::to_string(数量);
  }
  return 文本;
}

std::string 收获说明(const std::string& 收获, std::optional<int> 载具损失耐久) {
  std::string 文本 = "收获：" + 收获 + "。";
  if (载具损失耐久) 文本 += "\n\n\n\n载具损失耐久：" + std::to_string(*载具损失耐久);
  return 文本;
}

int 击败人物声望(玩家& 角色, int 击败人数) {
  const int 损失 = 每人声望 * 击败人数;
  角色.声望 -= 损失;
  return 损失;
}

int 尸潮声望(int 等级) {
  return std::max(等级 * 等级, 1);
}

领取结果 领取(玩家& 角色, int 倍数, const 有序字典<int, int>* 撞击收获值,
              std::optional<int> 撞击损耗, const std::shared_ptr<据点>& 尸潮) {
  领取结果 结果;
  const auto 发放 = [&](const 有序字典<int, int>& 收获, int 乘) {
    for (const auto& [索引, 数量] : 收获) {
      if (数量 <= 0) continue;
      背包物品(角色, 索引).数量 += 数量 * 乘;
      结果.道具.insert(索引, 数量 * 乘);
    }
  };
  if (撞击收获值) {
    if (角色.载具 && 撞击损耗) 角色.载具->耐久 -= *撞击损耗;
    发放(*撞击收获值, 倍数);
  } else if (倍数 == 2) {
    // The multiplier is 1 because the first share is already in the backpack: 3 pieces looted plus
    // 3 more make the doubled 6.
    发放(有序字典<int, int>(角色.战斗收获), 1);
  }
  if (角色.主页类型 == 主页类型值::据点列表 && 尸潮) {
    // The level is read before the erase below, and 遭遇尸潮 takes precedence over the horde passed
    // in.
    const int 等级 = 角色.遭遇尸潮 ? 角色.遭遇尸潮->等级 : 尸潮->等级;
    角色.据点列表.erase(尸潮->索引);
    结果.声望 = 尸潮声望(等级);
    角色.声望 += *结果.声望;
  }
  return 结果;
}

void 复活(玩家& 角色) {
  角色.生命(角色.生命上限);
}

}  // namespace 战斗规则
