#pragma once
// Text metrics from the real font, so that layout matches what the renderer draws. Widths are
// measured at a reference size and scaled, which keeps them proportional to the font size at
// every canvas scale; results are cached per text, size and weight.
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/sdl/font_library.h"
#include "engine/ui/text_measurer.h"

namespace engine::sdl {

class SdlTextMeasurer final : public ui::TextMeasurer {
 public:
  explicit SdlTextMeasurer(FontLibrary& fonts);

  float Width(std::string_view utf8, float font_size, bool bold) const override;
  float LineHeight(float font_size) const override { return line_skip_ * font_size / kReference; }
  float Descent(float font_size) const override { return descent_ * font_size / kReference; }

 private:
  static constexpr int kReference = 64;
  FontLibrary& fonts_;
  float line_skip_ = 0;
  float descent_ = 0;
  mutable std::unordered_map<std::string, float> widths_;  // key: weight byte + text
};

}  // namespace engine::sdl
