#pragma once
// The kitchen ("聚灵阵"): four recipes refine 10 of a material into one spirit stone of five
// tiers. The tier is drawn from the recipe's base chances, raised for the three upper tiers by the
// player's cooking skill and by the kitchen's level; the draw is cumulative from the top tier, so
// the lowest tier takes whatever is left. Higher kitchen levels unlock the better recipes.
#include <array>
#include <optional>
#include <string>
#include <string_view>

struct 玩家;
struct 工作台等级;

namespace 厨房 {
inline constexpr int 套餐数 = 4;
inline constexpr int 品质数 = 5;
inline constexpr int 每次消耗 = 10;  // material per refining

inline constexpr std::array<int, 套餐数> 解锁等级{0, 1, 2, 3};
inline constexpr std::array<std::string_view, 套餐数> 厨房标题{
    "反正劣质不值钱", "稍微用点心做", "好东西可不能浪费", "做坏了得心疼死"};
inline constexpr std::array<int, 套餐数> 厨房制作时间{1, 2, 3, 5};
inline constexpr std::array<int, 套餐数> 厨房制作消耗材料{601, 602, 603, 604};
// Row: recipe; column: tier 0 "次品灵石" to 4 "极品灵石". Each row sums to 1.
inline constexpr std::array<std::array<float, 品质数>, 套餐数> 厨房成品概率{{
    {0.4f, 0.5f, 0.09f, 0.01f, 0.0f},
    {0.1f, 0.7f, 0.18f, 0.02f, 0.0f},
    {0.0f, 0.3f, 0.5f, 0.15f, 0.05f},
    {0.0f, 0.1f, 0.4f, 0.3f, 0.2f},
}};
// The item of each tier.
inline constexpr std::array<int, 品质数> 成品{3, 15, 16, 17, 18};
inline constexpr std::array<std::string_view, 品质数> 品质名称{"次品灵石", "下品灵石", "中品灵石",
                                                               "上品灵石", "极品灵石"};

using 增益 = std::array<float, 品质数>;
// Cooking k adds k / 1000, k / 5000 and k / 20000 to tiers 2, 3 and 4.
增益 厨艺增益(int 烹饪);
// The kitchen level's 普通套餐, 精品套餐 and 豪华套餐 for tiers 2, 3 and 4.
增益 厨房增益(const 工作台等级& 台);
// The chance of each tier of recipe v: base + cooking bonus + kitchen bonus, in float.
std::array<float, 品质数> 成品概率(int v, const 增益& 厨艺, const 增益& 厨房);
// The item a draw x in [0, 1] gives: the running sum from tier 4 down, the first tier it does not
// exceed; tier 0 takes what is left.
int 抽取成品(const std::array<float, 品质数>& 概率, float x);
bool 已解锁(int v, const 工作台等级& 台);

// The two bonus texts of the kitchen panel.
std::string 厨艺增益文本(int 烹饪, const 增益& 厨艺);
std::string 厨房增益文本(int 等级, const 增益& 厨房);
// The text of recipe panel v: its cost and time, then the chance of each tier.
std::string 套餐文本(int v, const std::array<float, 品质数>& 概率);

// Why a recipe button cannot act: none when it can.
enum class 套餐受阻 {
  无,
  材料不足,      // fewer than 10 of the recipe's material
  筑阵材料不足,  // a locked recipe's upgrade lacks item 705
  未解锁,        // ten refinings of a locked recipe
};

struct 套餐按钮 {
  std::string 文本;  // "合成" when unlocked, "升级" when locked
  bool 合成可用 = false;
  bool 十次可用 = false;
  套餐受阻 合成受阻 = 套餐受阻::无;
  套餐受阻 十次受阻 = 套餐受阻::无;
  std::string 材料;  // the name of the item the blocked button lacks
  int 需要 = 0;      // and how many it takes
};
// Unlocked: refining once needs more than 9 of the material; locked: the button upgrades the
// kitchen and needs the record's undiscounted 升级 of item 705. Ten refinings need it unlocked.
套餐按钮 套餐按钮状态(const 玩家& wj, int v, const 工作台等级& 台);

// One refining of recipe v: without 10 of the material the toast "{material}不足" and nothing;
// otherwise spends the recipe's time, takes 10 of the material, draws the tier and puts one of
// its item into the backpack. Returns the item's index.
std::optional<int> 烹饪一次(玩家& wj, int v, const 增益& 厨艺, const 增益& 厨房);
}  // namespace 厨房
