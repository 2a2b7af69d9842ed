#include "engine/sdl/font_library.h"

#include <algorithm>
#include <stdexcept>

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
    if (bold_ && bold_->file == regular_.file && bold_->index == regular_.index) bold_.reset();
  } else {
    TTF_Quit();
    throw std::runtime_error(
        "no simplified Chinese font found through fontconfig (lang=zh-cn); install fonts-noto-cjk "
        "(scripts/deps.sh) or pass --font FILE[:INDEX]");
  }
  // Open once now, so that a wrong file fails at start with its name.
  try {
    Get(32, false);
  } catch (...) {
    TTF_Quit();
    throw;
  }
}

FontLibrary::~FontLibrary() {
  for (auto& [key, font] : fonts_) TTF_CloseFont(font);
  TTF_Quit();
}

TTF_Font* FontLibrary::Open(const FontFace& face, int pixels, bool embolden) {
  TTF_Font* font = TTF_OpenFontIndex(face.file.c_str(), pixels, face.index);
  if (!font && face.index > 0) {
    // Tell a face the file does not have from a file that cannot be read at all.
    if (TTF_Font* first = TTF_OpenFontIndex(face.file.c_str(), pixels, 0)) {
      const long faces = TTF_FontFaces(first);
      TTF_CloseFont(first);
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
  if (embolden) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  return font;
}

TTF_Font* FontLibrary::Get(int pixels, bool bold) {
  pixels = std::clamp(pixels, 1, 512);
  const auto key = std::make_pair(pixels, bold);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  TTF_Font* font = bold && bold_ ? Open(*bold_, pixels, false) : Open(regular_, pixels, bold);
  fonts_[key] = font;
  return font;
}

}  // namespace engine::sdl
