/*
 * Turns a picture's decoded pixels into a texture on first drawing and answers later draws from a
 * map keyed by the picture's address. Clear destroys the textures, so it has to run while the
 * renderer still exists.
 */
#include "engine/sdl/texture_cache.h"

#include "engine/sdl/sdl_image.h"

namespace engine::sdl {

SDL_Texture* TextureCache::Get(const ImageAsset* image, float w, float h) {
  if (!image) return nullptr;
  const int wanted = SdlImage::Halvings(image->width, image->height, w, h);
  auto it = textures_.find(image);
  // Fewer halvings mean a larger texture, so one halved once also serves a drawing that wants two.
  // A null texture counts as an answer too: a failed picture is not tried again before Clear.
  if (it != textures_.end() && (!it->second.texture || it->second.halvings <= wanted))
    return it->second.texture;
  Entry entry{nullptr, wanted};
  const auto* decoded = dynamic_cast<const SdlImage*>(image);
  if (SDL_Surface* pixels = decoded ? decoded->Pixels(wanted) : nullptr) {
    entry.texture = SDL_CreateTextureFromSurface(renderer_, pixels);
    if (entry.texture) {
      SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
      decoded->ReleasePixels();  // the texture holds them
    }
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
