#include "engine/sdl/baked_textures.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine::sdl {
namespace {

// Ten seconds at 60 frames per second.
constexpr uint64_t kKeepFrames = 600;

// Written into a string kept between lookups: finding a piece allocates nothing.
std::string& KeyOf(std::string& key, char kind, const void* source, int a, int b, int c,
                   SDL_Color colour) {
  key.assign(1, kind);
  const auto add = [&](const void* data, size_t size) {
    key.append(static_cast<const char*>(data), size);
  };
  add(&source, sizeof source);
  add(&a, sizeof a);
  add(&b, sizeof b);
  add(&c, sizeof c);
  add(&colour, sizeof colour);
  return key;
}

uint8_t Scale(uint8_t value, uint8_t by) {
  return uint8_t((unsigned(value) * by + 127) / 255);
}

// Multiplies every pixel of an ARGB8888 surface by the colour.
void Tint(SDL_Surface* surface, SDL_Color colour) {
  if (colour.r == 255 && colour.g == 255 && colour.b == 255 && colour.a == 255) return;
  for (int y = 0; y < surface->h; ++y) {
    auto* row =
        reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < surface->w; ++x) {
      const uint32_t p = row[x];
      row[x] = uint32_t(Scale(uint8_t(p >> 24), colour.a)) << 24 |
               uint32_t(Scale(uint8_t(p >> 16), colour.r)) << 16 |
               uint32_t(Scale(uint8_t(p >> 8), colour.g)) << 8 | Scale(uint8_t(p), colour.b);
    }
  }
}

