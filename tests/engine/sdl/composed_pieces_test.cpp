// The software renderer composes what is drawn inside an opaque rectangle into one piece, once the
// same group has been drawn two frames running; frames drawn from composed pieces must come out
// exactly as frames drawn piece by piece.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/sdl/baked_textures.h"
#include "engine/sdl/font_library.h"
#include "engine/sdl/renderer.h"
#include "engine/sdl/window.h"

namespace {

using engine::sdl::BakedTextures;
using engine::ui::DrawCommand;
using engine::ui::DrawList;
using engine::ui::TextRun;

// Draws the same content piece by piece and from composed pieces into a hidden software window,
// reads the pixels back and counts those that differ. One test drives BakedTextures directly,
// ending frames by hand to see when a composed piece appears; the other sends a draw list through
// the Renderer with caching off and then on. Both need a zero count, and both read pixels after
// drawing and before the next frame clears them.
class Screen {
 public:
  Screen() : window_(Options()) {}
  SDL_Renderer* renderer() { return window_.renderer(); }
  Uint32 format() { return SDL_GetWindowSurface(SDL_RenderGetWindow(renderer()))->format->format; }
  // The frame drawn so far, colour channels only.
  std::vector<uint32_t> Pixels() {
    const int width = window_.OutputSize().width, height = window_.OutputSize().height;
    std::vector<uint32_t> pixels(size_t(width) * size_t(height));
    SDL_RenderReadPixels(renderer(), nullptr, SDL_PIXELFORMAT_RGB888, pixels.data(), width * 4);
    // RGB888 takes four bytes a pixel and the top one carries no colour, so it is cleared before
    // frames are compared.
    for (auto& p : pixels) p &= 0xffffff;
    return pixels;
  }

 private:
  static engine::sdl::WindowOptions Options() {
    engine::sdl::WindowOptions options;
    options.software = true;
    options.hidden = true;
    return options;
  }
  engine::sdl::Window window_;
};

// Frames of unequal size start from the sum of both sizes, so they can never count as equal: 4
// pixels against none gives 4.
size_t Differing(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
  size_t differing = a.size() == b.size() ? 0 : a.size() + b.size();
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) differing += a[i] != b[i];
  return differing;
}

TEST(ComposedPiecesTest, ComposedOnTheSecondFrameRunningWithThePixelsOfThePieces) {
  Screen screen;
  engine::sdl::FontLibrary fonts;
  // Declared after the screen and the fonts, so it is destroyed before the window and the font
  // library it was given.
  BakedTextures baked(screen.renderer(), fonts, screen.format());
  SDL_Surface* tile = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(tile, nullptr, 0x80e05020u);  // half see-through
  const auto& ground = baked.Rect(151, 110, {51, 66, 94, 255});
  // Positions are offsets from the ground's top left corner. The see-through tile and the colours
  // with alpha 200 and 180 make blending part of the comparison.
  const std::vector<BakedTextures::Placed> layers{
      {&baked.Picture(tile, 60, 50, 1, {255, 255, 255, 200}), 7, 9},
      {&baked.Text("灵石12", 26, false, {67, 255, 42, 255}), 70, 12},
      {&baked.Text("数量", 26, true, {243, 234, 210, 180}), 70, 60},
  };
  ASSERT_TRUE(ground.texture && ground.opaque);

  // Asked for once, then again after a frame without it: still drawn piece by piece.
  EXPECT_EQ(baked.Composed(ground, layers), nullptr);
  baked.EndFrame();
  // The first call ended the frame that asked; this one ends a frame that did not, which breaks
  // the run, so the next request counts as the first again.
  baked.EndFrame();
  EXPECT_EQ(baked.Composed(ground, layers), nullptr);
  baked.EndFrame();
  const BakedTextures::Piece* composed = baked.Composed(ground, layers);
  ASSERT_NE(composed, nullptr);
  EXPECT_TRUE(composed->opaque);
  EXPECT_EQ(composed->width, ground.width);
  EXPECT_EQ(composed->height, ground.height);
  baked.EndFrame();
  // The same pointer means the piece was reused and not composed a second time.
  EXPECT_EQ(baked.Composed(ground, layers), composed) << "kept and drawn again";

  // Each drawing starts from the same cleared background, so nothing of the one before shows in
  // the pixels read.
  auto frame = [&](auto draw) {
    SDL_SetRenderDrawColor(screen.renderer(), 20, 27, 43, 255);
    SDL_RenderClear(screen.renderer());
    draw();
    return screen.Pixels();
  };
  const auto apart = frame([&] {
    baked.Copy(ground, 33, 41);
    for (const auto& layer : layers) baked.Copy(*layer.piece, 33 + layer.x, 41 + layer.y);
  });
  const auto together = frame([&] { baked.Copy(*composed, 33, 41); });
  // The ground alone is the control: without it, layers that drew nothing would also make the two
  // frames above equal.
  const auto bare = frame([&] { baked.Copy(ground, 33, 41); });
  EXPECT_EQ(Differing(apart, together), 0u);
  EXPECT_GT(Differing(apart, bare), 500u) << "the layers drew next to nothing";
  SDL_FreeSurface(tile);
}

