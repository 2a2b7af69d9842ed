#include "engine/sdl/sdl_image.h"

#include <SDL_image.h>

#include "engine/platform/log.h"

namespace engine::sdl {

SdlImage::SdlImage(SDL_Surface* surface) : surface_(surface) {
  width = surface->w;
  height = surface->h;
}

SdlImage::~SdlImage() {
  SDL_FreeSurface(surface_);
}

std::shared_ptr<Asset> ReadSdlImage(const std::filesystem::path& file) {
  SDL_Surface* decoded = IMG_Load(file.c_str());
  if (!decoded) {
    log().Warning("cannot decode picture " + file.string() + ": " + IMG_GetError());
    return nullptr;
  }
  SDL_Surface* pixels = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(decoded);
  if (!pixels) return nullptr;
  return std::make_shared<SdlImage>(pixels);
}

void RegisterSdlImageKind(Resources& resources) {
  resources.RegisterKind<ImageAsset>({".png"}, ReadSdlImage);
}

}  // namespace engine::sdl
