#pragma once
// For the software renderer: flat rectangles, pictures and text runs made once at the exact pixel
// size and colour they are drawn with, so that every later draw is a straight copy through SDL's
// fast blitters instead of a scaled, tinted, per-pixel blend. Pieces not drawn for a while are
// let go, as tinted or fading pieces come and go. Pieces without a see-through pixel are copied
// without blending.
#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/sdl/font_library.h"

namespace engine::sdl {

class BakedTextures {
 public:
  // output_format: the pixel format of what the renderer draws into.
  BakedTextures(SDL_Renderer* renderer, FontLibrary& fonts, Uint32 output_format)
      : renderer_(renderer), fonts_(fonts), output_format_(output_format) {}
  ~BakedTextures() { Clear(); }
  BakedTextures(const BakedTextures&) = delete;
  BakedTextures& operator=(const BakedTextures&) = delete;

  struct Piece {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    int ascent = 0;  // text: pixels from the top to the baseline
    bool opaque = false;  // every pixel fully covers what lies below
  };
  // A w x h rectangle of one colour.
  const Piece& Rect(int w, int h, SDL_Color colour);
  // The picture's left fraction `fill`, scaled (bilinear) to w x h and multiplied by tint; the
  // piece is the cut width.
  const Piece& Picture(SDL_Surface* picture, int w, int h, float fill, SDL_Color tint);
  // A picture piece as Picture makes it, placed at (x, y) (y down) inside a rectangle.
  struct Layer {
    SDL_Surface* picture;
    int w, h;
    float fill;
    SDL_Color tint;
    int x, y;
  };
  // An opaque w x h rectangle of one colour with the layer blended onto it: one copy in place
  // of a copy and a blend, the same pixels.
  const Piece& RectUnderPicture(int w, int h, SDL_Color colour, const Layer& layer);
  // A run of text in its colour.
  const Piece& Text(const std::string& utf8, int pixels, bool bold, SDL_Color colour);

  void EndFrame();
  void Clear();

 private:
  // opaque: no pixel of the surface lets what lies below show through.
  const Piece& Keep(std::string key, SDL_Surface* surface, int ascent, bool opaque);
  const Piece* Find(const std::string& key);
  static SDL_Surface* PictureSurface(SDL_Surface* picture, int w, int h, float fill, SDL_Color tint);

  SDL_Renderer* renderer_;
  FontLibrary& fonts_;
  Uint32 output_format_;
  struct Entry {
    Piece piece;
    uint64_t last_used = 0;
  };
  std::unordered_map<std::string, Entry> pieces_;
  uint64_t frame_ = 0;
};

}  // namespace engine::sdl
