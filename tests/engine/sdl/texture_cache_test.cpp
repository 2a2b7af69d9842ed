// Picture textures for a GPU renderer: made no larger than needed for the size drawn (halved
// while they still cover it), made again larger when drawn larger, and the decoded pixels let go
// once a texture holds them (decoded again from the file when asked for); pictures decoded at
// the size a window draws them.
#include "engine/sdl/texture_cache.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "engine/sdl/sdl_image.h"

namespace {

namespace fs = std::filesystem;

TEST(TextureCache, TexturesAreAsLargeAsDrawnAndThePixelsAreLetGo) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  const fs::path dir =
      fs::temp_directory_path() / ("lingxu-textures-" + std::to_string(std::random_device{}()));
  fs::create_directories(dir);
  SDL_Surface* made = SDL_CreateRGBSurfaceWithFormat(0, 400, 200, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(made, nullptr, 0xff3366cc);
  ASSERT_EQ(IMG_SavePNG(made, (dir / "图.png").c_str()), 0);
  SDL_FreeSurface(made);
  {
    SDL_Window* window = SDL_CreateWindow("t", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_TRUE(renderer);
    const auto picture =
        std::static_pointer_cast<engine::sdl::SdlImage>(engine::sdl::ReadSdlImage(dir / "图.png"));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 400);
    EXPECT_EQ(picture->height, 200);
    {
      engine::sdl::TextureCache textures(renderer);
      int w = 0, h = 0;
      SDL_QueryTexture(textures.Get(picture.get(), 90, 40), nullptr, nullptr, &w, &h);
      EXPECT_EQ(w, 100) << "halved twice: still covers 90 x 40";
      EXPECT_EQ(h, 50);
      SDL_QueryTexture(textures.Get(picture.get(), 150, 60), nullptr, nullptr, &w, &h);
      EXPECT_EQ(w, 200) << "drawn larger: made again from the file";
      SDL_QueryTexture(textures.Get(picture.get(), 90, 40), nullptr, nullptr, &w, &h);
      EXPECT_EQ(w, 200) << "a larger texture serves a smaller drawing";
      SDL_QueryTexture(textures.Get(picture.get(), 900, 400), nullptr, nullptr, &w, &h);
      EXPECT_EQ(w, 400) << "never larger than the picture";
    }
    SDL_Surface* pixels = picture->surface();
    ASSERT_TRUE(pixels) << "decoded again after it was let go";
    EXPECT_EQ(static_cast<const uint32_t*>(pixels->pixels)[0], 0xff3366ccu);

    // A window drawing a picture at a quarter of its size has it decoded that small (halved
    // twice); the texture takes those pixels, and the whole picture is there when asked for.
    engine::sdl::SdlImage::SetDecodeScale(0.25f);
    const auto small =
        std::static_pointer_cast<engine::sdl::SdlImage>(engine::sdl::ReadSdlImage(dir / "图.png"));
    SDL_Surface* quarter = small->Pixels(2);
    ASSERT_TRUE(quarter);
    EXPECT_EQ(quarter->w, 100);
    EXPECT_EQ(quarter->h, 50);
    EXPECT_EQ(quarter->format->format, SDL_PIXELFORMAT_ARGB8888);
    EXPECT_EQ(static_cast<const uint32_t*>(quarter->pixels)[0], 0xff3366ccu);
    EXPECT_EQ(small->Pixels(3)->w, 50) << "halved further from the pixels held";
    EXPECT_EQ(small->surface()->w, 400) << "decoded again whole";
    engine::sdl::SdlImage::SetDecodeScale(1);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
  }
  std::error_code error;
  fs::remove_all(dir, error);
}

}  // namespace
