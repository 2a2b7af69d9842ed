// Hero levels, workbench levels and gift packs, and the start of a game: a new character can be
// created, drive off, and live on the supplies of the home and the first map.
#include <algorithm>
#include <string>

#include "tests/resources/内容表.h"

namespace {

using 内容进程 = 内容表;

// Checks the hero level, workbench and gift tables, then works out from them what a new game has
// to live on. 开局物资 turns the gift packs into a load, food, water and a vehicle, and 每次搜索 turns a
// cabinet rule into the food and water one search yields on average. The load test uses the first,
// the three-year test adds both together, and the first-map test sets the second against the cost
// of searching. Nothing is drawn at random, so the results depend on the tables alone.
TEST_F(内容进程, HeroLevelsRunConsecutivelyFromZeroToLevelHundred) {
  问题单 问题;
  ASSERT_FALSE(表().主角等级字典.empty()) << "XML/等级 is empty";
  std::int32_t 期望 = 0;
  // Starting at 0 makes the first row need a level of 1 or more. Only a rise is required, so
  // levels may skip numbers although the indices may not.
  std::int32_t 上一级 = 0;
  bool 到顶 = false;
  for (const auto& [索引, 行] : 表().主角等级字典) {
    const std::string 位置 = "XML/等级 row " + std::to_string(索引);
    // The flag is set further down, so the row of level 100 passes itself and each row after it
    // fails.
    问题.要求(!到顶, 位置, "comes after the row of level 100, which no level-up leaves");
    问题.要求(索引 == 期望, 位置,
              "索引 must run 0, 1, 2... without gaps; expected " + std::to_string(期望));
    ++期望;
    问题.要求(行->等级 > 上一级, 位置, "等级 must rise from row to row");
    上一级 = 行->等级;
    问题.要求(行->可分配点 >= 0 && 行->四属性增加 >= 0, 位置,
              "可分配点 and 四属性增加 must not be negative");
    if (行->等级 == 100) {
      到顶 = true;
    } else {
      问题.要求(行->最大强化点 > 0, 位置, "最大强化点 must be above 0 below level 100");
    }
  }
  问题.要求(到顶, "XML/等级", "no row has 等级 100");
}

TEST_F(内容进程, WorkbenchesHaveLevelsZeroToTenForEveryKind) {
  问题单 问题;
  for (std::int32_t 类型 = 4; 类型 <= 10; ++类型) {
    const std::string 类位 = "XML/工作台等级 type " + std::to_string(类型);
    if (!表().工作台类型_等级_字典.contains(类型)) {
      问题.记(类位, "missing");
      continue;
    }
    const auto& 等级表 = 表().工作台类型_等级_字典.at(类型);
    // Kept outside the level loop so that a kitchen level is compared with the last one present. A
    // missing level is skipped without resetting them.
    float 上普通 = 0, 上精品 = 0, 上豪华 = 0;
    for (std::int32_t 级 = 0; 级 <= 10; ++级) {
      const std::string 位置 = 类位 + " level " + std::to_string(级);
      if (!等级表.contains(级)) {
        问题.记(位置, "missing");
        continue;
      }
      const 工作台等级& 行 = *等级表.at(级);
      问题.要求(行.可以使用 == 1, 位置,
                "可以使用 is not 1: the bench could never be used at this level");
      // Level 10 is exempt as the last level, with nothing above it to upgrade to.
      if (级 < 10) 问题.要求(行.升级 > 0, 位置, "升级 must be above 0 below level 10");
      switch (类型) {
        case 4:
          问题.要求(行.布置时间 >= 1 && 行.生长时间 >= 1 && 行.产出 >= 1, 位置,
                    "planting needs 布置时间, 生长时间 and 产出");
          break;
        case 5:
          问题.要求(行.普通套餐 >= 上普通 && 行.精品套餐 >= 上精品 && 行.豪华套餐 >= 上豪华, 位置,
                    "the kitchen's tier bonuses must not fall as it levels up");
          问题.要求(行.普通套餐 + 行.精品套餐 + 行.豪华套餐 <= 1, 位置,
                    "the kitchen's tier bonuses exceed 1");
          上普通 = 行.普通套餐;
          上精品 = 行.精品套餐;
          上豪华 = 行.豪华套餐;
          break;
        case 6:
        case 7:
        case 8:
          // The two conditions together also keep 最大倍率 at 1 or more.
          问题.要求(行.最小倍率 >= 1 && 行.最小倍率 <= 行.最大倍率, 位置,
                    "needs 1 <= 最小倍率 <= 最大倍率");
          问题.要求(行.制作时间 >= 1 && 行.消耗 >= 1, 位置, "needs 制作时间 and 消耗 of 1 or more");
          break;
        case 9:
          问题.要求(行.布置时间 >= 1 && 行.发酵时间 >= 1 && 行.产出 >= 1, 位置,
                    "brewing needs 布置时间, 发酵时间 and 产出");
          break;
        case 10:
          问题.要求(行.布置时间 >= 1 && 行.采集时间 >= 1 && 行.产出 >= 1, 位置,
                    "collecting needs 布置时间, 采集时间 and 产出");
          break;
        default:
          break;
      }
    }
    // After the loop 上豪华 holds the value of level 10, or of the highest level present if that one
    // is missing.
    if (类型 == 5)
      问题.要求(上豪华 > 0, 类位, "the kitchen at level 10 gives no bonus to the best tier");
  }
}

TEST_F(内容进程, GiftPacksOfferAFreeVehicleAndAdvertPacks) {
  问题单 问题;
  bool 免费载具 = false, 广告包 = false;
  for (const auto& 包 : 表().开局礼包列表) {
    const std::string 位置 = "XML/开局 pack " + 引(包->名称);
    问题.要求(!包->道具索引_道具数量_字典.empty(), 位置, "an empty pack");
    // Any pack that is not marked free counts as an advert pack.
    广告包 = 广告包 || !包->免费;
    for (const auto& [索引, 数量] : 包->道具索引_道具数量_字典) {
      问题.要求(数量 >= 1, 位置,
                "quantity of item " + std::to_string(索引) + " must be at least 1");
      const auto& 物品 = 表().道具字典.at(索引);
      // A new character drives the most valuable vehicle of its packs; one that needs no fuel
      // keeps a new player from being stranded.
      免费载具 = 免费载具 || (包->免费 && 物品->类别 == "载具" && 物品->油耗 == 0);
    }
  }
  问题.要求(免费载具, "XML/开局",
            "no free pack holds a vehicle that runs without fuel: a new game needs a vehicle");
  问题.要求(广告包, "XML/开局", "no pack is unlocked by an advert");
}

// What a new character starts with: every pack taken, or the free ones only.
struct 开局 {
  std::int64_t 重量 = 0;
  std::int64_t 饥饿 = 0;
  std::int64_t 水分 = 0;
  // Points into the item table and owns nothing. It stays null when the packs taken hold no
  // vehicle.
  const 道具* 载具 = nullptr;
};

开局 开局物资(bool 全部礼包) {
  开局 结果;
  for (const auto& 包 : 资源::单例().开局礼包列表) {
    if (!包->免费 && !全部礼包) continue;
    for (const auto& [索引, 数量] : 包->道具索引_道具数量_字典) {
      const 道具& d = *资源::单例().道具字典.at(索引);
      if (d.类别 == "载具") {
        // The most valuable vehicle wins, and on a tie the one met later. Vehicles leave the loop
        // here, so their own weight never counts towards the load.
        if (!结果.载具 || d.价值 >= 结果.载具->价值) 结果.载具 = &d;
        continue;
      }
      // The cast comes before the multiplication so that the product is formed in 64 bits: 100000
      // times 50000 is 5000000000, too much for 32 bits.
      结果.重量 += static_cast<std::int64_t>(d.重量) * 数量;
      if (d.类别 == "消耗品") {
        结果.饥饿 += static_cast<std::int64_t>(d.饥饿) * 数量;
        结果.水分 += static_cast<std::int64_t>(d.水分) * 数量;
      }
    }
  }
  return 结果;
}

TEST_F(内容进程, StartingPacksFitTheStartingVehicle) {
  // Both cases are needed because the advert packs can change the vehicle as well as the load, so
  // neither result implies the other.
  for (const bool 全部 : {false, true}) {
    const 开局 物资 = 开局物资(全部);
    // Must be fatal, since the next check reads the vehicle through this pointer.
    ASSERT_NE(物资.载具, nullptr) << "XML/开局: no vehicle among the "
                                  << (全部 ? "packs" : "free packs");
    EXPECT_LE(物资.重量, 物资.载具->载重)
        << "XML/开局: the " << (全部 ? "packs" : "free packs") << " weigh " << 物资.重量
        << ", more than the load of " << 物资.载具->名字 << ": a new character could not search";
  }
}

// Expected hunger and water of one search of a cabinet: the chance of drawing a consumable times
// the mean of the consumables in its value range.
struct 收获 {
  float 饥饿 = 0;
  float 水分 = 0;
};

// For example, with thresholds 武器 0.2 and 消耗品 0.7, the consumable share is 0.5 plus the 0.3 left
// above the last threshold, 0.8 in all. If the consumables in range average 20 hunger, one search
// yields 16.
收获 每次搜索(const 地图据点内卡牌刷新规则& 卡) {
  const auto 价 = 解析区间(卡.物品价值范围);
  if (!价) return {};
  float 上一个 = 0, 消耗品 = 0;
  for (const auto& [类别, 阈值] : *卡.道具概率) {
    // A threshold that falls adds 0 instead of a negative share, and the running maximum below
    // keeps later shares from being counted twice.
    if (类别 == "消耗品") 消耗品 += std::max(0.f, 阈值 - 上一个);
    上一个 = std::max(上一个, 阈值);
  }
  消耗品 += std::max(0.f, 1 - 上一个);  // no threshold reached: a consumable
  float 饥饿 = 0, 水分 = 0, 个数 = 0;
  for (const auto& [索引, d] : 资源::单例().道具字典) {
    if (d->类别 != "消耗品" || d->价值 < 价->小 || d->价值 > 价->大) continue;
    饥饿 += static_cast<float>(d->饥饿);
    水分 += static_cast<float>(d->水分);
    个数 += 1;
  }
  // Without a consumable in the value range the mean would divide by zero, so the yield is
  // nothing.
  if (个数 == 0) return {};
  return {消耗品 * 饥饿 / 个数, 消耗品 * 水分 / 个数};
}

// Each time unit costs 2 hunger and 2 water.
constexpr float 每月消耗 = 2;

TEST_F(内容进程, HomeAndFreePacksFeedANewCharacterForThreeYears) {
  ASSERT_NE(表().家, nullptr);
  float 饥饿 = 100, 水分 = 100;  // the meters of a new character
  const 开局 物资 = 开局物资(false);
  饥饿 += static_cast<float>(物资.饥饿);
  水分 += static_cast<float>(物资.水分);
  for (const auto& [名, 卡] : 表().家->据点规则字典) {
    const auto 个 = 解析区间(卡->个数);
    // Counts only cabinets that are certain to appear, and below only their lowest number: a 个数 of
    // 2 to 4 adds two searches. Luck with the number of cabinets is thus left out of the estimate.
    if (卡->类型 != 0 || 卡->出现概率 < 1 || !个) continue;
    const 收获 一次 = 每次搜索(*卡);
    饥饿 += 一次.饥饿 * static_cast<float>(个->小);
    水分 += 一次.水分 * static_cast<float>(个->小);
  }
  EXPECT_GE(饥饿 / 每月消耗, 36)
      << "XML/家 and XML/开局: the home's cabinets and the free packs hold hunger for "
      << 饥饿 / 每月消耗 << " months";
  EXPECT_GE(水分 / 每月消耗, 36)
      << "XML/家 and XML/开局: the home's cabinets and the free packs hold water for "
      << 水分 / 每月消耗 << " months";
}

TEST_F(内容进程, FirstMapCabinetsYieldMoreFoodAndWaterThanSearchingCosts) {
  // Fatal because the lookup on the next line would throw without map 0.
  ASSERT_TRUE(表().地图字典.contains(0));
  const 地图& 图 = *表().地图字典.at(0);
  for (const auto& [名, 规则] : 图.据点字典) {
    // Fresh for each location, so a rich one cannot cover for a poor one. The two maxima may come
    // from different cabinets.
    收获 最好;
    for (const auto& [卡名, 卡] : 规则->据点规则字典) {
      // Skipping search times below 1 also keeps the divisions below from dividing by zero.
      if (卡->类型 != 0 || 卡->搜索时间 < 1) continue;
      const 收获 一次 = 每次搜索(*卡);
      const float 时间 = static_cast<float>(卡->搜索时间);
      // The yield is spread over the search time to compare with the cost per time unit: 16 hunger
      // from a search of 4 units is 4 per unit, above the cost of 2.
      最好.饥饿 = std::max(最好.饥饿, 一次.饥饿 / 时间);
      最好.水分 = std::max(最好.水分, 一次.水分 / 时间);
    }
    // The comparison is strict: a cabinet that returns exactly 2 per unit only breaks even and
    // does not pass.
    EXPECT_GT(最好.饥饿, 每月消耗) << 地图位置(图) << ", location " << 引(名)
                                   << ": no cabinet pays back the hunger its search costs";
    EXPECT_GT(最好.水分, 每月消耗) << 地图位置(图) << ", location " << 引(名)
                                   << ": no cabinet pays back the water its search costs";
  }
}

}  // namespace
