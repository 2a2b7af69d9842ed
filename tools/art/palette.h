#pragma once
// The colours every generated picture shares: night-blue ink, aged gold and jade, with one
// accent per item category, so that icons, cards and panels read as one set.
#include <string>

#include "tools/art/picture.h"

namespace art::palette {

inline const Rgba kInk = Hex(0x141b2b);    // deepest background
inline const Rgba kNight = Hex(0x1f2a40);  // panels
inline const Rgba kDusk = Hex(0x33415f);   // raised panels
inline const Rgba kGold = Hex(0xd9b45a);   // borders and highlights
inline const Rgba kPaleGold = Hex(0xf4dd9a);
inline const Rgba kJade = Hex(0x4fb39a);
inline const Rgba kCinnabar = Hex(0xc8553d);
inline const Rgba kParchment = Hex(0xf3ead2);  // light text

// The accent of an item category (the item table's group name).
Rgba Category(const std::string& category);

}  // namespace art::palette
