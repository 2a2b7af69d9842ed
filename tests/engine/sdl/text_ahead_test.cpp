// Texts for a GPU renderer: the runs of a screen rendered ahead on another thread are the ones
// its first frame draws, and a run wholly off screen (a panel moved out of view) is neither
// rendered into a texture nor kept.
#include <SDL.h>
#include <gtest/gtest.h>

#include <future>
#include <utility>

#include "engine/sdl/font_library.h"
#include "engine/sdl/renderer.h"

namespace {

engine::ui::DrawList TwoTexts() {
  engine::ui::DrawList list;
  engine::ui::DrawCommand text;
  text.kind = engine::ui::DrawCommand::Kind::Text;
  text.color = {1, 1, 1, 1};
  text.runCount = 3;
  list.commands.push_back(text);
  const engine::Color white{1, 1, 1, 1};
  list.runs.push_back({"灵墟", {10, 40}, 40, 24, white, false});
  list.runs.push_back({"灵墟", {10, 80}, 40, 24, white, false});       // the same run again
  list.runs.push_back({"开发人员", {3000, 40}, 80, 24, white, true});  // out of view
  return list;
}

TEST(TextAhead, RunsRenderedAheadAreDrawnAndThoseOffScreenAreNot) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_Window* window = SDL_CreateWindow("t", 0, 0, 200, 100, SDL_WINDOW_HIDDEN);
  SDL_Renderer* sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  ASSERT_TRUE(sdl);
  {
    engine::sdl::FontLibrary fonts;
    const engine::ui::DrawList list = TwoTexts();
    auto ahead = std::async(std::launch::async, engine::sdl::GlyphRunCache::Rasterize,
                            std::ref(fonts), std::cref(list))
                     .get();
    ASSERT_EQ(ahead.size(), 2u) << "each run once, whether on screen or not";
    EXPECT_TRUE(ahead[0].surface);

    engine::sdl::Renderer renderer(sdl, fonts);
    renderer.set_baking(false);
    renderer.AdoptGlyphRuns(std::move(ahead));
    renderer.Draw(list);
    EXPECT_EQ(renderer.glyphRuns().size(), 1u) << "only the run on screen became a texture";
    renderer.Draw(list);
    EXPECT_EQ(renderer.glyphRuns().size(), 1u);
  }
  SDL_DestroyRenderer(sdl);
  SDL_DestroyWindow(window);
}

}  // namespace
