/*
 * Fits emoji and text glyphs into boxes of a Picture. The constructor starts SDL_ttf and opens one
 * font for emoji and one for text, and the drawing calls use both until the destructor closes
 * them. Each call renders its string at the fixed size of its font, scales the surface by the
 * tighter box side, centres it and hands it to Picture::Draw. The surfaces made on the way are
 * freed before the call returns.
 */
#include "tools/art/symbol_font.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/sdl/font_locator.h"

namespace art {
namespace {

// Noto Color Emoji only has a 109 px bitmap strike; the glyphs are scaled from it.
constexpr int kEmojiStrike = 109;
constexpr int kTextSize = 96;

TTF_Font* Open(const engine::sdl::FontFace& face, int size) {
  TTF_Font* font = TTF_OpenFontIndex(face.file.c_str(), size, face.index);
  if (!font)
    throw std::runtime_error("cannot open font " + face.file.string() + ": " + TTF_GetError());
  return font;
}

}  // namespace

SymbolFont::SymbolFont() {
  if (TTF_Init() != 0) throw std::runtime_error(std::string("SDL_ttf: ") + TTF_GetError());
  const auto emoji = engine::sdl::FindFont("emoji:color=true", "🍚🗡");
  if (!emoji)
    throw std::runtime_error("no colour emoji font found (install fonts-noto-color-emoji)");
  const auto text = engine::sdl::FindChineseFont(true);
  if (!text) throw std::runtime_error("no simplified Chinese font found (install fonts-noto-cjk)");
  emoji_ = Open(*emoji, kEmojiStrike);
  text_ = Open(*text, kTextSize);
}

SymbolFont::~SymbolFont() {
  // Fonts have to be closed while SDL_ttf is still running, so TTF_Quit comes last.
  if (emoji_) TTF_CloseFont(emoji_);
  if (text_) TTF_CloseFont(text_);
  TTF_Quit();
}

void SymbolFont::Emoji(Picture& picture, const std::string& emoji, Box box, float opacity) {
  DrawEmoji(picture, emoji, box, opacity, nullptr);
}

void SymbolFont::TintedEmoji(Picture& picture, const std::string& emoji, Box box, Rgba tint) {
  DrawEmoji(picture, emoji, box, 1, &tint);
}

// Shared path of both emoji calls. A null tint keeps the font's own colours; otherwise only the
// red, green and blue of tint are used.
void SymbolFont::DrawEmoji(Picture& picture, const std::string& emoji, Box box, float opacity,
                           const Rgba* tint) {
  SDL_Surface* glyph = TTF_RenderUTF8_Blended(emoji_, emoji.c_str(), SDL_Color{255, 255, 255, 255});
  if (!glyph) throw std::runtime_error("cannot draw emoji " + emoji + ": " + TTF_GetError());
  if (tint) {
    // The shifts below assume 32-bit pixels laid out as ARGB, so the glyph is converted first and
    // the converted copy takes its place.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(glyph, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(glyph);
    glyph = argb;
    SDL_LockSurface(glyph);
    for (int y = 0; y < glyph->h; ++y) {
      auto* row =
          reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(glyph->pixels) + y * glyph->pitch);
      for (int x = 0; x < glyph->w; ++x) {
        const uint32_t p = row[x];
        const float luma =
            (0.3f * ((p >> 16) & 255) + 0.59f * ((p >> 8) & 255) + 0.11f * (p & 255)) / 255;
        // The factor 1.6 lifts the result, because luma times tint alone only darkens. With a tint
        // channel of 1, any luma from 0.625 up saturates at 255; the clamp keeps a channel from
        // spilling into its neighbour.
        const auto channel = [&](float c) {
          return uint32_t(std::clamp(luma * c * 1.6f, 0.f, 1.f) * 255);
        };
        row[x] =
            (p & 0xff000000u) | channel(tint->r) << 16 | channel(tint->g) << 8 | channel(tint->b);
      }
    }
    SDL_UnlockSurface(glyph);
  }
  // The smaller ratio keeps the aspect and stays inside the box. A 50x50 glyph in a 100x50 box
  // gets min(2, 1) = 1 and starts 25 from the left edge.
  const float scale = std::min(box.w / glyph->w, box.h / glyph->h);
  const float w = glyph->w * scale, h = glyph->h * scale;
  const Box placed{box.x + (box.w - w) / 2, box.y + (box.h - h) / 2, w, h};
  // A shadow: the same glyph darkened and offset.
  SDL_Surface* shadow = SDL_ConvertSurfaceFormat(glyph, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_SetSurfaceColorMod(shadow, 0, 0, 0);
  SDL_Surface* dark =
      SDL_CreateRGBSurfaceWithFormat(0, shadow->w, shadow->h, 32, SDL_PIXELFORMAT_ARGB8888);
  // Without blending, the blit copies alpha as it is while the colour mod turns the colours black,
  // so dark holds the glyph's silhouette in real pixels.
  SDL_SetSurfaceBlendMode(shadow, SDL_BLENDMODE_NONE);
  SDL_BlitSurface(shadow, nullptr, dark, nullptr);
  // A glyph drawn 200 wide gets a shadow 5 right and 7.5 down; below a width of 80 the offset
  // stays at 2 and 3.
  const float offset = std::max(2.f, w / 40);
  picture.Draw(dark, {placed.x + offset, placed.y + offset * 1.5f, w, h}, 0.35f * opacity);
  picture.Draw(glyph, placed, opacity);
  SDL_FreeSurface(dark);
  SDL_FreeSurface(shadow);
  SDL_FreeSurface(glyph);
}

void SymbolFont::Text(Picture& picture, const std::string& text, Box box, Rgba colour,
                      float outline) {
  auto render = [&](Rgba c) {
    // Channels are expected in 0..1. The colour's alpha is ignored and the text is rendered
    // opaque.
    const SDL_Color sdl{uint8_t(c.r * 255), uint8_t(c.g * 255), uint8_t(c.b * 255), 255};
    SDL_Surface* s = TTF_RenderUTF8_Blended(text_, text.c_str(), sdl);
    if (!s) throw std::runtime_error("cannot draw text " + text + ": " + TTF_GetError());
    return s;
  };
  SDL_Surface* fill = render(colour);
  const float scale = std::min(box.w / fill->w, box.h / fill->h);
  const float w = fill->w * scale, h = fill->h * scale;
  const Box placed{box.x + (box.w - w) / 2, box.y + (box.h - h) / 2, w, h};
  if (outline > 0) {
    // The edge is the same string in the same font, so the size worked out for fill fits it too.
    SDL_Surface* edge = render({0.08f, 0.06f, 0.05f, 1});
    for (int i = 0; i < 16; ++i) {
      // Sixteen copies, 22.5 degrees apart, form a ring around the text. The fit ignores outline,
      // so the ring can reach past the box by that much. The fill is drawn last to cover the
      // middle.
      const float angle = i * 3.14159265f / 8;
      picture.Draw(
          edge, {placed.x + outline * std::cos(angle), placed.y + outline * std::sin(angle), w, h},
          0.8f);
    }
    SDL_FreeSurface(edge);
  }
  picture.Draw(fill, placed);
  SDL_FreeSurface(fill);
}

}  // namespace art
