#pragma once
// The game's fonts on the desktop: the CJK face at every pixel size asked for, regular and
// bold. The face is found through fontconfig unless a file is given; a missing face is an error
// at start, never a window full of empty boxes.
#include <SDL_ttf.h>

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "engine/sdl/font_locator.h"

namespace engine::sdl {

class FontLibrary {
 public:
  // override_file, when not empty, is a font file to use instead of fontconfig's choice,
  // optionally followed by ":INDEX" for a face of a collection. Throws std::runtime_error naming
  // what is missing: the file, or the face index the file does not hold.
  explicit FontLibrary(const std::string& override_file = {});
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // The face at that pixel size (clamped to 1..512); bold uses the bold face when one exists,
  // else the regular face with synthetic emboldening.
  TTF_Font* Get(int pixels, bool bold);
  const FontFace& regular() const { return regular_; }

 private:
  TTF_Font* Open(const FontFace& face, int pixels, bool embolden);

  FontFace regular_;
  std::optional<FontFace> bold_;
  std::map<std::pair<int, bool>, TTF_Font*> fonts_;
};

}  // namespace engine::sdl
