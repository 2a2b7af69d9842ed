/*
 * Composes a 320 by 440 card for each building, horde and lord and saves it under the output root.
 * A card is built back to front: the landscape of its map, then the emoji subject, then
 * medallions, then the frame. Keyword tables searched in order turn a name into symbols and
 * colours, with a fallback when nothing matches. The random details of the scenery are seeded from
 * the name or the horde level, so they vary between cards without a stored seed.
 */
#include "tools/art/location_cards.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "tools/art/palette.h"

namespace art {
namespace {

using namespace palette;
namespace fs = std::filesystem;

// The bytes are handed over as char8_t so that the path reads them as UTF-8; a plain char string
// would be taken in the native narrow encoding on Windows. concat appends the extension and leaves
// a dot inside the name alone, where replace_extension would cut there.
fs::path PathOf(const fs::path& root, const std::string& relative) {
  return root / fs::path(std::u8string(relative.begin(), relative.end())).concat(".qoi");
}

// The landscape of a map: sky, two ridges of hills, the ground, and what floats in the air.
struct Region {
  uint32_t sky_top, sky_bottom, far_hills, near_hills, ground;
  enum Air { kNone, kStars, kEmbers, kSnow, kFireflies, kWisps } air;
  uint32_t moon;  // 0: none
};

// Maps 0 to 7 take the first eight rows and higher numbers wrap, so map 9 gets row 1. Any negative
// map gets the ninth row, the home. A new region therefore goes before the last row, with the
// array size and both 8s raised to match.
const Region& RegionOf(int map) {
  static const std::array<Region, 9> regions = {{
      {0x1d2a48, 0x4a6a78, 0x33506a, 0x2c4a3e, 0x23382c, Region::kStars, 0xf4eedc},  // 青石镇
      {0x3a2448, 0xe0885a, 0x7a4a5a, 0x4a2c3e, 0x2e1e2a, Region::kNone, 0xf8c878},   // 落霞城
      {0x10283a, 0x3a8a86, 0x24586a, 0x1a4048, 0x12302e, Region::kWisps, 0},         // 幽泉谷
      {0x2a0c10, 0xc8482a, 0x5a1a1a, 0x2a0e0e, 0x1a0808, Region::kEmbers, 0},        // 赤炎山
      {0x2a3a5a, 0xb8d4e8, 0x8aa8c8, 0xd8e6f2, 0xeaf2f8, Region::kSnow, 0xffffff},   // 玄冰原
      {0x0c2018, 0x2e6a3a, 0x1e4a2a, 0x143820, 0x0e2816, Region::kFireflies, 0},     // 万妖林
      {0x1a060a, 0x7a1a24, 0x4a1018, 0x2a080e, 0x180408, Region::kNone, 0xd83a3a},   // 血煞城
      {0x0a0618, 0x4a2a7a, 0x2a1a4a, 0x1a1030, 0x0e0820, Region::kWisps, 0xb88af0},  // 九幽魔域
      {0x141b2b, 0x3a4a6a, 0x2c3a58, 0x223048, 0x1a2438, Region::kStars, 0xfdf6dc},  // the home
  }};
  return regions[size_t(map < 0 ? 8 : map % 8)];
}

class Dice {
 public:
  // A xorshift state of 0 would stay 0 forever; the added 7 keeps seed 0, which a horde of level 0
  // would give, away from it.
  explicit Dice(uint32_t seed) : state_(seed * 2654435761u + 7) {}
  float Next() {
    state_ ^= state_ << 13, state_ ^= state_ >> 17, state_ ^= state_ << 5;
    // The low 24 bits fit a float exactly, so the result can be 0 but never reaches 1.
    return (state_ & 0xffffff) / float(0x1000000);
  }

