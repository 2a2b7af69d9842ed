#pragma once
// Textures of the pictures drawn so far, one per picture for the run (pictures are shared
// resources that live as long as the resource cache).
#include <SDL.h>

#include <unordered_map>

#include "engine/resources/image_asset.h"

namespace engine::sdl {

class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~TextureCache() { Clear(); }
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The texture of a picture decoded by SDL_image; null for any other picture.
  SDL_Texture* Get(const ImageAsset* image);
  void Clear();

 private:
  SDL_Renderer* renderer_;
  std::unordered_map<const ImageAsset*, SDL_Texture*> textures_;
};

}  // namespace engine::sdl
