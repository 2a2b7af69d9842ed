#include "engine/sdl/renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/sdl/sdl_image.h"

namespace engine::sdl {
namespace {

Uint8 Channel(float value) { return Uint8(std::lround(std::clamp(value, 0.f, 1.f) * 255)); }

SDL_Color ToSdl(const Color& c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

int PixelSize(float font_size) { return std::max(1, int(std::lround(font_size))); }

// What the software renderer draws into; pieces blended ahead of time are blended in it.
Uint32 OutputFormat(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  SDL_Window* window = SDL_RenderGetWindow(renderer);
  if (window && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0) {
    if (SDL_Surface* surface = SDL_GetWindowSurface(window)) return surface->format->format;
  }
  return SDL_PIXELFORMAT_ARGB8888;
}

SDL_Rect ClipOf(const ui::DrawCommand& command, int height) {
  const ui::Rect& c = command.clip;
  const float top = float(height) - (c.y + c.height);
  return {int(std::floor(c.x)), int(std::floor(top)), int(std::ceil(c.x + c.width) - std::floor(c.x)),
          int(std::ceil(top + c.height) - std::floor(top))};
}

// Opaque pieces considered when clearing; a screen rarely has more that matter, and the work of
// finding the uncovered area grows with their square.
constexpr size_t kMostCovering = 256;

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, FontLibrary& fonts)
    : renderer_(renderer), textures_(renderer), glyphs_(renderer, fonts), baked_(renderer, fonts, OutputFormat(renderer)) {
  SDL_RendererInfo info;
  // Tinting and scaling at every copy is what the software renderer does slowly; it gets pieces
  // baked at their drawn size and colour instead.
  baking_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  SDL_Surface* white = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(white, nullptr, 0xffffffff);
  white_ = SDL_CreateTextureFromSurface(renderer_, white);
  SDL_SetTextureBlendMode(white_, SDL_BLENDMODE_BLEND);
  SDL_FreeSurface(white);
}

Renderer::~Renderer() {
  textures_.Clear();
  glyphs_.Clear();
  baked_.Clear();
  if (white_) SDL_DestroyTexture(white_);
}

SDL_FRect Renderer::ToScreen(const ui::Rect& rect) const {
  return {rect.x, float(height_) - (rect.y + rect.height), rect.width, rect.height};
}

void Renderer::Draw(const ui::DrawList& list) {
  int width = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height_);
  SDL_RenderSetClipRect(renderer_, nullptr);
  ClearAround(list, width);
  for (size_t i = 0; i < list.commands.size(); ++i) {
    if (i + 1 < list.commands.size() && DrawLayered(list.commands[i], list.commands[i + 1])) {
      ++i;
      continue;
    }
    DrawCommand(list, list.commands[i]);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (caching_) {
    glyphs_.EndFrame();
    baked_.EndFrame();
  } else {
    glyphs_.Clear();
    textures_.Clear();
    baked_.Clear();
  }
}

void Renderer::DrawCommand(const ui::DrawList& list, const ui::DrawCommand& command) {
  if (command.clipped) {
    const SDL_Rect clip = ClipOf(command, height_);
    if (clip.w <= 0 || clip.h <= 0) return;
    SDL_RenderSetClipRect(renderer_, &clip);
  } else {
    SDL_RenderSetClipRect(renderer_, nullptr);
  }
  auto draw = [&](const Tint& tint) {
    if (command.kind == ui::DrawCommand::Kind::Text) {
      DrawRuns(list, command, tint);
    } else {
      DrawShape(command, tint);
    }
  };
  if (command.outline) {
    const float dx = command.outlineDistance.x, dy = command.outlineDistance.y;
    Color colour = command.outlineColor;
    if (command.kind != ui::DrawCommand::Kind::Text) colour.a *= command.color.a;  // fades with its element
    for (const ui::Vec2 offset : {ui::Vec2{dx, dy}, ui::Vec2{dx, -dy}, ui::Vec2{-dx, dy}, ui::Vec2{-dx, -dy}}) {
      draw({colour, offset, true});
    }
  }
  draw({command.color, {0, 0}, false});
}

void Renderer::Copy(SDL_Texture* texture, const SDL_Rect* source, SDL_FRect target, const ui::DrawCommand& command,
                    const Color& colour) {
  SDL_SetTextureColorMod(texture, Channel(colour.r), Channel(colour.g), Channel(colour.b));
  SDL_SetTextureAlphaMod(texture, Channel(colour.a));
  if (command.rotation == 0) {
    SDL_RenderCopyF(renderer_, texture, source, &target);
    return;
  }
  // SDL turns clockwise on a y-down screen about a point relative to the target's corner.
  const SDL_FPoint centre{command.pivot.x - target.x, float(height_) - command.pivot.y - target.y};
  SDL_RenderCopyExF(renderer_, texture, source, &target, -command.rotation, &centre, SDL_FLIP_NONE);
}

void Renderer::DrawShape(const ui::DrawCommand& command, const Tint& tint) {
  if (tint.colour.a <= 0) return;
  const float fill = std::clamp(command.fill, 0.f, 1.f);
  if (fill <= 0) return;
  if (DrawBakedShape(command, tint, fill)) return;
  SDL_FRect target = ToScreen(command.rect);
  target.x += tint.offset.x;
  target.y -= tint.offset.y;
  target.w *= fill;
  if (command.kind == ui::DrawCommand::Kind::Image) {
    SDL_Texture* texture = textures_.Get(command.image);
    if (!texture) return;
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    const SDL_Rect source{0, 0, std::max(1, int(std::lround(w * fill))), h};
    Copy(texture, &source, target, command, tint.colour);
    return;
  }
  if (command.rotation == 0) {  // the common case without a texture
    SDL_SetRenderDrawColor(renderer_, Channel(tint.colour.r), Channel(tint.colour.g), Channel(tint.colour.b),
                           Channel(tint.colour.a));
    SDL_RenderFillRectF(renderer_, &target);
    return;
  }
  Copy(white_, nullptr, target, command, tint.colour);
}

bool Renderer::DrawBakedShape(const ui::DrawCommand& command, const Tint& tint, float fill) {
  if (!baking_ || command.rotation != 0) return false;
  SDL_Rect place;
  if (const BakedTextures::Piece* piece = BakedShape(command, tint, fill, place)) {
    SDL_RenderCopy(renderer_, piece->texture, nullptr, &place);
  }
  return true;
}

const BakedTextures::Piece* Renderer::BakedShape(const ui::DrawCommand& command, const Tint& tint, float fill,
                                                 SDL_Rect& place) {
  const SDL_FRect target = ToScreen(command.rect);
  const int x = int(std::lround(target.x + tint.offset.x)), y = int(std::lround(target.y - tint.offset.y));
  const int w = int(std::lround(target.x + target.w)) - int(std::lround(target.x));
  const int h = int(std::lround(target.y + target.h)) - int(std::lround(target.y));
  if (w <= 0 || h <= 0) return nullptr;
  const BakedTextures::Piece* piece = nullptr;
  if (command.kind == ui::DrawCommand::Kind::Image) {
    const auto* picture = dynamic_cast<const SdlImage*>(command.image);
    if (!picture) return nullptr;
    piece = &baked_.Picture(picture->surface(), w, h, fill, ToSdl(tint.colour));
  } else {
    piece = &baked_.Rect(std::max(1, int(std::lround(w * fill))), h, ToSdl(tint.colour));
  }
  if (!piece->texture) return nullptr;
  place = {x, y, piece->width, piece->height};
  return piece;
}

SDL_Rect Renderer::OpaqueArea(const ui::DrawCommand& command) {
  const float fill = std::clamp(command.fill, 0.f, 1.f);
  if (!baking_ || command.rotation != 0 || command.kind == ui::DrawCommand::Kind::Text || fill <= 0 ||
      Channel(command.color.a) != 255) {
    return {};
  }
  SDL_Rect place;
  const BakedTextures::Piece* piece = BakedShape(command, {command.color, {0, 0}, false}, fill, place);
  if (!piece || !piece->opaque) return {};
  if (command.clipped) {
    const SDL_Rect clip = ClipOf(command, height_);
    SDL_Rect inside;
    return SDL_IntersectRect(&place, &clip, &inside) ? inside : SDL_Rect{};
  }
  return place;
}

bool Renderer::DrawLayered(const ui::DrawCommand& ground, const ui::DrawCommand& top) {
  using Kind = ui::DrawCommand::Kind;
  // Blending ahead of time pays only for a piece that is kept and drawn again.
  if (!baking_ || !caching_ || ground.kind != Kind::Rect || top.kind != Kind::Image || ground.outline || top.outline ||
      top.rotation != 0 || ground.clipped != top.clipped || top.color.a <= 0 || top.fill <= 0) {
    return false;
  }
  if (OpaqueArea(ground).w <= 0) return false;
  const auto* picture = dynamic_cast<const SdlImage*>(top.image);
  if (!picture) return false;
  SDL_Rect ground_place;
  if (!BakedShape(ground, {ground.color, {0, 0}, false}, std::clamp(ground.fill, 0.f, 1.f), ground_place)) {
    return false;
  }
  // Where the picture's piece would go (as BakedShape places it).
  const float top_fill = std::clamp(top.fill, 0.f, 1.f);
  const SDL_FRect screen = ToScreen(top.rect);
  const int w = int(std::lround(screen.x + screen.w)) - int(std::lround(screen.x));
  const int h = int(std::lround(screen.y + screen.h)) - int(std::lround(screen.y));
  if (w <= 0 || h <= 0) return false;
  const SDL_Rect top_place{int(std::lround(screen.x)), int(std::lround(screen.y)),
                           std::max(1, int(std::lround(w * top_fill))), h};
  SDL_Rect inside;
  if (!SDL_IntersectRect(&top_place, &ground_place, &inside) || !SDL_RectEquals(&inside, &top_place)) return false;
  SDL_Rect clip{};
  if (ground.clipped) {
    clip = ClipOf(ground, height_);
    const SDL_Rect top_clip = ClipOf(top, height_);
    if (!SDL_RectEquals(&clip, &top_clip)) return false;
    if (clip.w <= 0 || clip.h <= 0) return true;
  }
  const BakedTextures::Layer layer{picture->surface(), w, h, top_fill, ToSdl(top.color),
                                   top_place.x - ground_place.x, top_place.y - ground_place.y};
  const auto& layered = baked_.RectUnderPicture(ground_place.w, ground_place.h, ToSdl(ground.color), layer);
  if (!layered.texture) return false;
  SDL_RenderSetClipRect(renderer_, ground.clipped ? &clip : nullptr);
  SDL_RenderCopy(renderer_, layered.texture, nullptr, &ground_place);
  return true;
}

void Renderer::ClearAround(const ui::DrawList& list, int width) {
  SDL_SetRenderDrawColor(renderer_, Channel(background_.r), Channel(background_.g), Channel(background_.b), 255);
  covered_.clear();
  const SDL_Rect screen{0, 0, width, height_};
  for (const auto& command : list.commands) {
    const SDL_Rect area = OpaqueArea(command);
    SDL_Rect inside;
    if (SDL_IntersectRect(&area, &screen, &inside)) covered_.push_back(inside);
  }
  if (covered_.empty()) {
    SDL_RenderClear(renderer_);
    return;
  }
  if (covered_.size() > kMostCovering) {
    std::partial_sort(covered_.begin(), covered_.begin() + kMostCovering, covered_.end(),
                      [](const SDL_Rect& a, const SDL_Rect& b) { return a.w * a.h > b.w * b.h; });
    covered_.resize(kMostCovering);
  }
  // Horizontal bands between the covered rectangles' edges; in each, the spans no rectangle spans.
  std::vector<int> edges{0, height_};
  for (const SDL_Rect& r : covered_) {
    edges.push_back(r.y);
    edges.push_back(r.y + r.h);
  }
  std::sort(edges.begin(), edges.end());
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
  gaps_.clear();
  std::vector<std::pair<int, int>> spans;
  for (size_t i = 0; i + 1 < edges.size(); ++i) {
    const int top = edges[i], bottom = edges[i + 1];
    spans.clear();
    for (const SDL_Rect& r : covered_) {
      if (r.y <= top && r.y + r.h >= bottom) spans.emplace_back(r.x, r.x + r.w);
    }
    std::sort(spans.begin(), spans.end());
    int x = 0;
    for (const auto& [left, right] : spans) {
      if (left > x) gaps_.push_back({x, top, left - x, bottom - top});
      x = std::max(x, right);
    }
    if (x < width) gaps_.push_back({x, top, width - x, bottom - top});
  }
  // Opaque pieces of the background replace what was there, as a clear does. They are copied
  // rather than filled: SDL's fill writes past the cache, and what is drawn next reads it back.
  const SDL_Color colour = ToSdl({background_.r, background_.g, background_.b, 1});
  for (const SDL_Rect& gap : gaps_) {
    const BakedTextures::Piece& piece = baked_.Rect(gap.w, gap.h, colour);
    if (piece.texture) SDL_RenderCopy(renderer_, piece.texture, nullptr, &gap);
  }
}

void Renderer::DrawRuns(const ui::DrawList& list, const ui::DrawCommand& command, const Tint& tint) {
  const size_t end = std::min<size_t>(list.runs.size(), size_t(command.firstRun) + command.runCount);
  for (size_t i = command.firstRun; i < end; ++i) {
    const ui::TextRun& run = list.runs[i];
    // Runs carry their own colour (rich text); outline copies all take the outline colour.
    const Color colour = tint.outline ? Color{tint.colour.r, tint.colour.g, tint.colour.b, tint.colour.a * run.color.a}
                                      : run.color;
    if (colour.a <= 0 || run.text.empty()) continue;
    if (baking_ && command.rotation == 0) {
      const auto& piece = baked_.Text(run.text, PixelSize(run.fontSize), run.bold, ToSdl(colour));
      if (!piece.texture) continue;
      const SDL_Rect place{int(std::lround(run.origin.x + tint.offset.x)),
                           int(std::lround(float(height_) - run.origin.y - tint.offset.y)) - piece.ascent, piece.width,
                           piece.height};
      SDL_RenderCopy(renderer_, piece.texture, nullptr, &place);
      continue;
    }
    const GlyphRun& glyphs = glyphs_.Get(run.text, PixelSize(run.fontSize), run.bold);
    if (!glyphs.texture) continue;
    const SDL_FRect target{run.origin.x + tint.offset.x,
                           float(height_) - run.origin.y - float(glyphs.ascent) - tint.offset.y, float(glyphs.width),
                           float(glyphs.height)};
    Copy(glyphs.texture, nullptr, target, command, colour);
  }
}

void Renderer::DrawComposition(const std::string& text, ui::Vec2 at, float pixels) {
  if (text.empty()) return;
  SDL_RenderSetClipRect(renderer_, nullptr);
  const GlyphRun& glyphs = glyphs_.Get(text, PixelSize(pixels), false);
  if (!glyphs.texture) return;
  const float pad = pixels * 0.3f;
  const SDL_FRect box{at.x, float(height_) - at.y - glyphs.height - 2 * pad, glyphs.width + 2 * pad,
                      glyphs.height + 2 * pad};
  SDL_SetRenderDrawColor(renderer_, 20, 27, 43, 235);
  SDL_RenderFillRectF(renderer_, &box);
  SDL_SetRenderDrawColor(renderer_, 217, 180, 90, 255);
  SDL_RenderDrawRectF(renderer_, &box);
  const SDL_FRect target{box.x + pad, box.y + pad, float(glyphs.width), float(glyphs.height)};
  SDL_SetTextureColorMod(glyphs.texture, 243, 234, 210);
  SDL_SetTextureAlphaMod(glyphs.texture, 255);
  SDL_RenderCopyF(renderer_, glyphs.texture, nullptr, &target);
  // underline, as input methods mark text still being composed
  SDL_RenderDrawLineF(renderer_, target.x, target.y + target.h - 2, target.x + target.w, target.y + target.h - 2);
}

}  // namespace engine::sdl