// The rows of an ARGB8888 surface between the first and the last one with any visible pixel.
std::pair<int, int> InkRows(SDL_Surface* surface) {
  auto visible = [&](int y) {
    const auto* row = reinterpret_cast<const uint32_t*>(
        static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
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

bool Opaque(SDL_Surface* surface) {
  for (int y = 0; y < surface->h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(
        static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < surface->w; ++x) {
      if ((row[x] >> 24) != 0xff) return false;
    }
  }
  return true;
}

// SDL copies rows whose pitch is a multiple of 8 bytes with its own loops, on aligned rows with
// stores that bypass the cache; the frame is read back by every blend that follows and by the
// next frame, so those copies cost several times the C library's copy, which SDL uses for other
// pitches. Opaque pieces are one pixel wider than drawn when their width is even.
int PaddedWidth(int width) {
  return width | 1;
}

}  // namespace

const BakedTextures::Piece* BakedTextures::Find(const std::string& key) {
  auto it = pieces_.find(key);
  if (it == pieces_.end()) return nullptr;
  it->second.last_used = frame_;
  return &it->second.piece;
}

SDL_Surface* BakedTextures::Native(SDL_Surface* surface) const {
  SDL_Surface* native =
      SDL_CreateRGBSurfaceWithFormat(0, PaddedWidth(surface->w), surface->h, 32, output_format_);
  if (!native) return nullptr;
  // The same conversion a copy onto the output makes, made once.
  SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
  SDL_BlitSurface(surface, nullptr, native, nullptr);
  return native;
}

const BakedTextures::Piece& BakedTextures::Keep(std::string key, SDL_Surface* surface, int ascent,
                                                bool opaque) {
  Piece piece;
  piece.ascent = ascent;
  if (surface) {
    piece.width = surface->w;
    piece.height = surface->h;
    piece.opaque = opaque;
    if (SDL_Surface* native = opaque ? Native(surface) : nullptr) {
      SDL_FreeSurface(surface);
      surface = native;
    }
    piece.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    // Without a see-through pixel, a copy needs no blending and replaces what lies below.
    if (piece.texture)
      SDL_SetTextureBlendMode(piece.texture,
                              piece.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_FreeSurface(surface);
  }
  return Keep(std::move(key), piece);
}

const BakedTextures::Piece& BakedTextures::Keep(std::string key, Piece piece) {
  piece.id = ++last_id_;
  return pieces_.insert_or_assign(std::move(key), Entry{piece, frame_}).first->second.piece;
}

const BakedTextures::Piece& BakedTextures::Rect(int w, int h, SDL_Color colour) {
  const std::string& key = KeyOf(key_, 'r', nullptr, w, h, 0, colour);
  if (const Piece* found = Find(key)) return *found;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface)
    SDL_FillRect(surface, nullptr,
                 SDL_MapRGBA(surface->format, colour.r, colour.g, colour.b, colour.a));
  return Keep(key, surface, 0, colour.a == 255);
}

SDL_Surface* BakedTextures::PictureSurface(SDL_Surface* picture, int w, int h, float fill,
                                           SDL_Color tint) {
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

const BakedTextures::Piece& BakedTextures::Picture(SDL_Surface* picture, int w, int h, float fill,
                                                   SDL_Color tint) {
  const int cut = std::max(1, int(std::lround(w * fill)));
  const std::string& key = KeyOf(key_, 'p', picture, w, h, cut, tint);
  if (const Piece* found = Find(key)) return *found;
  SDL_Surface* surface = PictureSurface(picture, w, h, fill, tint);
  return Keep(key, surface, 0, surface && Opaque(surface));
}

const BakedTextures::Piece& BakedTextures::Text(const std::string& utf8, int pixels, bool bold,
                                                SDL_Color colour) {
  KeyOf(key_, 't', nullptr, pixels, bold, 0, colour).append(utf8);
  const std::string& key = key_;
  if (const Piece* found = Find(key)) return *found;
  TTF_Font* font = fonts_.Get(pixels, bold);
  SDL_Surface* rendered =
      TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{colour.r, colour.g, colour.b, 255});
  SDL_Surface* surface = nullptr;
  int ascent = TTF_FontAscent(font);
  if (rendered) {
    SDL_Surface* line = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (line) {
      // Only the rows with ink are kept: blending the empty space above and below the letters
      // is most of the cost of a line of text.
      const auto [top, bottom] = InkRows(line);
      surface = SDL_CreateRGBSurfaceWithFormat(0, line->w, std::max(1, bottom - top), 32,
                                               SDL_PIXELFORMAT_ARGB8888);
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
  return Keep(key, surface, ascent, surface && Opaque(surface));
}

const BakedTextures::Piece* BakedTextures::Composed(const Piece& ground,
                                                    const std::vector<Placed>& layers) {
  group_key_.assign(1, 'c');
  const auto add = [&](const auto& value) {
    group_key_.append(reinterpret_cast<const char*>(&value), sizeof value);
  };
  add(ground.id);
  for (const Placed& layer : layers) {
    add(layer.piece->id);
    add(layer.x);
    add(layer.y);
  }
  if (const Piece* found = Find(group_key_)) return found;
  if (!asked_before_.count(group_key_)) {
    asked_now_.insert(group_key_);
    return nullptr;
  }
  // Drawn by the renderer itself into a texture in the output's format: the same copies and
  // blends as onto the output, so the same pixels.
  SDL_Texture* target = SDL_CreateTexture(renderer_, output_format_, SDL_TEXTUREACCESS_TARGET,
                                          PaddedWidth(ground.width), ground.height);
  if (!target) return nullptr;
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  if (SDL_SetRenderTarget(renderer_, target) != 0) {
    SDL_DestroyTexture(target);
    return nullptr;
  }
  Copy(ground, 0, 0);
  for (const Placed& layer : layers) Copy(*layer.piece, layer.x, layer.y);
  SDL_SetRenderTarget(renderer_, previous);
  SDL_SetTextureBlendMode(target, SDL_BLENDMODE_NONE);
  Piece piece;
  piece.texture = target;
  piece.width = ground.width;
  piece.height = ground.height;
  piece.opaque = true;
  return &Keep(group_key_, piece);
}

void BakedTextures::Copy(const Piece& piece, int x, int y) const {
  const SDL_Rect source{0, 0, piece.width, piece.height}, place{x, y, piece.width, piece.height};
  SDL_RenderCopy(renderer_, piece.texture, &source, &place);
}

void BakedTextures::EndFrame() {
  asked_before_.swap(asked_now_);
  asked_now_.clear();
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
  asked_now_.clear();
  asked_before_.clear();
}

}  // namespace engine::sdl