// One variant of the cards. The panel's bottom is at 20.6, so a last line at 35 has its baseline
// inside the card and one at 12 below it.
struct Case {
  const char* name;
  bool outline;
  bool clipped;
  float last_line;  // baseline of the last run; below the card's bottom (20) it runs out of it
};

class ComposedFramesTest : public ::testing::TestWithParam<Case> {};

TEST_P(ComposedFramesTest, EveryFrameIsTheFrameDrawnPieceByPiece) {
  const Case& c = GetParam();
  Screen screen;
  engine::sdl::FontLibrary fonts;
  engine::sdl::Renderer renderer(screen.renderer(), fonts);

  // Two cards, each a panel with a label of three runs, one of them in a colour of its own.
  DrawList list;
  for (int card = 0; card < 2; ++card) {
    // The cards start at 10.3 and 180.3; with a width of 151 they do not touch. The fractions make
    // rounding to whole pixels part of the test.
    const float x = 10.3f + float(card) * 170;
    DrawCommand panel;
    panel.rect = {x, 20.6f, 151, 110};
    panel.color = {0.2f, 0.26f, 0.37f, 1};
    DrawCommand label;
    label.kind = DrawCommand::Kind::Text;
    label.rect = {x + 50, 20, 100, 100};
    label.color = {1, 1, 1, 1};
    label.outline = c.outline;
    label.outlineColor = {0, 0, 0, 0.6f};
    // Taken before this card's runs are added: 0 for the first card, 3 for the second. runCount
    // must match the three runs pushed below.
    label.firstRun = uint32_t(list.runs.size());
    label.runCount = 3;
    // The card's number makes this text differ, so the two cards are not the same group.
    list.runs.push_back(TextRun{
        "灵石" + std::to_string(card), {x + 50, 95}, 0, 26, {0.95f, 0.92f, 0.82f, 1}, false});
    list.runs.push_back(TextRun{"数量：", {x + 50, 60}, 0, 26, {0.95f, 0.92f, 0.82f, 1}, true});
    list.runs.push_back(
        TextRun{"147", {x + 50, c.last_line}, 0, 26, {0.26f, 1, 0.16f, 0.8f}, false});
    for (DrawCommand* command : {&panel, &label}) {
      command->clipped = c.clipped;
      // Cuts both cards at y 40, above their bottom edge, and the second one also at x 260, inside
      // its width.
      command->clip = {0, 40, 260, 200};
    }
    // The list stores copies, so the clip has to be set before this. The panel goes first and the
    // label is drawn over it.
    list.commands.push_back(panel);
    list.commands.push_back(label);
  }

  auto frame = [&] {
    renderer.Draw(list);
    return screen.Pixels();
  };
  renderer.set_caching(false);
  const auto piece_by_piece = frame();
  renderer.set_caching(true);
  // A group is composed only on its second frame running, so four frames cover the one before
  // composing, the change and the reuse after it.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Differing(frame(), piece_by_piece), 0u) << "frame " << i;
}

INSTANTIATE_TEST_SUITE_P(Cards, ComposedFramesTest,
                         ::testing::Values(Case{"Inside", false, false, 35},
                                           Case{"Outlined", true, false, 35},
                                           Case{"RunningOut", false, false, 12},
                                           Case{"OutlinedRunningOut", true, false, 12},
                                           Case{"Clipped", false, true, 35}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
