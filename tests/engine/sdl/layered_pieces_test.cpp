// The software renderer blends a picture drawn inside an opaque rectangle ahead of time, as one
// piece; the frame must come out exactly as when the two are drawn one after the other.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/sdl/font_library.h"
#include "engine/sdl/renderer.h"
#include "engine/sdl/sdl_image.h"
#include "engine/sdl/window.h"

namespace {

using engine::ui::DrawCommand;
using engine::ui::DrawList;

// A picture with every level of see-through, in stripes of colour.
std::unique_ptr<engine::sdl::SdlImage> Picture() {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, SDL_PIXELFORMAT_ARGB8888);
  for (int y = 0; y < surface->h; ++y) {
    auto* row =
        reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < surface->w; ++x) {
      row[x] = uint32_t((x * 4 + y) & 0xff) << 24 | uint32_t(x * 37 & 0xff) << 16 |
               uint32_t(y * 53 & 0xff) << 8 | uint32_t((x + y) * 11 & 0xff);
    }
  }
  return std::make_unique<engine::sdl::SdlImage>(surface);
}

struct Case {
  const char* name;
  float fill;
  engine::Color tint;
  bool clipped;
};

class LayeredPiecesTest : public ::testing::TestWithParam<Case> {};

TEST_P(LayeredPiecesTest, FrameIsTheSameAsDrawingOneByOne) {
  const Case& c = GetParam();
  engine::sdl::WindowOptions options;
  options.software = true;
  options.hidden = true;
  engine::sdl::Window window(options);
  const int width = window.OutputSize().width, height = window.OutputSize().height;
  engine::sdl::FontLibrary fonts;
  engine::sdl::Renderer renderer(window.renderer(), fonts);
  const auto picture = Picture();

  DrawCommand ground;
  ground.rect = {10.3f, 20.6f, 150, 110};
  ground.color = {0.2f, 0.26f, 0.37f, 1};
  DrawCommand top;
  top.kind = DrawCommand::Kind::Image;
  top.image = picture.get();
  top.rect = {16.4f, 26.5f, 90.2f, 70.7f};
  top.color = c.tint;
  top.fill = c.fill;
  for (DrawCommand* command : {&ground, &top}) {
    command->clipped = c.clipped;
    command->clip = {0, 40, 120, 200};
  }
  DrawCommand nothing;  // a text command without runs breaks the pair and draws nothing
  nothing.kind = DrawCommand::Kind::Text;

  auto frame = [&](const DrawList& list) {
    renderer.Draw(list);
    std::vector<uint32_t> pixels(size_t(width) * size_t(height));
    SDL_RenderReadPixels(window.renderer(), nullptr, SDL_PIXELFORMAT_RGB888, pixels.data(),
                         width * 4);
    for (auto& p : pixels) p &= 0xffffff;
    return pixels;
  };
  const auto paired = frame(DrawList{{ground, top}, {}});
  const auto apart = frame(DrawList{{ground, nothing, top}, {}});
  ASSERT_EQ(paired.size(), apart.size());
  size_t differing = 0;
  for (size_t i = 0; i < paired.size(); ++i) differing += paired[i] != apart[i];
  EXPECT_EQ(differing, 0u);
  // and the picture is really there: a pixel of it differs from the bare rectangle's
  const auto at = [&](int x, int y_up) {
    return paired[size_t(height - 1 - y_up) * size_t(width) + size_t(x)];
  };
  EXPECT_NE(at(40, 60), at(150, 30));
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, LayeredPiecesTest,
    ::testing::Values(Case{"Whole", 1, {1, 1, 1, 1}, false},
                      Case{"TintedHalfSeeThrough", 1, {0.9f, 0.5f, 0.3f, 0.6f}, false},
                      Case{"CutByFill", 0.55f, {1, 1, 1, 1}, false},
                      Case{"Clipped", 1, {1, 0.8f, 1, 1}, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
