/*
 * Draws the game's whole set of generated pictures and saves each one under a root folder.
 * WritePictures ranks the items by value, turns each into a 128-pixel icon, then writes cards, map
 * states, spirit stones, grid cells, markers and interface parts. The drawing helpers either paint
 * onto a Picture they are handed or return a new one, always back to front, because later shapes
 * cover earlier ones. Glyphs come from the SymbolFont that is passed down. PathOf names the files,
 * and a running count of the saves is handed back to the caller.
 */
#include "tools/art/pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "tools/art/palette.h"

namespace art {
namespace {

using namespace palette;
namespace fs = std::filesystem;

// A fixed generator, so that scattered details come out the same on every build.
class Dice {
 public:
  // The multiplication wraps modulo 2^32 and spreads small neighbouring seeds apart. Adding 1
  // turns seed 0 into state 1; a xorshift generator whose state is 0 would return 0 for ever.
  explicit Dice(uint32_t seed) : state_(seed * 2654435761u + 1) {}
  float Next() {
    state_ ^= state_ << 13, state_ ^= state_ >> 17, state_ ^= state_ << 5;
    // Keeps the low 24 bits, which a float holds exactly, so the result is at least 0 and always
    // below 1.
    return (state_ & 0xffffff) / float(0x1000000);
  }

