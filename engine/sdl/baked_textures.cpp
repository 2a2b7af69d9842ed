#include "engine/sdl/baked_textures.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine::sdl {
namespace {

// Ten seconds at 60 frames per second.
constexpr uint64_t kKeepFrames = 600;

std::string KeyOf(char kind, const void* source, int a, int b, int c, SDL_Color colour) {
  std::string key(1, kind);
  const auto add = [&](const void* data, size_t size) { key.append(static_cast<const char*>(data), size); };
  add(&source, sizeof source);
  add(&a, sizeof a);
  add(&b, sizeof b);
  add(&c, sizeof c);
  add(&colour, sizeof colour);
  return key;
}

uint8_t Scale(uint8_t value, uint8_t by) { return uint8_t((unsigned(value) * by + 127) / 255); }

// Multiplies every pixel of an ARGB8888 surface by the colour.
void Tint(SDL_Surface* surface, SDL_Color colour) {
  if (colour.r == 255 && colour.g == 255 && colour.b == 255 && colour.a == 255) return;
  for (int y = 0; y < surface->h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < surface->w; ++x) {
      const uint32_t p = row[x];
      row[x] = uint32_t(Scale(uint8_t(p >> 24), colour.a)) << 24 | uint32_t(Scale(uint8_t(p >> 16), colour.r)) << 16 |
               uint32_t(Scale(uint8_t(p >> 8), colour.g)) << 8 | Scale(uint8_t(p), colour.b);
    }
  }
}

// The rows of an ARGB8888 surface between the first and the last one with any visible pixel.
std::pair<int, int> InkRows(SDL_Surface* surface) {
  auto visible = [&](int y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < surface->w; ++x) {
      if (row[x] >> 24) return true;
    }
    return false;
  };
  int top = 0, bottom = surface->h;
  while (top < bottom && !visible(top)) ++top;
  while (bottom > top && !visible(bottom - 1)) --bottom;
  return {top, bottom};
}

void MakeOpaque(SDL_Surface* surface) {
  for (int y = 0; y < surface->h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < surface->w; ++x) row[x] |= 0xff000000u;
  }
}

bool Opaque(SDL_Surface* surface) {
  for (int y = 0; y < surface->h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < surface->w; ++x) {
      if ((row[x] >> 24) != 0xff) return false;
    }
  }
  return true;
}

}  // namespace

const BakedTextures::Piece* BakedTextures::Find(const std::string& key) {
  auto it = pieces_.find(key);
  if (it == pieces_.end()) return nullptr;
  it->second.last_used = frame_;
  return &it->second.piece;
}

const BakedTextures::Piece& BakedTextures::Keep(std::string key, SDL_Surface* surface, int ascent, bool opaque) {
  Piece piece;
  piece.ascent = ascent;
  if (surface) {
    piece.width = surface->w;
    piece.height = surface->h;
    piece.opaque = opaque;
    piece.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    // Without a see-through pixel, a copy needs no blending and replaces what lies below.
    if (piece.texture) SDL_SetTextureBlendMode(piece.texture, piece.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_FreeSurface(surface);
  }
  return pieces_.insert_or_assign(std::move(key), Entry{piece, frame_}).first->second.piece;
}

const BakedTextures::Piece& BakedTextures::Rect(int w, int h, SDL_Color colour) {
  std::string key = KeyOf('r', nullptr, w, h, 0, colour);
  if (const Piece* found = Find(key)) return *found;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface) SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, colour.r, colour.g, colour.b, colour.a));
  return Keep(std::move(key), surface, 0, colour.a == 255);
}

SDL_Surface* BakedTextures::PictureSurface(SDL_Surface* picture, int w, int h, float fill, SDL_Color tint) {
  const int cut = std::max(1, int(std::lround(w * fill)));
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, cut, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface) {
    SDL_Rect source{0, 0, std::max(1, int(std::lround(picture->w * fill))), picture->h};
    if (SDL_SoftStretchLinear(picture, &source, surface, nullptr) != 0) {
      SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_NONE);
      SDL_BlitScaled(picture, &source, surface, nullptr);
      SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_BLEND);
    }
    Tint(surface, tint);
  }
  return surface;
}

