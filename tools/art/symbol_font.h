#pragma once
// Draws symbols for the generated art: colour emoji (from the colour emoji font) and Chinese
// characters (from the game's CJK font), both found through fontconfig.
#include <SDL_ttf.h>

#include <string>

#include "tools/art/picture.h"

namespace art {

class SymbolFont {
 public:
  // Throws with the missing font's description when either font is not installed.
  SymbolFont();
  ~SymbolFont();
  SymbolFont(const SymbolFont&) = delete;
  SymbolFont& operator=(const SymbolFont&) = delete;

  // An emoji centred in box, as large as fits, with a soft drop shadow.
  void Emoji(Picture& picture, const std::string& emoji, Box box, float opacity = 1);
  // The same, recoloured: its brightness times tint (a blue bird made a black crow).
  void TintedEmoji(Picture& picture, const std::string& emoji, Box box, Rgba tint);
  // Bold Chinese text centred in box, in colour, with a dark outline of the given width.
  void Text(Picture& picture, const std::string& text, Box box, Rgba colour, float outline = 0);

 private:
  void DrawEmoji(Picture& picture, const std::string& emoji, Box box, float opacity,
                 const Rgba* tint);
  TTF_Font* emoji_ = nullptr;
  TTF_Font* text_ = nullptr;
};

}  // namespace art
