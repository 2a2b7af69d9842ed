#include "engine/sdl/font_library.h"

#include <algorithm>
#include <stdexcept>

namespace engine::sdl {
namespace {

FontFace ParseOverride(const std::string& text) {
  FontFace face{text, 0};
  const auto colon = text.rfind(':');
  if (colon != std::string::npos && colon + 1 < text.size() &&
      text.find_first_not_of("0123456789", colon + 1) == std::string::npos) {
    face.file = text.substr(0, colon);
    face.index = std::stoi(text.substr(colon + 1));
  }
  return face;
}

}  // namespace

FontLibrary::FontLibrary(const std::string& override_file) {
  if (TTF_Init() != 0)
    throw std::runtime_error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
  if (!override_file.empty()) {
    regular_ = ParseOverride(override_file);
  } else if (auto found = FindChineseFont(false)) {
    regular_ = *found;
    bold_ = FindChineseFont(true);
    if (bold_ && bold_->file == regular_.file && bold_->index == regular_.index) bold_.reset();
    ForgetFontList();
  } else {
    TTF_Quit();
    throw std::runtime_error(
        "no simplified Chinese font found through fontconfig (lang=zh-cn); install fonts-noto-cjk "
        "(scripts/deps.sh) or pass --font FILE[:INDEX]");
  }
  // Open once now, so that a wrong file fails at start with its name.
  Get(32, false);
}

FontLibrary::~FontLibrary() {
  for (Open* open : {&regular_font_, &bold_font_}) {
    if (open->font) TTF_CloseFont(open->font);
  }
  TTF_Quit();
}

TTF_Font* FontLibrary::OpenFile(const FontFace& face, int pixels) {
  TTF_Font* font = TTF_OpenFontIndex(face.file.c_str(), pixels, face.index);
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
  if (open.pixels != pixels && TTF_SetFontSize(open.font, pixels) == 0) open.pixels = pixels;
  const int style = bold && !own_bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL;
  if (open.style != style) {
    TTF_SetFontStyle(open.font, style);
    open.style = style;
  }
  return open.font;
}

}  // namespace engine::sdl
