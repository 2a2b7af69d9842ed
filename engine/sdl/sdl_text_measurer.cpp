/*
 * Measures text with the real font at one reference size and scales the result linearly to the
 * size asked for. The measuring methods reach the font library through Fonts(), which opens it
 * once and keeps the regular font's line metrics.
 */
#include "engine/sdl/sdl_text_measurer.h"

#include <utility>

namespace engine::sdl {
namespace {
// Enough for every text of a long run; past it the cache starts again rather than grow.
constexpr size_t kMaxCachedWidths = 50000;
}

SdlTextMeasurer::SdlTextMeasurer(std::function<FontLibrary&()> fonts)
    : open_fonts_(std::move(fonts)) {}

FontLibrary& SdlTextMeasurer::Fonts() const {
  if (!fonts_) {
    fonts_ = &open_fonts_();
    TTF_Font* font = fonts_->Get(kReference, false);
    line_skip_ = float(TTF_FontLineSkip(font));
    descent_ = float(-TTF_FontDescent(font));
  }
  return *fonts_;
}

float SdlTextMeasurer::LineHeight(float font_size) const {
  Fonts();
  return line_skip_ * font_size / kReference;
}

float SdlTextMeasurer::Descent(float font_size) const {
  Fonts();
  return descent_ * font_size / kReference;
}

float SdlTextMeasurer::Width(std::string_view utf8, float font_size, bool bold) const {
  if (utf8.empty() || font_size <= 0) return 0;
  std::string key;
  key.reserve(utf8.size() + 1);
  key.push_back(bold ? 'b' : 'r');
  key.append(utf8);
  auto it = widths_.find(key);
  if (it == widths_.end()) {
    int w = 0, h = 0;
    // The key is measured from its second byte, past the weight; being a std::string it ends in a
    // null, which a string_view need not. A width of 128 at 64 becomes 32 at size 16.
    if (TTF_SizeUTF8(Fonts().Get(kReference, bold), key.c_str() + 1, &w, &h) != 0) w = 0;
    if (widths_.size() >= kMaxCachedWidths) widths_.clear();
    it = widths_.emplace(std::move(key), float(w)).first;
  }
  return it->second * font_size / kReference;
}

}  // namespace engine::sdl
