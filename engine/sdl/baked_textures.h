#pragma once
// For the software renderer: flat rectangles, pictures and text runs made once at the exact pixel
// size and colour they are drawn with, so that every later draw is a straight copy through SDL's
// fast blitters instead of a scaled, tinted, per-pixel blend. Pieces not drawn for a while are
// let go, as tinted or fading pieces come and go. Pieces without a see-through pixel are kept in
// the output's pixel format and copied without blending.
#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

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
    int ascent = 0;       // text: pixels from the top to the baseline
    bool opaque = false;  // every pixel fully covers what lies below
    uint64_t id = 0;      // never given to another piece
  };
  // A w x h rectangle of one colour.
  const Piece& Rect(int w, int h, SDL_Color colour);
  // The picture's left fraction `fill`, scaled (bilinear) to w x h and multiplied by tint; the
  // piece is the cut width.
  const Piece& Picture(SDL_Surface* picture, int w, int h, float fill, SDL_Color tint);
  // A run of text in its colour.
  const Piece& Text(const std::string& utf8, int pixels, bool bold, SDL_Color colour);

  // A piece at (x, y) (y down) of whatever is being drawn into.
  struct Placed {
    const Piece* piece;
    int x, y;
  };
  // An opaque piece with others copied onto it in order, each placed inside it relative to its
  // corner: one opaque copy in place of a copy and several blends, the same pixels. Null until
  // the same group has been asked for in two frames running, so that a group that changes every
  // frame is drawn piece by piece instead of being composed anew each time.
  const Piece* Composed(const Piece& ground, const std::vector<Placed>& layers);
  // Copies the piece into whatever is being drawn into.
  void Copy(const Piece& piece, int x, int y) const;

  void EndFrame();
  void Clear();

 private:
  // opaque: no pixel of the surface lets what lies below show through.
  const Piece& Keep(std::string key, SDL_Surface* surface, int ascent, bool opaque);
  const Piece& Keep(std::string key, Piece piece);
  const Piece* Find(const std::string& key);
  // The surface in the output's format, a copy of rows away from a copy onto the output.
  SDL_Surface* Native(SDL_Surface* surface) const;
  static SDL_Surface* PictureSurface(SDL_Surface* picture, int w, int h, float fill,
                                     SDL_Color tint);

  SDL_Renderer* renderer_;
  FontLibrary& fonts_;
  Uint32 output_format_;
  struct Entry {
    Piece piece;
    uint64_t last_used = 0;
  };
  std::unordered_map<std::string, Entry> pieces_;
  // Groups asked for in this frame and in the last one and not yet composed.
  std::unordered_set<std::string> asked_now_, asked_before_;
  std::string key_, group_key_;  // lookups' working space, kept between frames
  uint64_t frame_ = 0;
  uint64_t last_id_ = 0;
};

}  // namespace engine::sdl
