// Renders a fixture screen on the offscreen video driver with the software renderer, writes the
// screenshot and reads it back: glyphs must come from the font (not its missing-glyph boxes) and
// colours must land where the template puts them.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "engine/resources/prefab.h"
#include "engine/sdl/desktop.h"
#include "engine/ui/system.h"

namespace {

namespace fs = std::filesystem;

struct Pixel {
  int r, g, b;
};

class Screenshot {
 public:
  explicit Screenshot(const fs::path& file) : surface_(IMG_Load(file.c_str())) {
    if (surface_) {
      SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_FreeSurface(surface_);
      surface_ = argb;
    }
  }
  ~Screenshot() { SDL_FreeSurface(surface_); }
  bool loaded() const { return surface_ != nullptr; }
  int width() const { return surface_->w; }
  int height() const { return surface_->h; }
  Pixel At(int x, int y) const {
    const auto* row = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch;
    const uint32_t v = reinterpret_cast<const uint32_t*>(row)[x];
    return {int((v >> 16) & 0xff), int((v >> 8) & 0xff), int(v & 0xff)};
  }
  // Pixels of a box (y down) that are bright: text ink on the dark ground.
  std::vector<bool> Ink(int x0, int y0, int w, int h) const {
    std::vector<bool> ink;
    for (int y = y0; y < y0 + h; ++y) {
      for (int x = x0; x < x0 + w; ++x) {
        const Pixel p = At(x, y);
        ink.push_back(p.r + p.g + p.b > 3 * 128);
      }
    }
    return ink;
  }

 private:
  SDL_Surface* surface_;
};

// Writes a w x h PNG of one colour, or of four quadrants (top-left, top-right, bottom-left,
// bottom-right) when given four.
void WritePicture(const fs::path& file, int size, std::vector<uint32_t> colours) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
  for (int q = 0; q < 4; ++q) {
    SDL_Rect r{(q % 2) * size / 2, (q / 2) * size / 2, size / 2, size / 2};
    SDL_FillRect(s, &r, 0xff000000u | colours[size_t(q) % colours.size()]);
  }
  fs::create_directories(file.parent_path());
  ASSERT_EQ(IMG_SavePNG(s, file.c_str()), 0) << IMG_GetError();
  SDL_FreeSurface(s);
}

// Run with the software renderer's baked pieces (true) and with the general path a GPU renderer
// takes (false): both must draw the same screen.
class ScreenshotTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("lingxu-render-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir_ / "data");
    const fs::path pictures = dir_ / "resources" / u8"图片";
    WritePicture(pictures / u8"测试方块.png", 64, {0xff0000, 0x00ff00, 0x0000ff, 0xffff00});
    WritePicture(pictures / u8"测试白.png", 8, {0xffffff});
  }
  void TearDown() override {
    std::error_code error;
    fs::remove_all(dir_, error);
  }

  // Boots an engine on an offscreen desktop, shows the fixture, renders and writes the screenshot.
  fs::path Render() {
    engine::sdl::DesktopOptions options;
    options.data_dir = dir_ / "data";
    options.offscreen = true;
    options.seed = 1;
    engine::sdl::Desktop desktop(options);
    {
      engine::Engine engine(desktop.MakeServices());
      engine.services().log->set_echo(false);
      engine.resources().AddRoot(dir_ / "resources");
      engine.resources().AddRoot(LINGXU_RENDER_FIXTURES);
      desktop.Attach(engine);
      desktop.renderer().set_baking(GetParam());
      auto prefab = engine.resources().Load<engine::Prefab>("预制体/渲染样例");
      EXPECT_TRUE(prefab) << "the fixture template did not load";
      if (prefab) prefab->Instantiate();
      engine.RunFrames(2);
      desktop.Screenshot(dir_ / "shot.png");
      desktop.Detach();
    }
    return dir_ / "shot.png";
  }

  fs::path dir_;
};

TEST_P(ScreenshotTest, GlyphsAndColoursLandWhereTheTemplatePutsThem) {
  const Screenshot shot(Render());
  ASSERT_TRUE(shot.loaded());
  // The default window is 540 x 1080 points: the canvas (1080 x 2160) is drawn at scale 0.5.
  ASSERT_EQ(shot.width(), 540);
  ASSERT_EQ(shot.height(), 1080);

  // Text: the title's four characters against four missing-glyph boxes of the same size.
  const auto title = shot.Ink(30, 50, 240, 80), boxes = shot.Ink(30, 150, 240, 80);
  size_t title_ink = 0, box_ink = 0, differing = 0;
  for (size_t i = 0; i < title.size(); ++i) {
    title_ink += title[i];
    box_ink += boxes[i];
    differing += title[i] != boxes[i];
  }
  EXPECT_GT(title_ink, 1500u) << "the title drew almost nothing";
  EXPECT_GT(box_ink, 300u) << "the missing-glyph row should show the font's boxes";
  EXPECT_GT(differing, (title_ink + box_ink) / 2) << "the title looks like missing-glyph boxes";

  // Rich text: white ink in "白字" on the left, red ink in "红字" on the right, no red on the left.
  int white_left = 0, red_left = 0, red_right = 0;
  for (int y = 250; y < 310; ++y) {
    for (int x = 30; x < 250; ++x) {
      const Pixel p = shot.At(x, y);
      const bool red = p.r > 200 && p.g < 90 && p.b < 90;
      const bool white = p.r > 200 && p.g > 200 && p.b > 200;
      if (x < 130) {
        white_left += white;
        red_left += red;
      } else {
        red_right += red;
      }
    }
  }
  EXPECT_GT(white_left, 150);
  EXPECT_EQ(red_left, 0);
  EXPECT_GT(red_right, 150);

  // The outlined label: white letters with magenta edges, only in its own box.
  int outline = 0, letters = 0;
  for (int y = 670; y < 740; ++y) {
    for (int x = 25; x < 140; ++x) {
      const Pixel p = shot.At(x, y);
      outline += p.r > 200 && p.g < 60 && p.b > 200;
      letters += p.r > 200 && p.g > 200 && p.b > 200;
    }
  }
  EXPECT_GT(outline, 100);
  EXPECT_GT(letters, 100);

  // The picture, stretched over 200 x 200 pixels at (30, 350), keeps its quadrants.
  struct Probe {
    int x, y, r, g, b;
  };
  for (const Probe& probe : {Probe{80, 400, 255, 0, 0}, Probe{180, 400, 0, 255, 0},
                             Probe{80, 500, 0, 0, 255}, Probe{180, 500, 255, 255, 0}}) {
    const Pixel p = shot.At(probe.x, probe.y);
    EXPECT_NEAR(p.r, probe.r, 8) << probe.x << "," << probe.y;
    EXPECT_NEAR(p.g, probe.g, 8) << probe.x << "," << probe.y;
    EXPECT_NEAR(p.b, probe.b, 8) << probe.x << "," << probe.y;
  }

  // The bar (400 x 40 pixels at (30, 600)) is green over its first quarter only, black after.
  const Pixel filled = shot.At(30 + 50, 620), empty = shot.At(30 + 200, 620),
              ground = shot.At(500, 1000);
  EXPECT_GT(filled.g, 230);
  EXPECT_LT(filled.r, 60);
  EXPECT_LT(empty.r + empty.g + empty.b, 20);
  EXPECT_NEAR(ground.r, 0x20, 3);
  EXPECT_NEAR(ground.g, 0x30, 3);
  EXPECT_NEAR(ground.b, 0x48, 3);
}

INSTANTIATE_TEST_SUITE_P(Paths, ScreenshotTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "Baked" : "General";
                         });

}  // namespace
