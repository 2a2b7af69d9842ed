#pragma once
// Textures of the pictures drawn so far, one per picture for the run (pictures are shared
// resources that live as long as the resource cache). A texture is made at the picture's size
// halved as often as it stays at least as large as it is drawn (a phone-sized window draws the
// reference canvas at half its size or less), and made again larger if it is later drawn larger.
// A picture's decoded pixels are let go once its texture holds them.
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

  // The texture of a picture decoded by SDL_image, for drawing it w x h pixels large; null for
  // any other picture.
  SDL_Texture* Get(const ImageAsset* image, float w, float h);
  void Clear();

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;
    int halvings = 0;
  };
  SDL_Renderer* renderer_;
  std::unordered_map<const ImageAsset*, Entry> textures_;
};

}  // namespace engine::sdl
