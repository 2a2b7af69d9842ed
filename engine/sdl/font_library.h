#pragma once
// The game's fonts on the desktop: the CJK face at every pixel size asked for, regular and
// bold. The face is found through fontconfig unless a file is given; a missing face is an error
// at start, never a window full of empty boxes. Each font file is opened once, and its one font
// is set to the size and weight of each request: opening a CJK collection again for every size
// cost start-up time and a copy of the face's tables in memory each.
#include <SDL_ttf.h>

#include <optional>
#include <string>

#include "engine/sdl/font_locator.h"

namespace engine::sdl {

class FontLibrary {
 public:
  // override_file, when not empty, is a font file to use instead of fontconfig's choice,
  // optionally followed by ":INDEX" for a face of a collection. Throws std::runtime_error naming
  // what is missing: the file, or the face index the file does not hold.
  explicit FontLibrary(const std::string& override_file = {});
  // The faces given: regular, and bold when there is one (else the regular face emboldened).
  // Throws as above when one does not open.
  FontLibrary(FontFace regular, std::optional<FontFace> bold);
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // The face at that pixel size (clamped to 1..512); bold uses the bold face when one exists,
  // else the regular face with synthetic emboldening. The font is set for this request: use it
  // before the next Get.
  TTF_Font* Get(int pixels, bool bold);
  const FontFace& regular() const { return regular_; }
  const std::optional<FontFace>& bold() const { return bold_; }

 private:
  struct Open {
    TTF_Font* font = nullptr;
    int pixels = 0;
    int style = 0;
  };
  static TTF_Font* OpenFile(const FontFace& face, int pixels);
  void OpenFaces();

  FontFace regular_;
  std::optional<FontFace> bold_;
  Open regular_font_, bold_font_;
};

}  // namespace engine::sdl
