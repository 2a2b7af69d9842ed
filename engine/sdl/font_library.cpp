/*
 * Settles on a regular face and an optional bold one, opens each through SDL_ttf and hands out the
 * open font at the size and style asked for. Both constructors start SDL_ttf, then end in
 * OpenFaces, which opens the faces through Get. Later Get calls resize and restyle those same
 * handles, so a returned font keeps its size and style only until the next Get that uses its face.
 */
#include "engine/sdl/font_library.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/platform/font_choice.h"

namespace engine::sdl {

FontLibrary::FontLibrary(const std::string& override_file) {
  if (TTF_Init() != 0)
    throw std::runtime_error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
  if (!override_file.empty()) {
    std::string why;
    auto choice = ParseFontChoice(override_file, why);
    if (!choice) {
      TTF_Quit();
      throw std::runtime_error(why);
    }
    regular_ = FontFace{choice->file, choice->index};
  } else if (auto found = FindChineseFont(false)) {
    regular_ = *found;
    bold_ = FindChineseFont(true);
    // A bold face identical to the regular one is dropped, so that Get emboldens the regular
    // handle instead of returning unthickened text for bold.
    if (bold_ && bold_->file == regular_.file && bold_->index == regular_.index) bold_.reset();
    ForgetFontList();
  } else {
    TTF_Quit();
    throw std::runtime_error(
        "no simplified Chinese font found through fontconfig (lang=zh-cn); install fonts-noto-cjk "
        "(scripts/deps.sh) or pass --font FILE[:INDEX]");
  }
  OpenFaces();
}

FontLibrary::FontLibrary(FontFace regular, std::optional<FontFace> bold)
    : regular_(std::move(regular)), bold_(std::move(bold)) {
  if (TTF_Init() != 0)
    throw std::runtime_error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
  OpenFaces();
}

void FontLibrary::OpenFaces() {
  // Both faces open now, so that a wrong file fails at start with its name and the first frame
  // (whose title is bold) opens no collection.
  try {
    Get(32, false);
    if (bold_) Get(32, true);
  } catch (...) {
    // The destructor does not run when a constructor throws, so the handles and TTF_Init are
    // undone here.
    for (Open* open : {&regular_font_, &bold_font_}) {
      if (open->font) TTF_CloseFont(open->font);
    }
    TTF_Quit();
    throw;
  }
}

FontLibrary::~FontLibrary() {
  for (Open* open : {&regular_font_, &bold_font_}) {
    if (open->font) TTF_CloseFont(open->font);
  }
  TTF_Quit();
}

TTF_Font* FontLibrary::OpenFile(const FontFace& face, int pixels) {
  TTF_Font* font = TTF_OpenFontIndex(face.file.c_str(), pixels, face.index);
  if (!font && face.index > 0) {
    // Tell a face the file does not have from a file that cannot be read at all.
    if (TTF_Font* first = TTF_OpenFontIndex(face.file.c_str(), pixels, 0)) {
      const long faces = TTF_FontFaces(first);
      TTF_CloseFont(first);
      // Index 4 in a file of 4 faces is reported as "faces (0 to 3)"; an index in range falls
      // through to the general error.
      if (face.index >= faces) {
        throw std::runtime_error(
            "font " + face.file.string() + " has no face " + std::to_string(face.index) +
            ": it holds " + std::to_string(faces) +
            (faces == 1 ? " face (index 0)" : " faces (0 to " + std::to_string(faces - 1) + ")"));
      }
    }
  }
  if (!font) {
    throw std::runtime_error("cannot open font " + face.file.string() + " (face " +
                             std::to_string(face.index) + "): " + TTF_GetError());
  }
  return font;
}

TTF_Font* FontLibrary::Get(int pixels, bool bold) {
  pixels = std::clamp(pixels, 1, 512);
  const bool own_bold = bold && bold_;
  Open& open = own_bold ? bold_font_ : regular_font_;
  if (!open.font) {
    open.font = OpenFile(own_bold ? *bold_ : regular_, pixels);
    open.pixels = pixels;
  }
  // If resizing fails, the recorded size stays old and the next call tries again.
  if (open.pixels != pixels && TTF_SetFontSize(open.font, pixels) == 0) open.pixels = pixels;
  // A bold face of its own keeps the normal style, or it would be thickened twice.
  const int style = bold && !own_bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL;
  if (open.style != style) {
    TTF_SetFontStyle(open.font, style);
    open.style = style;
  }
  return open.font;
}

}  // namespace engine::sdl
