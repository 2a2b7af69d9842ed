/*
 * Fills the SDL_image function table through LoadOnce; the lookup succeeds only when both IMG_Load
 * and IMG_SavePNG are found.
 */
#include "engine/sdl/image_library.h"

#include "engine/sdl/run_time_library.h"

namespace engine::sdl {
namespace {

bool FindAll(RunTimeLibrary& library, ImageCalls& c) {
  return library.Find("IMG_Load", c.Load) && library.Find("IMG_SavePNG", c.SavePNG);
}

}  // namespace

const ImageCalls* LoadImages(std::string& why) {
  return LoadOnce<ImageCalls, FindAll>("libSDL2_image-2.0.so.0", why);
}

}  // namespace engine::sdl
