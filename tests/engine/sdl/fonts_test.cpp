// The desktop's fonts: the Chinese face found through fontconfig, text metrics that follow it,
// and a clear error for a font file that is not there.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>

#include "engine/core/engine.h"
#include "engine/platform/font_choice.h"
#include "engine/platform/preferences.h"
#include "engine/sdl/desktop.h"
#include "engine/sdl/font_library.h"
#include "engine/sdl/font_locator.h"
#include "engine/sdl/sdl_text_measurer.h"

namespace {

TEST(Fonts, TheChineseFaceDrawsChineseAndMetricsFollowIt) {
  engine::sdl::FontLibrary fonts;
  TTF_Font* font = fonts.Get(40, false);
  for (const char32_t c : {U'灵', U'墟', U'修', U'确'})
    EXPECT_TRUE(TTF_GlyphIsProvided32(font, c)) << int(c);

  const engine::sdl::SdlTextMeasurer measure([&]() -> engine::sdl::FontLibrary& { return fonts; });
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

TEST(Fonts, AFaceIndexTheFileLacksIsAnErrorNamingTheFileAndTheIndex) {
  const auto system = engine::sdl::FindChineseFont();
  ASSERT_TRUE(system);
  const std::string choice = system->file.string() + ":999";
  try {
    engine::sdl::FontLibrary fonts(choice);
    FAIL() << "face 999 must not open";
  } catch (const std::runtime_error& error) {
    const std::string what = error.what();
    EXPECT_NE(what.find(system->file.string()), std::string::npos) << what;
    EXPECT_NE(what.find("no face 999"), std::string::npos) << what;
  }
}

TEST(Fonts, FontChoicesReadFileAndIndexAndRefuseAnIndexBeyondAnInt) {
  struct Case {
    const char* text;
    const char* file;  // null: refused
    int index;
  };
  for (const Case& c :
       {Case{"a.ttc", "a.ttc", 0}, Case{"a.ttc:2", "a.ttc", 2}, Case{"c:/x.ttf", "c:/x.ttf", 0},
        Case{"a.ttc:", "a.ttc:", 0}, Case{"a.ttc:2147483647", "a.ttc", 2147483647},
        Case{"X:99999999999", nullptr, 0}, Case{":3", nullptr, 0}}) {
    std::string why;
    const auto choice = engine::ParseFontChoice(c.text, why);
    if (!c.file) {
      EXPECT_FALSE(choice) << c.text;
      EXPECT_FALSE(why.empty()) << c.text;
      continue;
    }
    ASSERT_TRUE(choice) << c.text << ": " << why;
    EXPECT_EQ(choice->file.string(), c.file);
    EXPECT_EQ(choice->index, c.index) << c.text;
  }
}

// A font preference whose file is gone (or whose face is) falls back to the system's face and
// says so in the game's log, whether the fonts were needed before the services were made or
// after; the game starts.
TEST(Fonts, AStalePreferenceFallsBackToTheSystemFaceWithAWarning) {
  const auto dir = std::filesystem::temp_directory_path() /
                   ("lingxu-fonts-" + std::to_string(std::random_device{}()));
  const auto system = engine::sdl::FindChineseFont();
  ASSERT_TRUE(system);
  for (const std::string& stale :
       {std::string("/nonexistent/灵墟字体.ttf"), system->file.string() + ":999"}) {
    {
      engine::Log quiet;
      quiet.set_echo(false);
      engine::Preferences(std::make_shared<engine::Files>(dir), quiet)
          .SetString(engine::sdl::Desktop::kFontPreference, stale);
    }
    engine::sdl::DesktopOptions options;
    options.data_dir = dir;
    options.offscreen = true;
    for (const bool fonts_first : {true, false}) {
      std::unique_ptr<engine::sdl::Desktop> desktop;
      ASSERT_NO_THROW(desktop = std::make_unique<engine::sdl::Desktop>(options)) << stale;
      if (fonts_first) {
        EXPECT_EQ(desktop->fonts().regular().file, system->file);
      }
      engine::Services services = desktop->MakeServices();
      services.log->set_echo(false);
      if (!fonts_first) {
        EXPECT_EQ(desktop->fonts().regular().file, system->file);
      }
      ASSERT_FALSE(services.log->messages().empty()) << stale << fonts_first;
      const engine::LogMessage& first = services.log->messages().front();
      EXPECT_EQ(first.type, engine::LogType::Warning);
      EXPECT_NE(first.text.find("字体"), std::string::npos) << first.text;
      EXPECT_NE(first.text.find(stale.substr(0, stale.find(':'))), std::string::npos) << first.text;
    }
  }
  std::error_code error;
  std::filesystem::remove_all(dir, error);
}

// The faces fontconfig chose are remembered, and the next run opens them without asking it; a
// remembered face that no longer opens is looked up again, and the answer remembered anew.
TEST(Fonts, TheFacesFoundAreRememberedForTheNextRun) {
  const auto dir = std::filesystem::temp_directory_path() /
                   ("lingxu-fonts-" + std::to_string(std::random_device{}()));
  const auto system = engine::sdl::FindChineseFont();
  ASSERT_TRUE(system);
  const std::string system_face = system->file.string() + ":" + std::to_string(system->index);
  engine::Log quiet;
  quiet.set_echo(false);
  const auto remembered = [&] {
    return engine::Preferences(std::make_shared<engine::Files>(dir), quiet)
        .GetString(engine::sdl::Desktop::kFoundFontPreference);
  };
  const auto run = [&] {
    engine::sdl::DesktopOptions options;
    options.data_dir = dir;
    options.offscreen = true;
    engine::sdl::Desktop desktop(options);
    engine::Services services = desktop.MakeServices();
    const engine::sdl::FontFace regular = desktop.fonts().regular();  // opened, and remembered
    services.preferences->Flush();
    return regular;
  };
  EXPECT_EQ(run().file, system->file);
  EXPECT_EQ(remembered(), system_face);

  // A face named here is used as it stands: the remembered one, not fontconfig's.
  const std::string other = system->file.string() + ":0";
  engine::Preferences(std::make_shared<engine::Files>(dir), quiet)
      .SetString(engine::sdl::Desktop::kFoundFontPreference, other);
  EXPECT_EQ(run().index, 0);
  EXPECT_EQ(remembered(), other);

  engine::Preferences(std::make_shared<engine::Files>(dir), quiet)
      .SetString(engine::sdl::Desktop::kFoundFontPreference, "/nonexistent/灵墟字体.ttc:2");
  EXPECT_EQ(run().file, system->file);
  EXPECT_EQ(remembered(), system_face);
  std::error_code error;
  std::filesystem::remove_all(dir, error);
}

}  // namespace