 private:
  uint32_t state_;
};

// Relative is taken as UTF-8, so Chinese names reach the file system intact. The extension is
// appended to the text rather than replacing anything: "图片/12" becomes "图片/12.qoi" below root.
fs::path PathOf(const fs::path& root, const std::string& relative) {
  return root / fs::path(std::u8string(relative.begin(), relative.end())).concat(".qoi");
}

// Emoji for item names: the first keyword found in the name decides.
const std::vector<std::pair<const char*, const char*>>& NameSymbols() {
  // The order of this table decides the outcome, because ItemSymbol stops at the first keyword
  // that occurs anywhere in the name. "灵石" has to come before "石", and "玉液" before both "玉" and
  // "液", or the short entry would win. Put a new compound word above the single characters it
  // contains.
  static const std::vector<std::pair<const char*, const char*>> symbols = {
      // longer words first: they are more specific than their characters
      {"玉髓汤", "🍲"},    {"玉液", "🍶"},     {"玉露", "💧"},       {"灵石", "💎"},
      {"妖丹", "🔮"},      {"内丹", "🔮"},     {"灵气", "✨"},       {"零件", "⚙️"},
      {"养料", "🔥"},      {"筑阵", "🔯"},     {"材料", "🧺"},    {"心法", "📖"},
      {"功法", "📖"},      {"感悟", "💭"},     {"手札", "📓"},       {"玉简", "📜"},
      {"道果", "🍑"},      {"金莲", "🪷"},  {"麒麟", "🦄"},    {"飞舟", "⛵"},
      {"神行舟", "⛵"},    {"灵龟", "🐢"},     {"飞剑", "🗡️"}, {"飞刀", "🔪"},
      {"陨铁", "☄️"}, {"神土", "🟫"},  {"霓裳", "👘"},       {"法印", "🔯"},
      {"丹", "💊"},        {"药", "🧪"},    {"散", "🧂"},      {"膏", "🫙"},
      {"草", "🌿"},        {"符", "🧧"},    {"卷", "📜"},         {"图", "🗺️"},
      {"剑", "🗡️"},  {"刀", "🔪"},       {"枪", "🔱"},         {"戟", "🔱"},
      {"弓", "🏹"},     {"弩", "🏹"},    {"箭", "🏹"},      {"针", "🪡"},
      {"梭", "🪡"},     {"雷", "⚡"},       {"斧", "🪓"},      {"锤", "🔨"},
      {"甲", "🥋"},     {"袍", "👘"},       {"衣", "🥋"},      {"盾", "🛡️"},
      {"玉", "🍵"},        {"晶", "💠"},       {"珠", "🔮"},         {"酒", "🍶"},
      {"茶", "🍵"},        {"蜜", "🍯"},       {"乳", "🥛"},      {"露", "💧"},
      {"液", "💧"},        {"水", "💧"},       {"米", "🍚"},         {"饭", "🍚"},
      {"膳", "🍱"},        {"汤", "🍲"},       {"羹", "🍲"},         {"肉", "🍖"},
      {"蛋", "🥚"},     {"饼", "🥮"},    {"粮", "🌾"},         {"桃", "🍑"},
      {"枣", "🌰"},        {"果", "🍎"},       {"菇", "🍄"},         {"参", "🥕"},
      {"莲", "🪷"},     {"花", "🌸"},       {"木", "🪵"},      {"砂", "✨"},
      {"石", "🪨"},     {"铁", "⛓️"},  {"丝", "🧶"},      {"布", "🧵"},
      {"骨", "🦴"},     {"皮", "🟫"},    {"鳞", "🐉"},         {"羽", "🪶"},
      {"精", "🔥"},        {"魂", "👻"},       {"贡", "🍱"},         {"驹", "🐎"},
      {"牛", "🐂"},        {"鹤", "🕊️"}, {"鹿", "🦌"},      {"舟", "⛵"},
      {"狮", "🦁"},     {"龟", "🐢"},       {"雕", "🦅"},      {"蛟", "🐉"},
      {"龙", "🐉"},        {"辇", "☁️"},  {"云", "☁️"},
  };
  return symbols;
}

// Spreads the items of a category over its pool by index, so the same item always gets the same
// symbol. Index 310 in 武器 gives 310 % 7 = 2, the bow. Adding or removing a pool entry changes the
// divisor and so reshuffles the symbols of that category.
const char* CategorySymbol(const std::string& category, int index) {
  static const std::vector<std::pair<std::string, std::vector<const char*>>> pools = {
      {"消耗品", {"🍚", "🍑", "🍖", "🍵", "🥟", "🍶", "🍙", "🥮", "🍇", "🌰"}},
      {"医疗", {"💊", "🌿", "🧪", "🩹", "🍄", "🌱"}},
      {"稀有品", {"📜", "💎", "🔮", "📿", "🏺", "🪙", "📖", "🧿"}},
      {"武器", {"🗡️", "⚔️", "🏹", "🔱", "🪓", "🔨", "🪄"}},
      {"防具", {"🛡️", "🥋", "👘", "⛑️", "🥾", "🧤"}},
      {"材料", {"🪵", "🪨", "⛓️", "🧶", "🌾", "🦴", "🪶", "⚙️"}},
      {"载具", {"🐉", "🦅", "🐎", "⛵", "☁️", "🕊️"}},
  };
  for (const auto& [name, pool] : pools) {
    if (name == category) return pool[size_t(index) % pool.size()];
  }
  // A category without a pool still gets a picture.
  return "📦";
}

// Fixed indices with a meaning of their own get a symbol that says so.
const char* FixedSymbol(int index) {
  switch (index) {
    case 0:
      return "💧";  // rain water
    case 3:
      return "🪨";  // the lowest kitchen tier
    case 15:
      return "💠";
    case 16:
      return "💎";
    case 17:
      return "🔮";
    case 18:
      return "🌟";
    case 30:
      return "🍶";  // brewing output
    case 301:
      return "🗡️";  // default weapon
    case 501:
      return "🥋";  // default armour
    case 602:
      return "🌾";  // planting output
    case 701:
      return "👻";  // repair part
    case 702:
      return "⚒️";
    case 703:
      return "🛡️";
    case 704:
      return "🔥";  // fuel
    case 705:
      return "🔯";  // upgrade material
    case 706:
      return "🌿";
    case 820:
      return "🐉";  // vehicle of a gift code
    // Null tells ItemSymbol that the index has no meaning of its own, so it goes on to the
    // category pool.
    default:
      return nullptr;
  }
}

// Tries the name, then the fixed index, then the category. An item with an empty name matches no
// keyword and falls through to the index.
std::string ItemSymbol(const ItemEntry& item) {
  for (const auto& [keyword, symbol] : NameSymbols()) {
    if (item.name.find(keyword) != std::string::npos) return symbol;
  }
  if (const char* fixed = FixedSymbol(item.index)) return fixed;
  return CategorySymbol(item.category, item.index);
}

// Rarity by value within the category, 0 (common) to 4, in five equal shares of the items.
std::map<int, int> Rarities(const std::vector<ItemEntry>& items) {
  std::map<std::string, std::vector<const ItemEntry*>> by_category;
  // The groups hold pointers into items, which stay valid because the vector is not changed while
  // this function runs.
  for (const auto& item : items) by_category[item.category].push_back(&item);
  std::map<int, int> rarity;
  for (auto& [category, members] : by_category) {
    // A stable sort keeps items of equal value in list order, so their ranks do not change from
    // run to run.
    std::stable_sort(members.begin(), members.end(),
                     [](const ItemEntry* a, const ItemEntry* b) { return a->value < b->value; });
    for (size_t rank = 0; rank < members.size(); ++rank) {
      // With ten members, ranks 0 and 1 give 0, ranks 2 and 3 give 1, and so on up to 4. Small
      // groups skip steps: three members give 0, 1 and 3, and a single one gives 0. Items without
      // a positive value stay common whatever their rank, though they still take up places in the
      // ranking.
      rarity[members[rank]->index] = members[rank]->value > 0 ? int(rank * 5 / members.size()) : 0;
    }
  }
  return rarity;
}

// Frames by rarity: the familiar grey, green, blue, purple and orange.
Rgba RarityColour(int rarity) {
  static const std::array<uint32_t, 5> colours = {0xc8c0b0, 0x5fd068, 0x4fa6e8, 0xb070f0, 0xf0a030};
  return Hex(colours[size_t(std::clamp(rarity, 0, 4))]);
}

// Declared early because ItemIcon draws a stone before the definition appears. The default scale
// stands here only, as C++ does not allow it to be repeated at the definition.
Picture SpiritStone(int tier, float scale = 1);

// The colour an item's name speaks of (赤 red, 紫 purple, 寒 icy ...); fallback when none.
Rgba NamedColour(const std::string& name, Rgba fallback) {
  // materials first (玄铁 is dark iron before 玄 alone), then the colour words
  static const std::vector<std::pair<const char*, uint32_t>> colours = {
      {"桃木", 0xb07a4a}, {"灵木", 0x9a7a4a}, {"玄铁", 0x4a4e5e}, {"寒铁", 0x9ac0d8},
      {"精钢", 0xd0d8e0}, {"青钢", 0x8ac0c0}, {"赤铜", 0xd07a3a}, {"镶铜", 0xb07a4a},
      {"兽皮", 0x8a5a3a}, {"藤", 0x9a8a4a},   {"粗布", 0xb8a888}, {"麻布", 0xc8b890},
      {"青布", 0x4a8a8a}, {"云纹", 0x5a7ab8}, {"蚕", 0xeee8f4},   {"流光", 0x9ad0f0},
      {"星", 0x2a3a8a},   {"龙", 0x3aa070},   {"凤", 0xf07a4a},   {"玄武", 0x3a6a5a},
      {"金乌", 0xf0b030}, {"混元", 0x8a7ab8}, {"轩辕", 0xf0c040}, {"诛仙", 0xe05060},
      {"青冥", 0x5a70d0}, {"流云", 0xc8d8f0}, {"雷纹", 0x7a9af8}, {"破军", 0xa04040},
      {"斩妖", 0xd0d8e0}, {"龙吟", 0x60c0a0}, {"铁", 0x9aa0a8},   {"赤", 0xe04a30},
      {"火", 0xf06a20},   {"紫", 0xa05ae0},   {"金", 0xf0c040},   {"玉", 0x7ad8b0},
      {"青", 0x40b0a0},   {"碧", 0x3ac08a},   {"冰", 0x9ad8f8},   {"寒", 0x8ac8f0},
      {"雪", 0xe8f4ff},   {"雷", 0x7a9af8},   {"黄", 0xe8c850},   {"血", 0xc02a3a},
      {"还魂", 0xe8e0ff}, {"仙", 0xf8e8a0},   {"回春", 0x6ad070}, {"回灵", 0x5ab0f0},
      {"培元", 0xe0a050}, {"生肌", 0xf08a8a},
  };
  // As with the symbols, the order of the table counts and not the order of words in the name:
  // "雷火" takes the colour of 火, which is listed before 雷.
  for (const auto& [keyword, colour] : colours) {
    if (name.find(keyword) != std::string::npos) return Hex(colour);
  }
  return fallback;
}

// Pills: pellets with a highlight heaped on a small dish; more pellets and shine the rarer.
void DrawPills(Picture& icon, Rgba colour, int rarity) {
  icon.FillCircle(64, 98, 30, Picture::Flat(Hex(0x000000, 0.25f)));
  icon.FillPolygon({{22, 90}, {106, 90}, {94, 106}, {34, 106}}, Hex(0x8a6a3a));
  icon.FillRoundedBox({20, 84, 88, 10}, 5, Picture::Vertical(Hex(0xe8cc8a), Hex(0xa07a3a)));
  const std::array<SDL_FPoint, 4> spots = {{{64, 58}, {44, 72}, {84, 72}, {64, 76}}};
  // Rarity 0 shows one pellet and rarity 3 or 4 shows four, which is as many as there are spots.
  const int pellets = 1 + std::min(3, rarity);
  // Runs backwards so that spot 0, the large pellet, is painted last and lies in front of the
  // heap.
  for (int i = pellets - 1; i >= 0; --i) {
    const auto [x, y] = spots[size_t(i)];
    const float r = i == 0 ? 20.f : 15.f;
    icon.FillCircle(x, y, r, Picture::Radial(Lighter(colour, 0.45f), Darker(colour, 0.45f)));
    // The highlight sits up and to the left in proportion to r, so both pellet sizes look lit from
    // the same side.
    icon.FillCircle(x - r * 0.35f, y - r * 0.4f, r * 0.28f, Picture::Flat(Hex(0xffffff, 0.75f)));
  }
  if (rarity >= 3) icon.Glow(64, 58, 40, Lighter(colour, 0.5f), 0.5f);
}

// A talisman: a strip of yellow paper with a red seal word and a cord.
void DrawTalisman(Picture& icon, const std::string& name, SymbolFont& font) {
  // 雷 is looked for first, so a name with both words gets 雷; a name with neither gets 敕.
  const char* word = name.find("雷") != std::string::npos   ? "雷"
                     : name.find("火") != std::string::npos ? "火"
                                                            : "敕";
  // A dark copy moved 4 pixels right and down serves as the shadow and must be painted before the
  // paper.
  icon.FillRoundedBox({40, 16, 52, 100}, 4, Picture::Flat(Hex(0x000000, 0.3f)));
  icon.FillRoundedBox({36, 12, 52, 100}, 4, Picture::Vertical(Hex(0xf4e08a), Hex(0xd8b850)));
  icon.StrokeRoundedBox({40, 16, 44, 92}, 3, 2, Hex(0xb8302a));
  font.Text(icon, word, {44, 22, 36, 40}, Hex(0xc0201a));
  icon.Line(48, 70, 76, 70, 3, Hex(0xc0201a));
  icon.Line(52, 80, 72, 96, 3, Hex(0xc0201a));
  icon.Line(72, 80, 52, 96, 3, Hex(0xc0201a));
  icon.Line(62, 6, 62, 14, 3, Hex(0xc0201a));
}

// A beast core: a glowing orb with a swirl, and its rank in a gold seal.
void DrawCore(Picture& icon, int rank, SymbolFont& font) {
  static const std::array<uint32_t, 10> colours = {0x9ad070, 0x70c0a0, 0x60a8e0, 0x7a80f0,
                                                   0xa070f0, 0xd070d0, 0xf07090, 0xf09050,
                                                   0xf0c040, 0xff4030};
  // Rank counts from 1, hence the - 1 after clamping. The same index picks the numeral below, so
  // colour and seal agree; rank 10 shows 王 instead of a number.
  const Rgba c = Hex(colours[size_t(std::clamp(rank, 1, 10) - 1)]);
  icon.Glow(64, 62, 52, c, 0.6f);
  icon.FillCircle(64, 62, 34, Picture::Radial(Lighter(c, 0.6f), Darker(c, 0.5f)));
  for (int i = 0; i < 3; ++i) {  // the swirl inside
    // 2.094 is about a third of a full turn in radians. Each stroke starts 8 pixels from the
    // middle and ends 24 out, turned a further 1.2 radians, which gives the swirl its slant.
    const float a = i * 2.094f;
    icon.Line(64 + 8 * std::cos(a), 62 + 8 * std::sin(a), 64 + 24 * std::cos(a + 1.2f),
              62 + 24 * std::sin(a + 1.2f), 3, Hex(0xffffff, 0.5f));
  }
  icon.FillCircle(52, 48, 7, Picture::Flat(Hex(0xffffff, 0.7f)));
  static const std::array<const char*, 10> ranks = {"一", "二", "三", "四", "五",
                                                    "六", "七", "八", "九", "王"};
  // The seal is painted over the lower right of the orb, with its numeral on top, so it has to
  // follow the orb and its highlight.
  icon.FillCircle(96, 96, 18, Picture::Radial(kPaleGold, Hex(0xb8902a)));
  icon.StrokeCircle(96, 96, 18, 2, Hex(0x5a4010));
  font.Text(icon, ranks[size_t(std::clamp(rank, 1, 10) - 1)], {84, 84, 24, 24}, Hex(0x3a2808));
}

// Spirit energy: a bright swirl of mist, denser and brighter the purer.
void DrawQi(Picture& icon, int purity) {
  static const std::array<uint32_t, 4> colours = {0xa0a8b0, 0x80d0f0, 0x80f0c0, 0xf8e080};
  const Rgba c = Hex(colours[size_t(std::clamp(purity, 0, 3))]);
  // Purity is clamped for the colour but not here; callers pass 0 to 3, which gives a strength
  // from 0.35 to 0.71.
  icon.Glow(64, 64, 56, c, 0.35f + 0.12f * purity);
  for (int arm = 0; arm < 3; ++arm) {
    for (int k = 0; k < 14; ++k) {
      // Dividing by 13 makes t run from 0 to exactly 1 over the 14 dots. Along an arm the radius
      // grows from 8 to 46 while the angle turns by 4.2 radians, and the dots shrink from 7 to 3
      // and fade from near white to c.
      const float t = k / 13.f, a = arm * 2.094f + t * 4.2f, r = 8 + 38 * t;
      icon.FillCircle(64 + r * std::cos(a), 64 + r * std::sin(a), 7 - 4 * t,
                      Picture::Flat(Mix(Hex(0xffffff, 0.9f), c, t)));
    }
  }
}

// A frame along a diagonal, for long things: t runs from the lower left towards the upper right,
// s across it.
struct Diagonal {
  // The point where t and s are both 0, in canvas pixels; the shapes below measure from it.
  float x0, y0;
  // k is the sine and cosine of 45 degrees, so t and s remain true pixel lengths. Positive s moves
  // right and down. From (22, 106), t 128 lands near (112.5, 15.5), which is how a sword's tip
  // stays inside the 128-pixel icon.
  SDL_FPoint At(float t, float s) const {
    constexpr float k = 0.70710678f;
    return {x0 + (t + s) * k, y0 - (t - s) * k};
  }
  // Here x stands for t and y for s, so an outline can be written as if the weapon lay flat.
  std::vector<SDL_FPoint> Shape(std::initializer_list<SDL_FPoint> ts) const {
    std::vector<SDL_FPoint> points;
    for (const auto& p : ts) points.push_back(At(p.x, p.y));
    return points;
  }
};

// The hilt shared by swords and sabres: a wrapped grip, a pommel and a red tassel.
void DrawHilt(Picture& icon, const Diagonal& d, Rgba guard, bool round_guard) {
  // The hilt covers about t 2 to 33 while blades start at t 32, so it must be drawn after the
  // blade for the guard to hide the joint. Moving the blade's start means moving the guard too.
  const auto tassel = d.At(2, 0);
  icon.Line(tassel.x, tassel.y, tassel.x - 6, tassel.y + 18, 3, Hex(0xc0302a));
  icon.Line(tassel.x, tassel.y, tassel.x + 2, tassel.y + 20, 3, Hex(0xe04a3a));
  icon.FillPolygon(d.Shape({{4, -4}, {28, -4}, {28, 4}, {4, 4}}), Hex(0x3a2418));
  // Four wraps, at t 8, 13, 18 and 23, each slanting 3 pixels along the grip.
  for (float t = 8; t < 28; t += 5) {
    const auto a = d.At(t, -4), b = d.At(t + 3, 4);
    icon.Line(a.x, a.y, b.x, b.y, 1.5f, Hex(0x8a5a3a));
  }
  const auto pommel = d.At(3, 0);
  icon.FillCircle(pommel.x, pommel.y, 5, Picture::Radial(kPaleGold, Hex(0x8a6a2a)));
  if (round_guard) {
    const auto c = d.At(30, 0);
    icon.FillCircle(c.x, c.y, 11, Picture::Radial(Lighter(guard, 0.3f), Darker(guard, 0.3f)));
  } else {
    icon.FillPolygon(d.Shape({{27, -15}, {33, -11}, {33, 11}, {27, 15}}), guard);
  }
}

// A straight double-edged sword (剑), the blade in the colour its name speaks of.
void DrawSword(Picture& icon, Rgba blade, int rarity, bool heavy) {
  const Diagonal d{22, 106};
  // Half the blade's width, since the outline runs from -w to w.
  const float w = heavy ? 9 : 6;
  if (rarity >= 2) {
    // Four overlapping glows follow the blade, since a single round one would not fit its length.
    // They go first so that the steel covers their centres.
    for (float t = 50; t <= 110; t += 20) {
      const auto c = d.At(t, 0);
      icon.Glow(c.x, c.y, 22, Lighter(blade, 0.3f), 0.25f + 0.08f * rarity);
    }
  }
  icon.FillPolygon(d.Shape({{32, -w}, {112, -w}, {128, 0}, {112, w}, {32, w}}),
                   Lighter(blade, 0.15f));
  // The half with positive s is painted again in a darker tone, which makes the flat polygon look
  // like two ground faces meeting at a ridge.
  icon.FillPolygon(d.Shape({{32, 0}, {112, 0}, {128, 0}, {112, w}, {32, w}}), Darker(blade, 0.2f));
  const auto a = d.At(34, 0), b = d.At(118, 0);
  icon.Line(a.x, a.y, b.x, b.y, 1.5f, Lighter(blade, 0.6f));
  DrawHilt(icon, d, kGold, false);
}

// A single-edged sabre (刀): a straight back and an edge that sweeps up to the point.
void DrawSabre(Picture& icon, Rgba blade, int rarity) {
  const Diagonal d{22, 106};
  if (rarity >= 2) {
    const auto c = d.At(80, 0);
    icon.Glow(c.x, c.y, 44, Lighter(blade, 0.3f), 0.3f + 0.08f * rarity);
  }
  // The back is the straight side at s -5, while the edge bulges to 12 and narrows towards the
  // point. The second polygon darkens only the strip next to the edge.
  icon.FillPolygon(
      d.Shape({{32, -5}, {120, -5}, {126, -3}, {118, 3}, {100, 9}, {70, 12}, {32, 12}}),
      Lighter(blade, 0.1f));
  icon.FillPolygon(d.Shape({{32, 5}, {100, 5}, {100, 9}, {70, 12}, {32, 12}}),
                   Darker(blade, 0.25f));
  const auto a = d.At(34, -3), b = d.At(118, -3);
  icon.Line(a.x, a.y, b.x, b.y, 1.5f, Lighter(blade, 0.6f));
  DrawHilt(icon, d, Hex(0xb8902a), true);
}

// A spear (枪): a long shaft, a red horsehair tassel and a leaf-shaped head.
void DrawSpear(Picture& icon, Rgba head, int rarity) {
  const Diagonal d{14, 114};
  icon.FillPolygon(d.Shape({{0, -3}, {100, -3}, {100, 3}, {0, 3}}), Hex(0x7a4a2a));
  if (rarity >= 2) {
    const auto c = d.At(118, 0);
    icon.Glow(c.x, c.y, 26, Lighter(head, 0.3f), 0.4f);
  }
  // Seven strands leave one knot at t 100 and spread to 12 pixels on either side at t 82. Odd
  // strands are darker; for negative odd i the remainder is -1, which still counts as true.
  for (int i = -3; i <= 3; ++i) {
    const auto a = d.At(100, 0), b = d.At(82, i * 4.f);
    icon.Line(a.x, a.y, b.x, b.y, 3, i % 2 ? Hex(0xc0302a) : Hex(0xe04a3a));
  }
  // The gold collar goes over the knot, and the head then starts at its upper end, so neither
  // joint shows.
  icon.FillPolygon(d.Shape({{98, -5}, {104, -5}, {104, 5}, {98, 5}}), kGold);
  icon.FillPolygon(d.Shape({{104, 0}, {114, -8}, {138, 0}, {114, 8}}), Lighter(head, 0.15f));
  icon.FillPolygon(d.Shape({{104, 0}, {138, 0}, {114, 8}}), Darker(head, 0.2f));
}

// Armour (甲): a cuirass of lamellae with shoulder guards and a belt; scales for 鳞.
void DrawArmour(Picture& icon, Rgba colour, int rarity, bool scales) {
  if (rarity >= 3) icon.Glow(64, 64, 56, Lighter(colour, 0.4f), 0.4f);
  const Rgba dark = Darker(colour, 0.45f), light = Lighter(colour, 0.3f);
  icon.FillPolygon({{26, 36}, {46, 24}, {82, 24}, {102, 36}, {96, 52}, {32, 52}},
                   dark);  // shoulders
  icon.FillPolygon({{36, 34}, {92, 34}, {88, 108}, {40, 108}}, colour);
  icon.FillPolygon({{52, 24}, {64, 40}, {76, 24}}, Hex(0x1a1410));  // neck opening
  // Six rows of six plates. Scales shift by half a plate in every other row, so that they overlap
  // like roof tiles: y 46 gives 4 % 2 = 0 and no shift, y 56 gives 5 % 2 = 1 and 4 pixels.
  for (float y = 46; y < 104; y += 10) {                            // rows of plates
    for (float x = 40; x < 88; x += 8) {
      if (scales)
        icon.FillCircle(x + 4 + (int(y) / 10 % 2) * 4, y + 2, 4.5f,
                        Picture::Radial(light, Darker(colour, 0.2f)));
      else
        icon.StrokeRoundedBox({x, y, 8, 10}, 2, 1.2f, dark);
    }
  }
  // The belt and the final outline come after the plates, because they cover parts of the rows and
  // their ragged outer ends.
  icon.FillRoundedBox({36, 76, 56, 8}, 3, Picture::Vertical(kPaleGold, Hex(0x8a6a2a)));  // belt
  icon.FillCircle(64, 80, 5, Picture::Radial(Hex(0xf07050), kCinnabar));
  icon.StrokeRoundedBox({36, 34, 56, 74}, 4, 2, Darker(colour, 0.6f));
}

// A robe (袍, 衣, 裳): wide sleeves, a crossed collar and a sash.
void DrawRobe(Picture& icon, Rgba colour, int rarity, bool stars) {
  if (rarity >= 3) icon.Glow(64, 64, 56, Lighter(colour, 0.4f), 0.4f);
  const Rgba dark = Darker(colour, 0.35f);
  // One concave outline holds both sleeves and the skirt, so the fill has no seams; the notches at
  // (88, 56) and (40, 56) are the armpits.
  icon.FillPolygon({{14, 48},
                    {44, 26},
                    {84, 26},
                    {114, 48},
                    {104, 68},
                    {88, 56},
                    {92, 112},
                    {36, 112},
                    {40, 56},
                    {24, 68}},
                   colour);
  icon.FillPolygon({{14, 48}, {24, 68}, {34, 62}, {26, 46}}, dark);  // cuffs
  icon.FillPolygon({{114, 48}, {104, 68}, {94, 62}, {102, 46}}, dark);
  icon.Line(50, 26, 74, 72, 5, Lighter(colour, 0.5f));  // crossed collar
  icon.Line(78, 26, 60, 60, 5, Lighter(colour, 0.5f));
  // The sash is painted over the lower ends of the collar strokes and hides where they stop.
  icon.FillRoundedBox({38, 70, 52, 9}, 3, Picture::Flat(dark));  // sash
  icon.Line(70, 79, 74, 98, 3, dark);
  if (stars) {
    for (const auto& [x, y] :
         std::array<SDL_FPoint, 5>{{{50, 92}, {76, 88}, {62, 104}, {48, 40}, {84, 44}}})
      icon.FillCircle(x, y, 2.2f, Picture::Flat(Hex(0xf8f0c0)));
  }
  icon.Line(36, 112, 92, 112, 2, dark);
}

// Jade (玉): a bi disc with a hole and a soft shine; a fragment is cracked.
void DrawJade(Picture& icon, Rgba colour, bool broken) {
  icon.Glow(64, 64, 52, Lighter(colour, 0.3f), 0.35f);
  icon.FillCircle(64, 64, 38, Picture::Radial(Lighter(colour, 0.5f), Darker(colour, 0.3f)));
  // The hole is a dark disc and not real transparency, so the icon's ground does not show through
  // it.
  icon.FillCircle(64, 64, 13, Picture::Flat(Darker(colour, 0.7f)));
  icon.StrokeCircle(64, 64, 27, 1.5f, Lighter(colour, 0.6f));
  icon.FillCircle(50, 46, 6, Picture::Flat(Hex(0xffffff, 0.5f)));
  if (broken) {
    // Two separate cracks, one from the upper rim and one towards the lower rim, leave the hole
    // untouched.
    icon.Line(80, 30, 72, 54, 3, Darker(colour, 0.6f));
    icon.Line(72, 74, 88, 100, 3, Darker(colour, 0.6f));
  }
}

// A seal (印) or an array plate (阵): a carved word on a stone or a ring of trigrams.
void DrawSeal(Picture& icon, const char* word, bool array, SymbolFont& font) {
  if (array) {
    icon.Glow(64, 64, 56, kJade, 0.4f);
    icon.FillCircle(64, 64, 44, Picture::Radial(Hex(0x2b3752), kInk));
    icon.StrokeCircle(64, 64, 44, 3, kGold);
    icon.StrokeCircle(64, 64, 24, 2, kJade);
    for (int i = 0; i < 8; ++i) {  // the eight trigrams
      const float a = i * 0.7853982f, c = std::cos(a), sn = std::sin(a);
      for (int bar = 0; bar < 3; ++bar) {
        // Radii 30, 34 and 38 keep the bars between the inner ring at 24 and the outer one at 44.
        const float r = 30 + bar * 4.f;
        icon.Line(64 + r * c - 5 * sn, 64 + r * sn + 5 * c, 64 + r * c + 5 * sn,
                  64 + r * sn - 5 * c, 2, kPaleGold);
      }
    }
    font.Text(icon, word, {50, 48, 28, 32}, kPaleGold);
  } else {
    icon.FillRoundedBox({30, 22, 68, 30}, 8, Picture::Vertical(Hex(0x8ad0b0), Hex(0x3a8a6a)));
    icon.FillRoundedBox({24, 50, 80, 56}, 6, Picture::Vertical(Hex(0xd85a40), Hex(0x8a2a1a)));
    icon.StrokeRoundedBox({30, 56, 68, 44}, 4, 2.5f, Hex(0xf8e0c0));
    font.Text(icon, word, {40, 58, 48, 40}, Hex(0xf8e0c0));
  }
}

// Powder (散): a folded paper packet with a heap of powder.
void DrawPowder(Picture& icon, Rgba colour) {
  icon.FillPolygon({{64, 30}, {112, 70}, {64, 110}, {16, 70}}, Hex(0xe8dcc0));
  icon.FillPolygon({{16, 70}, {64, 110}, {112, 70}, {64, 92}}, Hex(0xc8b894));
  // A whole disc is painted, then the next rectangle in the paper's colour hides everything below
  // y 72, which leaves a heap.
  icon.FillCircle(64, 72, 22, Picture::Radial(Lighter(colour, 0.5f), colour));
  icon.FillRoundedBox({38, 72, 52, 22}, 0, Picture::Flat(Hex(0xe8dcc0)));
  // Repeats the fold painted above, because the rectangle has just covered part of it.
  icon.FillPolygon({{16, 70}, {64, 110}, {112, 70}, {64, 92}}, Hex(0xc8b894));
}

// Paints the plate, gloss and frames, then picks one motif. The first matching branch wins, so the
// order of the tests is part of the logic: 妖丹 and 内丹 must be tested before the bare 丹, which they
// contain. Items with an empty name can match only by index or category.
Picture ItemIcon(const ItemEntry& item, int rarity, SymbolFont& font) {
  Picture icon(128, 128);
  const Rgba accent = Category(item.category);
  if (rarity >= 3) icon.Glow(64, 64, 64, RarityColour(rarity), 0.5f);
  icon.FillRoundedBox({4, 4, 120, 120}, 24,
                      Picture::Radial(Lighter(accent, 0.3f), Darker(accent, 0.5f)));
  // Both ends are white and only the alpha falls, from 0.18 to 0, so the gloss fades out without a
  // lower edge.
  icon.FillRoundedBox({8, 8, 112, 52}, 20,
                      Picture::Vertical(Hex(0xffffff, 0.18f), Hex(0xffffff, 0)));
  icon.StrokeRoundedBox({4, 4, 120, 120}, 24, 3.5f, RarityColour(rarity));
  icon.StrokeRoundedBox({9, 9, 110, 110}, 19, 1.2f, Hex(0xf4dd9a, 0.5f));
  const std::string& name = item.name;
  // A plain byte search, false for every word when the name is empty.
  auto has = [&](const char* word) { return name.find(word) != std::string::npos; };
  if (has("灵石") ||
      (name.empty() && (item.index == 3 || (item.index >= 15 && item.index <= 18)))) {
    // the kitchen tiers: 次品 3, then 下 中 上 极 15 to 18
    const int tier = item.index == 3 ? 0 : std::clamp(item.index - 14, 1, 4);
    // Index 3 gives tier 0 and 15 to 18 give 1 to 4; a named stone with another index is clamped
    // into 1 to 4. At scale 0.5 the stone is 110 pixels square, so an offset of 9 centres it in
    // 128.
    icon.Draw(SpiritStone(tier, 0.5f), 9, 9);
  } else if (has("妖丹") || has("内丹") ||
             (name.empty() && item.index >= 201 && item.index <= 210)) {
    // Indices 201 to 210 become ranks 1 to 10. A core recognised by its name alone gets rank 10.
    DrawCore(icon, item.index >= 201 && item.index <= 210 ? item.index - 200 : 10, font);
  } else if (has("丹")) {
    DrawPills(icon, NamedColour(name, Hex(0xe07a40)), rarity);
  } else if (has("散")) {
    DrawPowder(icon, NamedColour(name, Hex(0x8ad070)));
  } else if (has("法印")) {
    DrawSeal(icon, "印", false, font);
  } else if (has("筑阵") || (name.empty() && item.index == 705)) {
    DrawSeal(icon, "阵", true, font);
  } else if (name.ends_with("玉") || has("玉碎")) {
    // Cuts off the last character, three bytes in UTF-8, before looking up the colour. Otherwise
    // 寒玉 would match 玉, which stands before 寒 in the table, and lose its icy blue. Both tests in
    // the condition guarantee at least three bytes, so the subtraction cannot wrap. The fallback
    // equals the table's colour for 玉.
    DrawJade(icon, NamedColour(name.substr(0, name.size() - 3), Hex(0x7ad8b0)), has("碎"));
  } else if (item.category == "武器" && has("剑") && !has("飞剑")) {
    // Flying swords and flying sabres are excluded by these conditions and end at the emoji
    // branch.
    DrawSword(icon, NamedColour(name, Hex(0xc8d0d8)), rarity, has("重"));
  } else if (item.category == "武器" && has("刀") && !has("飞刀")) {
    DrawSabre(icon, NamedColour(name, Hex(0xc8d0d8)), rarity);
  } else if (item.category == "武器" && has("枪")) {
    DrawSpear(icon, NamedColour(name, Hex(0xc8d0d8)), rarity);
  } else if (item.category == "防具" && has("甲")) {
    DrawArmour(icon, NamedColour(name, Hex(0x8a929a)), rarity, has("鳞"));
  } else if (item.category == "防具" || (name.empty() && item.index == 501)) {
    // Takes whatever protective gear the earlier branches left over, as well as the unnamed item
    // 501.
    DrawRobe(icon, NamedColour(name, Hex(0xb8a888)), rarity, has("星"));
  } else if (name.empty() && item.index == 301) {
    DrawSword(icon, Hex(0xb07a4a), rarity, false);
  } else if (has("符")) {
    DrawTalisman(icon, name, font);
  } else if (has("灵气") || (name.empty() && item.index >= 601 && item.index <= 604)) {
    // Indices 601 to 604 become purity 0 to 3; anything known only by its name gets purity 1.
    DrawQi(icon, item.index >= 601 && item.index <= 604 ? item.index - 601 : 1);
  } else {
    // The last resort for everything without a drawn motif, so every item ends up with some
    // symbol.
    font.Emoji(icon, ItemSymbol(item), {20, 18, 88, 88});
  }
  return icon;
}

// A card face: night ground tinted by the card's accent, a double gold frame, a glow behind
// the symbols and a small ornament at the foot.
Picture CardFace(const std::vector<std::string>& symbols, Rgba accent, SymbolFont& font) {
  // Needs at least one symbol, because every size other than 1 takes the branch for a crowd, which
  // reads symbols[0] and symbols[1].
  Picture card(320, 440);
  card.FillRoundedBox({2, 2, 316, 436}, 26,
                      Picture::Vertical(Mix(kDusk, accent, 0.35f), Mix(kInk, accent, 0.12f)));
  card.Glow(160, 190, 170, Lighter(accent, 0.35f), 0.75f);
  card.StrokeRoundedBox({4, 4, 312, 432}, 24, 4, kGold);
  card.StrokeRoundedBox({14, 14, 292, 412}, 16, 1.5f, Hex(0xf4dd9a, 0.6f));
  for (float x : {40.f, 280.f}) {  // corner studs
    for (float y : {40.f, 400.f}) card.FillCircle(x, y, 5, Picture::Flat(kGold));
  }
  if (symbols.size() == 1) {
    font.Emoji(card, symbols[0], {55, 80, 210, 210});
  } else {  // a crowd: the first in front and larger
    font.Emoji(card, symbols[1], {30, 90, 140, 140}, 0.85f);
    // With two symbols the remainder is 0 and the first one appears again at the back; with three
    // it is 2. The back row is slightly transparent and drawn first, so the front figure overlaps
    // it.
    font.Emoji(card, symbols[2 % symbols.size()], {150, 90, 140, 140}, 0.85f);
    font.Emoji(card, symbols[0], {80, 150, 160, 160});
  }
  for (int i = -2; i <= 2; ++i) {  // the foot ornament: a row of diamonds
    // Five diamonds centred at x 92, 126, 160, 194 and 228, the middle one larger and paler.
    const float cx = 160 + i * 34.f, cy = 372, r = i == 0 ? 11.f : 7.f;
    card.FillPolygon({{cx, cy - r}, {cx + r, cy}, {cx, cy + r}, {cx - r, cy}},
                     i == 0 ? kPaleGold : kGold);
  }
  card.Line(60, 372, 270, 372, 1.5f, Hex(0xd9b45a, 0.6f));
  return card;
}

// Writes the 16 fixed cards and then one for each vehicle, adding every save to count.
void WriteCards(const fs::path& root, const std::vector<ItemEntry>& items, SymbolFont& font,
                int& count) {
  struct Card {
    const char* name;
    std::vector<std::string> symbols;
    Rgba accent;
  };
  const std::vector<Card> cards = {
      {"柜子", {"🏺"}, Hex(0x9a7b4f)},        {"室内丧尸", {"🐺"}, Hex(0x7a3a4a)},
      {"床", {"🛏️"}, Hex(0x4a6fa5)},       {"npc", {"🧙"}, Hex(0x5a8f6a)},
      {"种植", {"🌱"}, Hex(0x5f9e5a)},           {"厨房", {"🔥"}, Hex(0xc8553d)},
      {"武器台", {"⚒️"}, Hex(0xc07a36)},    {"防具台", {"🛡️"}, Hex(0x4a7fbf)},
      {"药品台", {"⚗️"}, Hex(0xb8525a)},    {"酿酒", {"🍶"}, Hex(0x8a63c4)},
      {"雨水收集", {"🌧️"}, Hex(0x3a8fb0)}, {"丢弃物品", {"🎒"}, Hex(0x8a7a5a)},
      {"据点", {"🏯"}, Hex(0x6a5a9a)},           {"尸潮", {"👹", "🐺", "🐍"}, Hex(0x8a2a3a)},
      {"boss", {"🐲"}, Hex(0xa02a2a)},           {"玩家", {"🧘"}, Hex(0xc8a040)},
  };
  // These names become file names, so whoever loads the cards has to use the same text.
  for (const auto& card : cards) {
    CardFace(card.symbols, card.accent, font)
        .Save(PathOf(root, std::string("图片/卡牌/") + card.name));
    ++count;
  }
  for (const auto& item : items) {  // vehicle cards show the vehicle
    if (item.category != "载具") continue;
    // The file is named by the item's index inside the card folder, so it does not collide with
    // the item's icon, which has the same number one folder higher.
    CardFace({ItemSymbol(item)}, Category(item.category), font)
        .Save(PathOf(root, "图片/卡牌/" + std::to_string(item.index)));
    ++count;
  }
}

// Eight regions along a winding road; the first `unlocked` are lit, the others locked.
Picture MapUnlock(int unlocked, SymbolFont& font) {
  static const std::array<SDL_FPoint, 8> nodes = {{{110, 400},
                                                   {250, 300},
                                                   {190, 160},
                                                   {360, 110},
                                                   {500, 220},
                                                   {640, 130},
                                                   {760, 260},
                                                   {700, 410}}};
  static const std::array<const char*, 8> numerals = {"一", "二", "三", "四",
                                                      "五", "六", "七", "八"};
  Picture map(880, 520);
  map.FillRoundedBox({2, 2, 876, 516}, 30, Picture::Vertical(Hex(0x2b3752), kInk));
  map.StrokeRoundedBox({4, 4, 872, 512}, 28, 4, kGold);
  // The nine pictures use seeds 7 to 15, which gives each its own scatter of clouds.
  Dice dice(unlocked + 7);
  for (int i = 0; i < 60; ++i) {  // faint clouds of ink
    map.Glow(40 + dice.Next() * 800, 40 + dice.Next() * 440, 30 + dice.Next() * 50, Hex(0x4a5a7a),
             0.25f);
  }
  for (size_t i = 0; i + 1 < nodes.size(); ++i) {
    // A stretch of road is lit only when both its ends are unlocked. With unlocked at 3, nodes 0
    // to 2 and the first two stretches are lit, and the third stays grey.
    const bool lit = int(i + 1) < unlocked;
    map.Line(nodes[i].x, nodes[i].y, nodes[i + 1].x, nodes[i + 1].y, lit ? 7 : 4,
             lit ? kGold : Hex(0x5a6680, 0.8f));
  }
  // The nodes come after the roads so that their discs cover the line ends.
  for (size_t i = 0; i < nodes.size(); ++i) {
    const auto [x, y] = nodes[i];
    if (int(i) < unlocked) {
      map.Glow(x, y, 80, kPaleGold, 0.6f);
      map.FillCircle(x, y, 40, Picture::Radial(kPaleGold, Hex(0xb8902a)));
      map.StrokeCircle(x, y, 40, 3, Hex(0x5a4010));
      font.Text(map, numerals[i], {x - 24, y - 26, 48, 52}, Hex(0x3a2808));
    } else {
      map.FillCircle(x, y, 36, Picture::Radial(Hex(0x4a5670), Hex(0x2a3246)));
      map.StrokeCircle(x, y, 36, 3, Hex(0x6a7690));
      font.Emoji(map, "🔒", {x - 22, y - 22, 44, 44}, 0.9f);
    }
  }
  return map;
}

// A faceted spirit stone with a glow; higher tiers shine more and carry more sparkles. Tier 0 is
// the flawed stone: dull, cracked and without light.
Picture SpiritStone(int tier, float scale) {
  static const std::array<uint32_t, 5> colours = {0x7a8a80, 0x63c98a, 0x4fa6e8, 0xa46be8, 0xf0c040};
  const Rgba c = Hex(colours[size_t(std::clamp(tier, 0, 4))]);
  const float k = scale;
  // All measures are given for a 220-pixel stone and multiplied by k, so the canvas and the
  // drawing shrink together.
  Picture stone(int(220 * k), int(220 * k));
  // The strength rises from 0.57 at tier 1 to 0.93 at tier 4.
  if (tier > 0) stone.Glow(110 * k, 115 * k, 105 * k, Lighter(c, 0.3f), 0.45f + 0.12f * tier);
  const float top = 50 * k, girdle = 92 * k, bottom = 182 * k, left = 38 * k, right = 182 * k;
  const float a = 70 * k, b = 150 * k, mid = 110 * k;
  // crown: three facets; pavilion: two facets meeting at the culet
  stone.FillPolygon({{a, top}, {b, top}, {right, girdle}, {left, girdle}}, Lighter(c, 0.25f));
  // This triangle and the next cover the two outer corners of the crown; what stays visible of the
  // first polygon is the middle facet.
  stone.FillPolygon({{a, top}, {mid, girdle}, {left, girdle}}, Lighter(c, 0.55f));
  stone.FillPolygon({{b, top}, {right, girdle}, {mid, girdle}}, c);
  stone.FillPolygon({{left, girdle}, {mid, girdle}, {mid, bottom}}, Darker(c, 0.1f));
  stone.FillPolygon({{mid, girdle}, {right, girdle}, {mid, bottom}}, Darker(c, 0.4f));
  stone.Line(left, girdle, right, girdle, 2 * k, Lighter(c, 0.7f));
  stone.Line(a, top, b, top, 2 * k, Lighter(c, 0.8f));
  if (tier == 0) {  // cracks
    stone.Line(80 * k, 60 * k, 100 * k, 110 * k, 3 * k, Darker(c, 0.6f));
    stone.Line(100 * k, 110 * k, 90 * k, 150 * k, 3 * k, Darker(c, 0.6f));
    stone.Line(140 * k, 100 * k, 120 * k, 140 * k, 2.5f * k, Darker(c, 0.6f));
  }
  // Positions are in unscaled units and get multiplied by k in the loop. There are four, so tier
  // must not exceed 4; only the colour lookup clamps it.
  const std::array<SDL_FPoint, 4> sparkles = {{{60, 45}, {170, 60}, {175, 165}, {45, 150}}};
  for (int i = 0; i < tier; ++i) {
    const float x = sparkles[size_t(i)].x * k, y = sparkles[size_t(i)].y * k, r = 14 * k, q = 4 * k;
    // The points alternate between tips 14 units out and notches 4 units out along the diagonals,
    // which draws a slim four-pointed star.
    stone.FillPolygon({{x, y - r},
                       {x + q, y - q},
                       {x + r, y},
                       {x + q, y + q},
                       {x, y + r},
                       {x - q, y + q},
                       {x - r, y},
                       {x - q, y - q}},
                      Hex(0xffffff, 0.9f));
  }
  return stone;
}

// Both states share the canvas size and the plate's box, so changing the selection does not make
// the cell jump.
Picture Cell(bool selected) {
  Picture cell(150, 150);
  if (selected) {
    // The glow goes down first, so mostly the part that spills past the plate is seen.
    cell.Glow(75, 75, 90, kPaleGold, 0.5f);
    cell.FillRoundedBox({6, 6, 138, 138}, 20, Picture::Vertical(Mix(kDusk, kGold, 0.2f), kNight));
    cell.StrokeRoundedBox({6, 6, 138, 138}, 20, 5, kGold);
    cell.StrokeRoundedBox({13, 13, 124, 124}, 14, 1.5f, kPaleGold);
  } else {
    cell.FillRoundedBox({6, 6, 138, 138}, 20, Picture::Vertical(kDusk, kNight));
    cell.StrokeRoundedBox({6, 6, 138, 138}, 20, 2.5f, Mix(kGold, kNight, 0.55f));
  }
  return cell;
}

// The canvas and centre are the same for both states; the selected marker has a larger disc, a
// glow and a red core.
Picture MapMarker(bool selected) {
  Picture marker(110, 110);
  if (selected) {
    marker.Glow(55, 55, 55, kPaleGold, 0.8f);
    marker.FillCircle(55, 55, 36, Picture::Radial(kPaleGold, Hex(0xb8902a)));
    marker.StrokeCircle(55, 55, 36, 4, Hex(0x5a4010));
    marker.FillCircle(55, 55, 13, Picture::Radial(Hex(0xf07050), kCinnabar));
  } else {
    marker.FillCircle(55, 55, 32, Picture::Radial(Hex(0x56627c), Hex(0x2a3246)));
    marker.StrokeCircle(55, 55, 32, 3, Hex(0x8a96b0));
    marker.FillCircle(55, 55, 9, Picture::Flat(Hex(0x8a96b0)));
  }
  return marker;
}

// The backdrop of every page: night sky, a moon and ink mountains.
Picture Backdrop() {
  Picture sky(1080, 2160);
  sky.FillRoundedBox({0, 0, 1080, 2160}, 0, Picture::Vertical(kInk, Hex(0x2c3a58)));
  Dice dice(11);
  for (int i = 0; i < 140; ++i) {
    // Stars stay above y 1300, in the sky's upper part. Separate declarations draw x, y and r from
    // the dice in a fixed order.
    const float x = dice.Next() * 1080, y = dice.Next() * 1300, r = 1 + dice.Next() * 2.2f;
    sky.FillCircle(x, y, r, Picture::Flat(Hex(0xf4eedc, 0.4f + 0.5f * dice.Next())));
  }
  sky.Glow(810, 360, 260, kPaleGold, 0.35f);
  sky.FillCircle(810, 360, 110, Picture::Radial(Hex(0xfdf6dc), Hex(0xe8d49a)));
  // From the farthest ridge to the nearest, each darker than the last; they are painted in this
  // order so that nearer mountains hide the farther ones.
  const std::array<Rgba, 3> layers = {Hex(0x34425f), Hex(0x263250), Hex(0x18203a)};
  for (int layer = 0; layer < 3; ++layer) {
    std::vector<SDL_FPoint> ridge;
    const float base = 1500 + layer * 200.f;
    // Steps of 12 land exactly on 1080, so the ridge reaches the right border without a gap.
    for (int x = 0; x <= 1080; x += 12) {
      const float fx = float(x);
      // Three waves of different lengths make the outline look irregular, and the layer number
      // shifts and stretches them so that the ridges do not run parallel. Their heights add up to
      // at most 245 pixels; since y grows downwards, h is subtracted from base.
      const float h = 140 * std::sin(fx / (170 + 40 * layer) + layer * 2.1f) +
                      70 * std::sin(fx / (61 + 13 * layer) + layer) +
                      35 * std::sin(fx / 23.f + layer * 5);
      ridge.push_back({fx, base - h});
    }
    // The two bottom corners close the ridge into a polygon that fills everything below it.
    ridge.push_back({1080, 2160});
    ridge.push_back({0, 2160});
    sky.FillPolygon(ridge, layers[size_t(layer)]);
  }
  return sky;
}

// Panel bodies are opaque: large translucent areas are what a software renderer blends slowest.
Picture Panel(int w, int h, float radius) {
  Picture panel(w, h);
  const float fw = float(w), fh = float(h);
  panel.FillRoundedBox({2, 2, fw - 4, fh - 4}, radius,
                       Picture::Vertical(Hex(0x33415f), Hex(0x1b2438)));
  panel.StrokeRoundedBox({3, 3, fw - 6, fh - 6}, radius, 4, kGold);
  // The inner frame lies 11 pixels further in, so its corners take a smaller radius to follow the
  // outer ones. The radius passed in must be greater than 10; the callers use 40 and 32.
  panel.StrokeRoundedBox({14, 14, fw - 28, fh - 28}, radius - 10, 1.5f, Hex(0xf4dd9a, 0.45f));
  return panel;
}

// The shadow sits 4 pixels below the face and has to be painted before it. The gloss covers only
// the upper part, and the edge goes last so that it stays crisp.
Picture Button(Rgba top, Rgba bottom, Rgba edge) {
  Picture button(320, 112);
  button.FillRoundedBox({3, 6, 314, 104}, 30, Picture::Flat(Hex(0x000000, 0.35f)));  // shadow
  button.FillRoundedBox({3, 2, 314, 100}, 30, Picture::Vertical(top, bottom));
  button.FillRoundedBox({14, 8, 292, 40}, 20,
                        Picture::Vertical(Hex(0xffffff, 0.35f), Hex(0xffffff, 0.02f)));
  button.StrokeRoundedBox({3, 2, 314, 100}, 30, 3, edge);
  return button;
}

// The canvas and body have the same measures as the track in WriteInterface, so a bar laid over
// the track fits it exactly. A radius of 19 is half the height of 38, which makes the ends round.
Picture Bar(Rgba light, Rgba dark) {
  Picture bar(600, 40);
  bar.FillRoundedBox({1, 1, 598, 38}, 19, Picture::Vertical(light, dark));
  bar.FillRoundedBox({8, 4, 584, 12}, 6, Picture::Flat(Hex(0xffffff, 0.25f)));
  return bar;
}

Picture CloseButton() {
  Picture close(96, 96);
  // The disc is centred 4 pixels higher than its shadow, and the cross is centred on the disc at
  // (48, 46).
  close.FillCircle(48, 50, 42, Picture::Flat(Hex(0x000000, 0.35f)));
  close.FillCircle(48, 46, 42, Picture::Radial(Hex(0xe07060), Hex(0x9a3020)));
  close.StrokeCircle(48, 46, 42, 3, kGold);
  close.Line(32, 30, 64, 62, 9, kParchment);
  close.Line(64, 30, 32, 62, 9, kParchment);
  return close;
}

Picture CheckBox(bool checked) {
  Picture box(72, 72);
  box.FillRoundedBox({4, 4, 64, 64}, 14, Picture::Vertical(kDusk, kNight));
  box.StrokeRoundedBox({4, 4, 64, 64}, 14, 3, kGold);
  if (checked) {
    // The two strokes share the point (31, 52), where their round ends close the corner of the
    // tick.
    box.Line(18, 38, 31, 52, 8, kJade);
    box.Line(31, 52, 56, 20, 8, kJade);
  }
  return box;
}

// The game's own icon: the character 灵 in gold on an ink disc ringed with jade.
Picture AppIcon(SymbolFont& font) {
  Picture icon(256, 256);
  // The glow reaches the canvas border at radius 128, while the disc ends at 112 and the jade ring
  // lies on its rim.
  icon.Glow(128, 128, 128, kJade, 0.5f);
  icon.FillCircle(128, 128, 112, Picture::Radial(Hex(0x2b3752), kInk));
  icon.StrokeCircle(128, 128, 112, 8, kJade);
  icon.StrokeCircle(128, 128, 98, 2.5f, kGold);
  font.Text(icon, "灵", {58, 50, 140, 150}, kPaleGold, 4);
  return icon;
}

// Saves 18 pictures. One-off pieces are built in place, each in its own block; shapes that come in
// several colours or states have functions above.
void WriteInterface(const fs::path& root, SymbolFont& font, int& count) {
  // Takes count by reference, so each save is tallied at once.
  auto save = [&](const Picture& picture, const char* name) {
    picture.Save(PathOf(root, std::string("图片/界面/") + name));
    ++count;
  };
  // The icon is the desktop's too, whose menus read PNG.
  AppIcon(font).Save(PathOf(root, "图片/界面/图标").replace_extension(".png"));
  // The icon does not go through save, since it needs another extension, and therefore has to be
  // counted by hand.
  ++count;
  save(Backdrop(), "背景");
  save(Panel(960, 1400, 40), "面板");
  save(Panel(820, 560, 32), "弹窗");
  {
    Picture toast(860, 120);
    toast.FillRoundedBox({2, 2, 856, 116}, 40, Picture::Flat(Hex(0x141b2b, 0.88f)));
    toast.StrokeRoundedBox({3, 3, 854, 114}, 40, 3, kGold);
    save(toast, "弹条");
  }
  {
    Picture title(1080, 160);
    title.FillRoundedBox({0, 0, 1080, 160}, 0, Picture::Vertical(Hex(0x141b2b), Hex(0x1f2a40)));
    title.Line(0, 154, 1080, 154, 4, kGold);
    title.Line(0, 146, 1080, 146, 1.5f, Hex(0xf4dd9a, 0.5f));
    save(title, "标题栏");
  }
  save(Button(kPaleGold, Hex(0xb8902a), Hex(0x5a4010)), "按钮");
  save(Button(Hex(0x7fd6bd), Hex(0x2f7f6a), Hex(0x16443a)), "按钮次要");
  save(Button(Hex(0x8a8f9a), Hex(0x4a4f5a), Hex(0x2a2e36)), "按钮禁用");
  save(CloseButton(), "关闭");
  {
    Picture track(600, 40);
    track.FillRoundedBox({1, 1, 598, 38}, 19, Picture::Flat(Hex(0x0c1120, 0.9f)));
    track.StrokeRoundedBox({1, 1, 598, 38}, 19, 2, Mix(kGold, kNight, 0.4f));
    save(track, "进度条底");
  }
  save(Bar(Hex(0x7fd6bd), Hex(0x2f7f6a)), "进度条");
  save(Bar(Hex(0xf08070), Hex(0x9a3020)), "进度条红");
  save(Bar(Hex(0x80b8f0), Hex(0x2a5a9a)), "进度条蓝");
  save(Bar(kPaleGold, Hex(0xb8902a)), "进度条金");
  {
    Picture field(640, 100);
    field.FillRoundedBox({2, 2, 636, 96}, 18, Picture::Flat(Hex(0x0c1120, 0.9f)));
    field.StrokeRoundedBox({2, 2, 636, 96}, 18, 2.5f, Mix(kGold, kParchment, 0.3f));
    save(field, "输入框");
  }
  save(CheckBox(false), "勾选框");
  save(CheckBox(true), "勾选");
}

}  // namespace

// Returns how many pictures were saved: one for each item, one more for each vehicle, and 51 fixed
// ones. A hundred items with five vehicles give 156. A failed save throws out of here and leaves
// the files already written in place.
int WritePictures(const fs::path& root, const std::vector<ItemEntry>& items, SymbolFont& font) {
  int count = 0;
  const auto rarity = Rarities(items);
  for (const auto& item : items) {
    // The lookup cannot miss, because Rarities enters the index of every item in the same list.
    ItemIcon(item, rarity.at(item.index), font)
        .Save(PathOf(root, "图片/" + std::to_string(item.index)));
    ++count;
  }
  WriteCards(root, items, font, count);
  // Nine pictures, from nothing unlocked to all eight regions.
  for (int unlocked = 0; unlocked <= 8; ++unlocked) {
    MapUnlock(unlocked, font).Save(PathOf(root, "图片/地图解锁" + std::to_string(unlocked)));
    ++count;
  }
  // Tier 0, the flawed stone, gets no picture of its own here; it appears only inside item icons.
  for (int tier = 1; tier <= 4; ++tier) {
    SpiritStone(tier).Save(PathOf(root, "图片/聚灵" + std::to_string(tier)));
    ++count;
  }
  Cell(true).Save(PathOf(root, "图片/背包/选中格子"));
  Cell(false).Save(PathOf(root, "图片/背包/未选中格子"));
  MapMarker(true).Save(PathOf(root, "图片/选中地图"));
  MapMarker(false).Save(PathOf(root, "图片/未选中地图"));
  // The four saves above are counted together, so a fifth one added there must raise this number.
  count += 4;
  WriteInterface(root, font, count);
  return count;
}

}  // namespace art