const BakedTextures::Piece& BakedTextures::Picture(SDL_Surface* picture, int w, int h, float fill, SDL_Color tint) {
  const int cut = std::max(1, int(std::lround(w * fill)));
  std::string key = KeyOf('p', picture, w, h, cut, tint);
  if (const Piece* found = Find(key)) return *found;
  SDL_Surface* surface = PictureSurface(picture, w, h, fill, tint);
  return Keep(std::move(key), surface, 0, surface && Opaque(surface));
}

const BakedTextures::Piece& BakedTextures::RectUnderPicture(int w, int h, SDL_Color colour, const Layer& layer) {
  const int cut = std::max(1, int(std::lround(layer.w * layer.fill)));
  std::string key = KeyOf('l', layer.picture, w, h, cut, colour) + KeyOf('p', nullptr, layer.w, layer.h, layer.x, layer.tint);
  key.append(reinterpret_cast<const char*>(&layer.y), sizeof layer.y);
  if (const Piece* found = Find(key)) return *found;
  // Blended in the output's own format by SDL's own blitter: the same pixels as a copy of the
  // picture onto the drawn rectangle.
  SDL_Surface* ground = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, output_format_);
  SDL_Surface* top = PictureSurface(layer.picture, layer.w, layer.h, layer.fill, layer.tint);
  SDL_Surface* surface = nullptr;
  if (ground && top) {
    SDL_FillRect(ground, nullptr, SDL_MapRGBA(ground->format, colour.r, colour.g, colour.b, 255));
    SDL_SetSurfaceBlendMode(top, SDL_BLENDMODE_BLEND);
    SDL_Rect at{layer.x, layer.y, top->w, top->h};
    SDL_BlitSurface(top, nullptr, ground, &at);
    surface = SDL_ConvertSurfaceFormat(ground, SDL_PIXELFORMAT_ARGB8888, 0);
    if (surface) MakeOpaque(surface);
  }
  SDL_FreeSurface(top);
  SDL_FreeSurface(ground);
  return Keep(std::move(key), surface, 0, true);
}

const BakedTextures::Piece& BakedTextures::Text(const std::string& utf8, int pixels, bool bold, SDL_Color colour) {
  std::string key = KeyOf('t', nullptr, pixels, bold, 0, colour);
  key.append(utf8);
  if (const Piece* found = Find(key)) return *found;
  TTF_Font* font = fonts_.Get(pixels, bold);
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{colour.r, colour.g, colour.b, 255});
  SDL_Surface* surface = nullptr;
  int ascent = TTF_FontAscent(font);
  if (rendered) {
    SDL_Surface* line = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (line) {
      // Only the rows with ink are kept: blending the empty space above and below the letters
      // is most of the cost of a line of text.
      const auto [top, bottom] = InkRows(line);
      surface = SDL_CreateRGBSurfaceWithFormat(0, line->w, std::max(1, bottom - top), 32, SDL_PIXELFORMAT_ARGB8888);
      if (surface) {
        SDL_Rect rows{0, top, line->w, std::max(1, bottom - top)};
        SDL_SetSurfaceBlendMode(line, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(line, &rows, surface, nullptr);
        Tint(surface, SDL_Color{255, 255, 255, colour.a});
        ascent -= top;
      }
      SDL_FreeSurface(line);
    }
  }
  return Keep(std::move(key), surface, ascent, surface && Opaque(surface));
}

void BakedTextures::EndFrame() {
  ++frame_;
  if (frame_ % 120 != 0) return;
  for (auto it = pieces_.begin(); it != pieces_.end();) {
    if (frame_ - it->second.last_used > kKeepFrames) {
      if (it->second.piece.texture) SDL_DestroyTexture(it->second.piece.texture);
      it = pieces_.erase(it);
    } else {
      ++it;
    }
  }
}

void BakedTextures::Clear() {
  for (auto& [key, entry] : pieces_) {
    if (entry.piece.texture) SDL_DestroyTexture(entry.piece.texture);
  }
  pieces_.clear();
}

}  // namespace engine::sdl
