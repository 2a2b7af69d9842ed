/*
 * Maps an item category's name to its accent colour by exact comparison; a name outside the seven
 * listed gets a neutral grey.
 */
#include "tools/art/palette.h"

namespace art::palette {

Rgba Category(const std::string& category) {
  if (category == "消耗品") return Hex(0x5f9e5a);
  if (category == "医疗") return Hex(0xb8525a);
  if (category == "稀有品") return Hex(0x8a63c4);
  if (category == "武器") return Hex(0xc07a36);
  if (category == "防具") return Hex(0x4a7fbf);
  if (category == "材料") return Hex(0x9a7b4f);
  if (category == "载具") return Hex(0x3a9a9a);
  return Hex(0x707a8c);
}

}  // namespace art::palette