 private:
  uint32_t state_;
};

// 32-bit FNV-1a over the bytes. Reading them as unsigned char matters: a signed char from a UTF-8
// name would be sign-extended and alter the upper bits too.
uint32_t HashOf(const std::string& text) {
  uint32_t hash = 2166136261u;
  for (unsigned char c : text) hash = (hash ^ c) * 16777619u;
  return hash;
}

// Two sine waves of different periods plus a constant offset form the skyline, and the two bottom
// corners close it into a filled shape. The height factor stays between -0.8 and 1, so base 270
// with height 70 keeps the crest between y 200 and y 326.
void Ridge(Picture& card, float base, float height, float period, float phase, Rgba colour) {
  std::vector<SDL_FPoint> ridge;
  for (int x = 14; x <= 306; x += 6) {
    const float fx = float(x);
    const float h = height * (0.6f * std::sin(fx / period + phase) +
                              0.3f * std::sin(fx / (period * 0.37f) + phase * 3) + 0.1f);
    ridge.push_back({fx, base - h});
  }
  ridge.push_back({306, 426});
  ridge.push_back({14, 426});
  card.FillPolygon(ridge, colour);
}

// The frame every card shares: a double gold border with corner studs and a foot ornament.
void Frame(Picture& card, Rgba rim) {
  card.StrokeRoundedBox({4, 4, 312, 432}, 24, 4, rim);
  card.StrokeRoundedBox({14, 14, 292, 412}, 16, 1.5f, Hex(0xf4dd9a, 0.6f));
  for (float x : {40.f, 280.f}) {
    for (float y : {40.f, 400.f}) card.FillCircle(x, y, 5, Picture::Flat(rim));
  }
  card.FillRoundedBox({40, 352, 240, 40}, 14, Picture::Flat(Hex(0x0c1120, 0.55f)));
  for (int i = -2; i <= 2; ++i) {
    // The diamonds centre on x 92, 126, 160, 194 and 228, symmetric about the card's middle, with
    // the largest at 160.
    const float cx = 160 + i * 34.f, cy = 372, r = i == 0 ? 11.f : 7.f;
    card.FillPolygon({{cx, cy - r}, {cx + r, cy}, {cx, cy + r}, {cx - r, cy}},
                     i == 0 ? kPaleGold : rim);
  }
}

// The landscape of the region, inside the frame.
Picture Scene(int map, uint32_t seed, Rgba glow) {
  const Region& region = RegionOf(map);
  Picture card(320, 440);
  card.FillRoundedBox({2, 2, 316, 436}, 26, Picture::Flat(kInk));
  card.FillRoundedBox({12, 12, 296, 416}, 18,
                      Picture::Vertical(Hex(region.sky_top), Hex(region.sky_bottom)));
  Dice dice(seed);
  // Each draw advances the one sequence, so adding or removing a call to Next changes the scenery
  // that follows. The moon's centre stays between x 70 and 250, which keeps its disc of radius 26
  // inside the sky.
  if (region.moon) {
    const float mx = 70 + dice.Next() * 180;
    card.Glow(mx, 80, 70, Hex(region.moon), 0.45f);
    card.FillCircle(mx, 80, 26,
                    Picture::Radial(Hex(region.moon), Mix(Hex(region.moon), kInk, 0.2f)));
  }
  Ridge(card, 270, 70, 40 + dice.Next() * 20, dice.Next() * 6, Hex(region.far_hills));
  // Painted between the two ridges, so the light falls on the far hills while the near ones stand
  // dark in front of it.
  card.Glow(160, 210, 150, glow, 0.6f);
  Ridge(card, 320, 36, 30 + dice.Next() * 15, dice.Next() * 6, Hex(region.near_hills));
  card.FillRoundedBox({12, 330, 296, 98}, 18,
                      Picture::Vertical(Hex(region.ground), Mix(Hex(region.ground), kInk, 0.5f)));
  for (int i = 0; i < 26; ++i) {
    // All three values are drawn on every pass, even when nothing gets painted, so the particle
    // positions do not depend on the kind of air.
    const float x = 24 + dice.Next() * 272, y = 24 + dice.Next() * 300, r = dice.Next();
    switch (region.air) {
      case Region::kStars:
        // The far ridge rises to y 200 at most (270 - 70), so this limit keeps the stars' centres
        // above the hills.
        if (y < 200) card.FillCircle(x, y, 0.8f + r * 1.4f, Picture::Flat(Hex(0xf4eedc, 0.7f)));
        break;
      case Region::kEmbers:
        card.Glow(x, y, 6 + r * 6, Hex(0xffa040), 0.8f);
        break;
      case Region::kSnow:
        card.FillCircle(x, y, 1.2f + r * 2, Picture::Flat(Hex(0xffffff, 0.85f)));
        break;
      case Region::kFireflies:
        card.Glow(x, y, 5 + r * 5, Hex(0xd8f070), 0.9f);
        break;
      case Region::kWisps:
        // Two regions share the wisps; the map number makes them pale teal on map 2 and violet
        // elsewhere.
        card.Glow(x, y, 10 + r * 14, Hex(map == 2 ? 0x8af0e0 : 0xc08af0), 0.35f);
        break;
      case Region::kNone:
        break;
    }
  }
  return card;
}

// Where the list card's template leaves the picture visible: its title covers the top 50 pixels
// and its figures the middle from 170 down, so the subject stands between them, with a medallion
// on either side.
constexpr Box kMotif = {70, 52, 180, 124};
// The centres lie 108 pixels either side of the middle. A badge of radius 30 on the left spans x
// 22 to 82: clear of the inner border at 14, but 12 pixels over the motif box, so badges are drawn
// after the subject.
constexpr SDL_FPoint kLeftBadge = {52, 140}, kRightBadge = {268, 140};

// A round medallion with a symbol, for what tells a card apart from its neighbours.
void Badge(Picture& card, SymbolFont& font, const std::string& symbol, float cx, float cy,
           float r) {
  card.FillCircle(cx, cy + 3, r, Picture::Flat(Hex(0x000000, 0.35f)));
  card.FillCircle(cx, cy, r, Picture::Radial(kDusk, kInk));
  card.StrokeCircle(cx, cy, r, 3, kGold);
  // The square's half side is 0.72 of the radius, which puts its corners almost on the rim: for r
  // 30 it is 43.2 pixels wide.
  font.Emoji(card, symbol, {cx - r * 0.72f, cy - r * 0.72f, r * 1.44f, r * 1.44f});
}

// A word in a gold medallion (the horde level).
void Seal(Picture& card, SymbolFont& font, const std::string& text, float cx, float cy, float r,
          Rgba ground) {
  card.FillCircle(cx, cy + 3, r, Picture::Flat(Hex(0x000000, 0.35f)));
  card.FillCircle(cx, cy, r, Picture::Radial(Lighter(ground, 0.2f), Darker(ground, 0.3f)));
  card.StrokeCircle(cx, cy, r, 3, kPaleGold);
  font.Text(card, text, {cx - r * 0.62f, cy - r * 0.66f, r * 1.24f, r * 1.3f}, kParchment, 2);
}

// The first entry whose keyword the name holds.
template <class Row>
const Row* Match(const std::vector<Row>& rows, const std::string& name) {
  // Returns a pointer into rows, so the table must outlive the result; the callers pass static
  // ones. Comparing bytes is enough, since a whole UTF-8 character cannot match in the middle of
  // another.
  for (const auto& row : rows) {
    if (name.find(row.keyword) != std::string::npos) return &row;
  }
  return nullptr;
}

// Buildings: what stands there, and the sign of what it holds.
struct BuildingLook {
  const char* keyword;
  const char* structure;
  const char* sign;  // may be empty
};

const std::vector<BuildingLook>& BuildingLooks() {
  static const std::vector<BuildingLook> looks = {
      {"洞府", "⛰️", "🕯️"}, {"小院", "🏡", "🌾"},           {"药铺", "🏠", "🌿"},
      {"铁匠", "🏠", "⚒️"},       {"道观", "⛩️", "☯️"}, {"客栈", "🏮", "🍶"},
      {"回春", "🏘️", "🌿"},      {"兵器", "🏠", "⚔️"},      {"城隍", "⛩️", "🕯️"},
      {"钱庄", "💰", "🪙"},         {"采药", "🛖", "🌿"},        {"猎户", "🏘️", "🏹"},
      {"古修", "⛰️", "📜"},       {"灵矿", "⛏️", "💎"},      {"火云", "⛺", "🔥"},
      {"炼器", "⚒️", "🔥"},       {"熔岩", "🌋", "🔥"},           {"遗址", "🏛️", "☯️"},
      {"冰窟", "🧊", "❄️"},    {"雪山", "🏔️", "🔔"},     {"寒玉", "⛏️", "💠"},
      {"冰封", "🏰", "❄️"},       {"巢穴", "🐾", "🦴"},        {"树洞", "🌳", "🍄"},
      {"猎妖", "🏕️", "🏹"},   {"坊市", "🏮", "🪙"},        {"血煞宫", "🏯", "🩸"},
      {"魔修", "🏚️", "💀"},      {"万魂", "🛕", "👻"},        {"城主", "🏛️", "👑"},
      {"冥殿", "🏛️", "👻"},      {"裂隙", "🌀", "🌋"},           {"战场", "⚔️", "💀"},
      {"祭坛", "🕯️", "🔥"},
  };
  return looks;
}

// The name picks both the structure and the scenery's seed, so two buildings on one map still
// differ in their hills and sky. A name without a known keyword gets the fallback structure and no
// badge.
Picture BuildingCard(const BuildingEntry& building, SymbolFont& font) {
  static const BuildingLook fallback = {"", "🏯", ""};
  const BuildingLook* look = Match(BuildingLooks(), building.name);
  if (!look) look = &fallback;
  const uint32_t seed = HashOf(building.name);
  Picture card = Scene(building.map, seed, Hex(0xf4dd9a));
  font.Emoji(card, look->structure, {kMotif.x + 20, kMotif.y, kMotif.w - 40, kMotif.h});
  if (*look->sign) Badge(card, font, look->sign, kRightBadge.x, kRightBadge.y, 30);
  Frame(card, kGold);
  return card;
}

// Beasts: the animal or spirit the name says, first keyword found.
struct BeastLook {
  const char* keyword;
  const char* symbol;
  uint32_t tint = 0;  // drawn as a silhouette of this colour when set
};

const std::vector<BeastLook>& BeastLooks() {
  // Order matters: longer keywords stand before the single characters they contain. A name with 鬼王
  // gets its own mask because that row precedes 鬼; the other way round it would show the plain
  // ghost.
  static const std::vector<BeastLook> looks = {
      {"树妖", "🌳"},     {"林主", "👹"},  {"妖姬", "👸"}, {"魔尊", "👿"},  {"老祖", "👻"},
      {"冥帝", "💀"},     {"鬼王", "👺"},  {"天魔", "😈"}, {"魔将", "👹"},  {"夜叉", "👺"},
      {"血魔", "🧛"},  {"尸", "🧟"}, {"鼠", "🐀"},   {"狐", "🦊"}, {"狼", "🐺"},
      {"蛛", "🕷️"}, {"熊", "🐻"},    {"罴", "🐻"},   {"蝠", "🦇"}, {"花", "🌺"},
      {"虎", "🐯"},       {"骨", "💀"},    {"蛟", "🐉"},   {"蛇", "🐍"},    {"魂", "👻"},
      {"鹰", "🦅"},    {"猿", "🦍"}, {"鬼", "👻"},   {"狮", "🦁"}, {"鸦", "🐦", 0x3a2a2a},
      {"龙", "🐉"},       {"龟", "🐢"},    {"魔", "👹"},
  };
  return looks;
}

// The reference is to a static entry, which is what lets HordeCard keep the addresses of the
// results.
const BeastLook& BeastOf(const std::string& name) {
  static const BeastLook demon = {"", "👹"};
  const BeastLook* look = Match(BeastLooks(), name);
  return look ? *look : demon;
}

// A tint replaces the emoji's own colours, and the opacity applies to untinted beasts only.
void DrawBeast(Picture& card, SymbolFont& font, const BeastLook& beast, Box box,
               float opacity = 1) {
  if (beast.tint)
    font.TintedEmoji(card, beast.symbol, box, Hex(beast.tint));
  else
    font.Emoji(card, beast.symbol, box, opacity);
}

// Elements in a lord's name: the sign beside it and the light around it.
struct ElementLook {
  const char* keyword;
  const char* sign;
  uint32_t glow;
};

const std::vector<ElementLook>& ElementLooks() {
  // The first match wins here too: a name holding 血魔 takes the sign and glow of 血, since 魔 is the
  // last row.
  static const std::vector<ElementLook> looks = {
      {"风", "🌪️", 0x9ab8c8}, {"霞", "🌅", 0xf0a070},       {"甲", "🛡️", 0xb0b8c8},
      {"泉", "💧", 0x5ad0d0},       {"尸", "⚰️", 0x8ab070},  {"炎", "🔥", 0xff7030},
      {"火", "🔥", 0xff7030},       {"冰", "❄️", 0xa0e0ff},  {"雪", "❄️", 0xe0f4ff},
      {"林", "🍃", 0x80e070},       {"树", "🍃", 0x80e070},       {"血", "🩸", 0xe03040},
      {"魂", "👻", 0xc0a0f0},       {"冥", "🕯️", 0x9a70e0}, {"鬼", "🕯️", 0x9a70e0},
      {"魔", "🔮", 0xb050e0},
  };
  return looks;
}

// beast may be null. The lord's index then serves as the name, and since digits match no keyword,
// the card shows the fallback demon with a red glow and no element badge.
Picture LordCard(const LordEntry& lord, const BeastEntry* beast, SymbolFont& font) {
  const std::string name = beast ? beast->name : std::to_string(lord.index);
  const ElementLook* element = Match(ElementLooks(), name);
  const Rgba glow = Hex(element ? element->glow : 0xe05040);
  Picture card = Scene(lord.map, HashOf(name), glow);
  card.Glow(160, 210, 120, glow, 0.7f);
  DrawBeast(card, font, BeastOf(name), kMotif);
  Badge(card, font, "👑", kLeftBadge.x, kLeftBadge.y, 30);
  if (element) Badge(card, font, element->sign, kRightBadge.x, kRightBadge.y, 30);
  Frame(card, Hex(0xe8a040));
  // Stroked after Frame, this red line lies between the two gold borders and marks a lord's card.
  card.StrokeRoundedBox({8, 8, 304, 424}, 20, 2, Hex(0xc8553d, 0.9f));
  return card;
}

// Anything outside 0 to 9, negative numbers included, becomes 十, so the seal always holds a single
// character.
const char* Numeral(int n) {
  static const std::array<const char*, 10> numerals = {"零", "一", "二", "三", "四",
                                                       "五", "六", "七", "八", "九"};
  return n >= 0 && n < 10 ? numerals[size_t(n)] : "十";
}

// A horde: its strongest beasts in front, the weaker ones it brings behind, and its level.
Picture HordeCard(const HordeEntry& horde, const WorldEntries& world, SymbolFont& font) {
  std::vector<const BeastLook*> crowd;  // strongest first
  std::vector<int> levels = horde.levels;
  // Sorting through reverse iterators gives descending order, on a copy because the horde is
  // const.
  std::sort(levels.rbegin(), levels.rend());
  for (int level : levels) {
    for (const BeastEntry* beast : world.OfLevel(level)) crowd.push_back(&BeastOf(beast->name));
  }
  // The picks below use crowd.size() - 1, which would wrap around for an empty crowd, so there
  // must be at least one entry.
  if (crowd.empty()) crowd.push_back(&BeastOf(""));
  Picture card = Scene(horde.map, uint32_t(horde.level) * 977u, Hex(0xe05040));
  // back row: up to three of the weaker ones; front: the two strongest, the first larger
  const std::array<Box, 3> back = {{{52, 56, 76, 76}, {122, 48, 76, 76}, {192, 56, 76, 76}}};
  for (size_t i = 0; i < back.size(); ++i) {
    // Clamping repeats the weakest beast when the crowd is small: five beasts fill the back row
    // with entries 2, 3 and 4, three beasts show entry 2 three times, and a single beast takes
    // every place.
    const size_t pick = std::min(crowd.size() - 1, 2 + i);
    DrawBeast(card, font, *crowd[pick], back[i], 0.8f);
  }
  DrawBeast(card, font, *crowd[std::min<size_t>(1, crowd.size() - 1)], {166, 92, 92, 92});
  // Drawn after the second beast, whose box starts at x 166, because this one reaches x 194 and
  // should overlap it.
  DrawBeast(card, font, *crowd[0], {82, 82, 112, 112});
  Seal(card, font, Numeral(horde.level), kLeftBadge.x, kLeftBadge.y, 28, Hex(0x9a2a2a));
  Frame(card, kGold);
  return card;
}

}  // namespace

int WriteLocationCards(const fs::path& root, const WorldEntries& world, SymbolFont& font) {
  int count = 0;
  for (const auto& building : world.buildings) {
    // A name is one file name: none that would climb out of the folder or into another.
    if (building.name.empty() || building.name.find_first_of("/\\") != std::string::npos ||
        building.name == "." || building.name == "..")
      continue;
    BuildingCard(building, font).Save(PathOf(root, "图片/卡牌/建筑/" + building.name));
    ++count;
  }
  // Horde and lord files are named by a number, so they need no check like the one on building
  // names.
  for (const auto& horde : world.hordes) {
    HordeCard(horde, world, font)
        .Save(PathOf(root, "图片/卡牌/尸潮/" + std::to_string(horde.level)));
    ++count;
  }
  for (const auto& lord : world.lords) {
    LordCard(lord, world.Beast(lord.index), font)
        .Save(PathOf(root, "图片/卡牌/领主/" + std::to_string(lord.index)));
    ++count;
  }
  return count;
}

}  // namespace art
