// The desktop's fonts: the Chinese face found through fontconfig, text metrics that follow it,
// and a clear error for a font file that is not there.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/sdl/font_library.h"
#include "engine/sdl/sdl_text_measurer.h"

namespace {

TEST(Fonts, TheChineseFaceDrawsChineseAndMetricsFollowIt) {
  engine::sdl::FontLibrary fonts;
  TTF_Font* font = fonts.Get(40, false);
  for (const char32_t c : {U'灵', U'墟', U'修', U'确'})
    EXPECT_TRUE(TTF_GlyphIsProvided32(font, c)) << int(c);

  const engine::sdl::SdlTextMeasurer measure(fonts);
  // A CJK character is one em wide; Latin is narrower; widths scale with the size.
  EXPECT_NEAR(measure.Width("灵墟", 40, false), 80, 2);
  EXPECT_LT(measure.Width("ab", 40, false), measure.Width("灵墟", 40, false));
  EXPECT_NEAR(measure.Width("灵墟修仙", 80, false), 2 * measure.Width("灵墟修仙", 40, false), 0.01);
  EXPECT_GE(measure.Width("灵墟", 40, true), measure.Width("灵墟", 40, false));
  EXPECT_EQ(measure.Width("", 40, false), 0);
  // What the renderer will draw at that size agrees with the measured width.
  int w = 0, h = 0;
  TTF_SizeUTF8(fonts.Get(40, false), "背包: 12/40", &w, &h);
  EXPECT_NEAR(measure.Width("背包: 12/40", 40, false), w, w * 0.05);
  EXPECT_GT(measure.LineHeight(40), 40);
  EXPECT_GT(measure.Descent(40), 0);
  EXPECT_LT(measure.Descent(40), measure.LineHeight(40) / 2);
}

TEST(Fonts, AMissingFontFileIsAClearErrorNamingIt) {
  try {
    engine::sdl::FontLibrary fonts("/nonexistent/灵墟字体.ttf");
    FAIL() << "a missing font file must not open";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("灵墟字体.ttf"), std::string::npos) << error.what();
  }
}

}  // namespace
