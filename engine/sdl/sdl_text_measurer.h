#pragma once
// Text metrics from the real font, so that layout matches what the renderer draws. Widths are
// measured at a reference size and scaled, which keeps them proportional to the font size at
// every canvas scale; results are cached per text, size and weight. The fonts are asked for at
// the first measurement, so that they may still be opening when the measurer is installed.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/sdl/font_library.h"
#include "engine/ui/text_measurer.h"

namespace engine::sdl {

class SdlTextMeasurer final : public ui::TextMeasurer {
 public:
  explicit SdlTextMeasurer(std::function<FontLibrary&()> fonts);

  float Width(std::string_view utf8, float font_size, bool bold) const override;
  float LineHeight(float font_size) const override;
  float Descent(float font_size) const override;

 private:
  static constexpr int kReference = 64;
  FontLibrary& Fonts() const;

  std::function<FontLibrary&()> open_fonts_;
  mutable FontLibrary* fonts_ = nullptr;
  mutable float line_skip_ = 0;
  mutable float descent_ = 0;
  mutable std::unordered_map<std::string, float> widths_;  // key: weight byte + text
};

}  // namespace engine::sdl
