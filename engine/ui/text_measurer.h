#pragma once
// Text metrics, in the units of the font size asked for (canvas units for the UI).
//
// The renderer installs a measurer that knows its fonts, so that layout matches what is drawn.
// The headless one is deterministic: a wide character (CJK, kana, hangul, full-width forms, the
// emoji planes) is one font size wide, any other character 0.55 font size, bold 5 % wider; a
// line is 1.2 font sizes high with the baseline 0.25 font size above its bottom.
#include <memory>
#include <string_view>

namespace engine::ui {

class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  // Advance width of a run of UTF-8 text without line breaks.
  virtual float Width(std::string_view utf8, float font_size, bool bold) const = 0;
  // Distance between baselines of consecutive lines at line spacing 1.
  virtual float LineHeight(float font_size) const = 0;
  // Height of the baseline above the bottom of a line box.
  virtual float Descent(float font_size) const = 0;
};

class HeadlessTextMeasurer final : public TextMeasurer {
 public:
  float Width(std::string_view utf8, float font_size, bool bold) const override;
  float LineHeight(float font_size) const override { return font_size * 1.2f; }
  float Descent(float font_size) const override { return font_size * 0.25f; }
};

// The measurer in use; the headless one until another is installed.
const TextMeasurer& textMeasurer();
// Installs a measurer (null restores the headless one). Texts re-measure on their next layout.
void SetTextMeasurer(std::shared_ptr<TextMeasurer> measurer);
// Counts installations, so that cached text layouts know when to re-measure.
unsigned textMeasurerGeneration();

// Decodes one UTF-8 code point at s[i], advancing i; invalid bytes read as U+FFFD.
char32_t NextCodePoint(std::string_view s, size_t& i);
bool IsWide(char32_t c);

}  // namespace engine::ui
