// Generates the game's pictures and sounds into the build's resource tree.
//
//   lingxu_art --out DIR [--tables DIR]
//
// --tables names the folder of the content tables (XML/): item icons are drawn for the item
// table, location cards for the building kinds, horde levels and lords. Without it only the item
// indices the code uses by number get icons. The folders it writes are emptied first, so an item
// removed from the table loses its picture.
#include <SDL.h>

#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>

#include "tools/art/item_table.h"
#include "tools/art/location_cards.h"
#include "tools/art/pictures.h"
#include "tools/art/sounds.h"
#include "tools/art/symbol_font.h"
#include "tools/art/world_table.h"

namespace {

void ClearGenerated(const std::filesystem::path& root) {
  for (const char* folder : {"图片", "按钮音效", "游戏配乐", "近战音效", "远程武器音效",
                             "僵尸出场音效", "僵尸挨打音效", "僵尸死亡音效"}) {
    std::filesystem::remove_all(root /
                                std::filesystem::path(reinterpret_cast<const char8_t*>(folder)));
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path out, tables;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) {
      out = argv[++i];
    } else if (std::strcmp(argv[i], "--tables") == 0 && i + 1 < argc) {
      tables = argv[++i];
    } else {
      std::cerr << "usage: lingxu_art --out DIR [--tables DIR]\n";
      return 2;
    }
  }
  if (out.empty()) {
    std::cerr << "usage: lingxu_art --out DIR [--tables DIR]\n";
    return 2;
  }
  try {
    const auto items = art::ReadItems(tables.empty() ? tables : tables / "道具.xml");
    const auto world = art::ReadWorld(tables);
    ClearGenerated(out);
    art::SymbolFont font;
    const int pictures =
        art::WritePictures(out, items, font) + art::WriteLocationCards(out, world, font);
    const int sounds = art::WriteSounds(out, items);
    std::cout << "lingxu_art: " << pictures << " pictures and " << sounds << " sounds in "
              << out.string() << "\n";
  } catch (const std::exception& error) {
    std::cerr << "lingxu_art: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
