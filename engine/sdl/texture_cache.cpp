#include "engine/sdl/texture_cache.h"

#include "engine/sdl/sdl_image.h"

namespace engine::sdl {

SDL_Texture* TextureCache::Get(const ImageAsset* image) {
  if (!image) return nullptr;
  if (auto it = textures_.find(image); it != textures_.end()) return it->second;
  SDL_Texture* texture = nullptr;
  const auto* decoded = dynamic_cast<const SdlImage*>(image);
  if (SDL_Surface* pixels = decoded ? decoded->surface() : nullptr) {
    texture = SDL_CreateTextureFromSurface(renderer_, pixels);
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  }
  textures_[image] = texture;
  return texture;
}

void TextureCache::Clear() {
  for (auto& [image, texture] : textures_) {
    if (texture) SDL_DestroyTexture(texture);
  }
  textures_.clear();
}

}  // namespace engine::sdl
