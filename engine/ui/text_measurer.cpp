/*
 * Holds the one process-wide text measurer, counts its replacements so cached layouts can tell
 * they are stale, and decodes the UTF-8 that both the headless measurer and line layout step
 * through.
 */
#include "engine/ui/text_measurer.h"

namespace engine::ui {
namespace {

// Built on the first call, so asking for the measurer during another file's static initialisation
// still finds one.
std::shared_ptr<TextMeasurer>& installed() {
  static std::shared_ptr<TextMeasurer> measurer = std::make_shared<HeadlessTextMeasurer>();
  return measurer;
}
unsigned g_generation = 0;

}  // namespace

float HeadlessTextMeasurer::Width(std::string_view utf8, float font_size, bool bold) const {
  float units = 0;
  // For "3倍" at size 20 this gives 0.55 + 1 = 1.55 units, so 31 wide, or 32.55 in bold.
  for (size_t i = 0; i < utf8.size();) units += IsWide(NextCodePoint(utf8, i)) ? 1.f : 0.55f;
  return units * font_size * (bold ? 1.05f : 1.f);
}

const TextMeasurer& textMeasurer() {
  return *installed();
}

// The previous measurer may be destroyed here, so a reference from textMeasurer() must not be held
// across this call.
void SetTextMeasurer(std::shared_ptr<TextMeasurer> measurer) {
  installed() = measurer ? std::move(measurer) : std::make_shared<HeadlessTextMeasurer>();
  ++g_generation;
}

unsigned textMeasurerGeneration() {
  return g_generation;
}

// Requires i < s.size(), and moves i by at least one byte, so loops over broken text still end.
char32_t NextCodePoint(std::string_view s, size_t& i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80) {
    ++i;
    return lead;
  }
  const int extra = (lead >> 5) == 6 ? 1 : (lead >> 4) == 14 ? 2 : (lead >> 3) == 30 ? 3 : -1;
  if (extra < 0 || i + static_cast<size_t>(extra) >= s.size()) {
    ++i;
    return 0xFFFD;
  }
  char32_t c = lead & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    const unsigned char next = byte(i + static_cast<size_t>(k));
    if ((next & 0xC0) != 0x80) {
      // Skips just the lead byte; the byte that broke the sequence is decoded afresh on the next
      // call.
      ++i;
      return 0xFFFD;
    }
    c = (c << 6) | (next & 0x3F);
  }
  i += static_cast<size_t>(extra) + 1;
  return c;
}

bool IsWide(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
         (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
         (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x1F300 && c <= 0x1FAFF) ||
         (c >= 0x20000 && c <= 0x3FFFD);
}

}  // namespace engine::ui
