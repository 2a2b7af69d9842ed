#include "engine/sdl/texture_cache.h"

#include <cmath>

#include "engine/sdl/sdl_image.h"

namespace engine::sdl {
namespace {

constexpr int kMostHalvings = 3;

// How often the picture can be halved and still cover w x h pixels.
int Halvings(const ImageAsset& image, float w, float h) {
  int halvings = 0;
  while (halvings < kMostHalvings && float(image.width >> (halvings + 1)) >= std::ceil(w) &&
         float(image.height >> (halvings + 1)) >= std::ceil(h) &&
         (image.width >> (halvings + 1)) > 0 && (image.height >> (halvings + 1)) > 0) {
    ++halvings;
  }
  return halvings;
}

SDL_Texture* MakeTexture(SDL_Renderer* renderer, SDL_Surface* pixels, int halvings) {
  SDL_Surface* source = pixels;
  if (halvings > 0) {
    source = SDL_CreateRGBSurfaceWithFormat(0, pixels->w >> halvings, pixels->h >> halvings, 32,
                                            pixels->format->format);
    if (!source || SDL_SoftStretchLinear(pixels, nullptr, source, nullptr) != 0) {
      if (source) SDL_FreeSurface(source);
      source = pixels;
    }
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, source);
  if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  if (source != pixels) SDL_FreeSurface(source);
  return texture;
}

}  // namespace

SDL_Texture* TextureCache::Get(const ImageAsset* image, float w, float h) {
  if (!image) return nullptr;
  const int wanted = Halvings(*image, w, h);
  auto it = textures_.find(image);
  if (it != textures_.end() && (!it->second.texture || it->second.halvings <= wanted))
    return it->second.texture;
  Entry entry{nullptr, wanted};
  const auto* decoded = dynamic_cast<const SdlImage*>(image);
  if (SDL_Surface* pixels = decoded ? decoded->surface() : nullptr) {
    entry.texture = MakeTexture(renderer_, pixels, wanted);
    if (entry.texture) decoded->ReleasePixels();  // the texture holds them
  }
  if (it != textures_.end()) {
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    it->second = entry;
  } else {
    textures_.emplace(image, entry);
  }
  return entry.texture;
}

void TextureCache::Clear() {
  for (auto& [image, entry] : textures_) {
    if (entry.texture) SDL_DestroyTexture(entry.texture);
  }
  textures_.clear();
}

}  // namespace engine::sdl
