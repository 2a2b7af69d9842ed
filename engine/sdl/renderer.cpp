#include "engine/sdl/renderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/sdl/sdl_image.h"

namespace engine::sdl {
namespace {

Uint8 Channel(float value) {
  return Uint8(std::lround(std::clamp(value, 0.f, 1.f) * 255));
}

SDL_Color ToSdl(const Color& c) {
  return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

int PixelSize(float font_size) {
  return std::max(1, int(std::lround(font_size)));
}

// What the software renderer draws into; pieces blended ahead of time are blended in it.
Uint32 OutputFormat(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  SDL_Window* window = SDL_RenderGetWindow(renderer);
  if (window && SDL_GetRendererInfo(renderer, &info) == 0 &&
      (info.flags & SDL_RENDERER_SOFTWARE) != 0) {
    if (SDL_Surface* surface = SDL_GetWindowSurface(window)) return surface->format->format;
  }
  return SDL_PIXELFORMAT_ARGB8888;
}

SDL_Rect ClipOf(const ui::DrawCommand& command, int height) {
  const ui::Rect& c = command.clip;
  const float top = float(height) - (c.y + c.height);
  return {int(std::floor(c.x)), int(std::floor(top)),
          int(std::ceil(c.x + c.width) - std::floor(c.x)),
          int(std::ceil(top + c.height) - std::floor(top))};
}

// Opaque pieces considered when clearing; a screen rarely has more that matter, and the work of
// finding the uncovered area grows with their square.
constexpr size_t kMostCovering = 256;

// Commands composed onto one opaque rectangle at most: a card or a row of a list, not a screen,
// whose piece would be made again whenever anything on it changes.
constexpr size_t kMostComposed = 12;

bool Inside(const BakedTextures::Placed& layer, const SDL_Rect& area) {
  return layer.x >= area.x && layer.y >= area.y &&
         layer.x + layer.piece->width <= area.x + area.w &&
         layer.y + layer.piece->height <= area.y + area.h;
}

// Runs carry their own colour (rich text); outline copies all take the outline colour.
Color RunColour(const Color& tint, bool outline, const ui::TextRun& run) {
  return outline ? Color{tint.r, tint.g, tint.b, tint.a * run.color.a} : run.color;
}

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, FontLibrary& fonts)
    : renderer_(renderer),
      textures_(renderer),
      glyphs_(renderer, fonts),
      baked_(renderer, fonts, OutputFormat(renderer)) {
  SDL_RendererInfo info;
  // Tinting and scaling at every copy is what the software renderer does slowly; it gets pieces
  // baked at their drawn size and colour instead.
  baking_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  SDL_Surface* white = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(white, nullptr, 0xffffffff);
  white_ = SDL_CreateTextureFromSurface(renderer_, white);
  SDL_SetTextureBlendMode(white_, SDL_BLENDMODE_BLEND);
  SDL_FreeSurface(white);
  if (!baking_) WarmUp();
}

// A GPU driver readies its code for a way of drawing the first time it is asked for it, which
// costs the first frame ten milliseconds and more with a software GL. The way every screen draws
// (a blended picture; plain rectangles are drawn as pictures too) is asked for here, while the
// window is made, so the first frame finds it ready; each further way costs memory, so the rare
// ones wait for their first use. Nothing shows: the frame draws over the whole output.
void Renderer::WarmUp() {
  const SDL_FRect place{0, 0, 2, 2};
  SDL_RenderCopyF(renderer_, white_, nullptr, &place);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderFlush(renderer_);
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

bool Renderer::OnScreen(const SDL_FRect& place) const {
  return place.x + place.w >= 0 && place.x <= float(width_) && place.y + place.h >= 0 &&
         place.y <= float(height_);
}

bool Renderer::OnScreen(const ui::TextRun& run, ui::Vec2 offset) const {
  // The run's measured box from its baseline, with a margin of twice its size for the ascent,
  // the descent and a rendered width a little off the measured one.
  const float margin = 2 * run.fontSize + 2;
  const float left = run.origin.x + offset.x, baseline = float(height_) - run.origin.y - offset.y;
  return OnScreen({left - margin, baseline - margin, run.width + 2 * margin, 2 * margin});
}

void Renderer::Draw(const ui::DrawList& list) {
  SDL_GetRendererOutputSize(renderer_, &width_, &height_);
  SDL_RenderSetClipRect(renderer_, nullptr);
  ClearAround(list, width_);
  for (size_t i = 0; i < list.commands.size();) {
    if (const size_t drawn = DrawComposed(list, i)) {
      i += drawn;
      continue;
    }
    DrawCommand(list, list.commands[i]);
    ++i;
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

int Renderer::TintsOf(const ui::DrawCommand& command, Tint (&tints)[5]) {
  int count = 0;
  if (command.outline) {
    const float dx = command.outlineDistance.x, dy = command.outlineDistance.y;
    Color colour = command.outlineColor;
    if (command.kind != ui::DrawCommand::Kind::Text)
      colour.a *= command.color.a;  // fades with its element
    for (const ui::Vec2 offset :
         {ui::Vec2{dx, dy}, ui::Vec2{dx, -dy}, ui::Vec2{-dx, dy}, ui::Vec2{-dx, -dy}}) {
      tints[count++] = {colour, offset, true};
    }
  }
  tints[count++] = {command.color, {0, 0}, false};
  return count;
}

void Renderer::DrawCommand(const ui::DrawList& list, const ui::DrawCommand& command) {
  if (command.clipped) {
    const SDL_Rect clip = ClipOf(command, height_);
    if (clip.w <= 0 || clip.h <= 0) return;
    SDL_RenderSetClipRect(renderer_, &clip);
  } else {
    SDL_RenderSetClipRect(renderer_, nullptr);
  }
  if (baking_ && command.rotation == 0) {
    layers_.clear();
    BakedLayers(list, command, layers_);
    for (const auto& layer : layers_) baked_.Copy(*layer.piece, layer.x, layer.y);
    return;
  }
  Tint tints[5];
  const int count = TintsOf(command, tints);
  for (int t = 0; t < count; ++t) {
    if (command.kind == ui::DrawCommand::Kind::Text) {
      DrawRuns(list, command, tints[t]);
    } else {
      DrawShape(command, tints[t]);
    }
  }
}

void Renderer::Copy(SDL_Texture* texture, const SDL_Rect* source, SDL_FRect target,
                    const ui::DrawCommand& command, const Color& colour) {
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
  SDL_FRect target = ToScreen(command.rect);
  target.x += tint.offset.x;
  target.y -= tint.offset.y;
  target.w *= fill;
  if (command.rotation == 0 && !OnScreen(target)) return;
  if (command.kind == ui::DrawCommand::Kind::Image) {
    SDL_Texture* texture = textures_.Get(command.image, command.rect.width, command.rect.height);
    if (!texture) return;
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    const SDL_Rect source{0, 0, std::max(1, int(std::lround(w * fill))), h};
    Copy(texture, &source, target, command, tint.colour);
    return;
  }
  // A plain rectangle is the white pixel stretched and tinted: drawn the way pictures are, it
  // needs no way of drawing of its own, which a software GL makes ready on first use, slowly.
  Copy(white_, nullptr, target, command, tint.colour);
}

void Renderer::BakedLayers(const ui::DrawList& list, const ui::DrawCommand& command,
                           std::vector<BakedTextures::Placed>& layers) {
  Tint tints[5];
  const int count = TintsOf(command, tints);
  const float fill = std::clamp(command.fill, 0.f, 1.f);
  for (int t = 0; t < count; ++t) {
    const Tint& tint = tints[t];
    if (command.kind != ui::DrawCommand::Kind::Text) {
      SDL_Rect place;
      const BakedTextures::Piece* piece =
          tint.colour.a > 0 && fill > 0 ? BakedShape(command, tint, fill, place) : nullptr;
      if (piece) layers.push_back({piece, place.x, place.y});
      continue;
    }
    const size_t end =
        std::min<size_t>(list.runs.size(), size_t(command.firstRun) + command.runCount);
    for (size_t i = command.firstRun; i < end; ++i) {
      const ui::TextRun& run = list.runs[i];
      const Color colour = RunColour(tint.colour, tint.outline, run);
      if (colour.a <= 0 || run.text.empty() || !OnScreen(run, tint.offset)) continue;
      const auto& piece = baked_.Text(run.text, PixelSize(run.fontSize), run.bold, ToSdl(colour));
      if (!piece.texture) continue;
      layers.push_back(
          {&piece, int(std::lround(run.origin.x + tint.offset.x)),
           int(std::lround(float(height_) - run.origin.y - tint.offset.y)) - piece.ascent});
    }
  }
}

const BakedTextures::Piece* Renderer::BakedShape(const ui::DrawCommand& command, const Tint& tint,
                                                 float fill, SDL_Rect& place) {
  const SDL_FRect target = ToScreen(command.rect);
  const int x = int(std::lround(target.x + tint.offset.x)),
            y = int(std::lround(target.y - tint.offset.y));
  const int w = int(std::lround(target.x + target.w)) - int(std::lround(target.x));
  const int h = int(std::lround(target.y + target.h)) - int(std::lround(target.y));
  if (w <= 0 || h <= 0 || !OnScreen({float(x), float(y), float(w), float(h)})) return nullptr;
  const BakedTextures::Piece* piece = nullptr;
  if (command.kind == ui::DrawCommand::Kind::Image) {
    const auto* picture = dynamic_cast<const SdlImage*>(command.image);
    SDL_Surface* pixels = picture ? picture->surface() : nullptr;
    if (!pixels) return nullptr;
    piece = &baked_.Picture(pixels, w, h, fill, ToSdl(tint.colour));
  } else {
    piece = &baked_.Rect(std::max(1, int(std::lround(w * fill))), h, ToSdl(tint.colour));
  }
  if (!piece->texture) return nullptr;
  place = {x, y, piece->width, piece->height};
  return piece;
}

SDL_Rect Renderer::OpaqueArea(const ui::DrawCommand& command) {
  const float fill = std::clamp(command.fill, 0.f, 1.f);
  if (!baking_ || command.rotation != 0 || command.kind == ui::DrawCommand::Kind::Text ||
      fill <= 0 || Channel(command.color.a) != 255) {
    return {};
  }
  SDL_Rect place;
  const BakedTextures::Piece* piece =
      BakedShape(command, {command.color, {0, 0}, false}, fill, place);
  if (!piece || !piece->opaque) return {};
  if (command.clipped) {
    const SDL_Rect clip = ClipOf(command, height_);
    SDL_Rect inside;
    return SDL_IntersectRect(&place, &clip, &inside) ? inside : SDL_Rect{};
  }
  return place;
}

size_t Renderer::DrawComposed(const ui::DrawList& list, size_t first) {
  const ui::DrawCommand& ground = list.commands[first];
  // Composing ahead of time pays only for a piece that is kept and drawn again.
  if (!baking_ || !caching_ || ground.kind != ui::DrawCommand::Kind::Rect || ground.outline ||
      OpaqueArea(ground).w <= 0) {
    return 0;
  }
  SDL_Rect area;
  const BakedTextures::Piece* base =
      BakedShape(ground, {ground.color, {0, 0}, false}, std::clamp(ground.fill, 0.f, 1.f), area);
  if (!base) return 0;
  const SDL_Rect clip = ground.clipped ? ClipOf(ground, height_) : SDL_Rect{};
  // The commands after it as long as what they draw lies inside it, under the same clip; one may
  // end the group part way, its other pieces then drawn on top as they would be anyway.
  group_.clear();
  size_t next = first + 1;
  bool part_way = false;
  for (; next < list.commands.size() && next - first <= kMostComposed; ++next) {
    const ui::DrawCommand& command = list.commands[next];
    if (command.rotation != 0 || command.clipped != ground.clipped) break;
    if (command.clipped) {
      const SDL_Rect own = ClipOf(command, height_);
      if (!SDL_RectEquals(&own, &clip)) break;
    }
    layers_.clear();
    BakedLayers(list, command, layers_);
    size_t inside = 0;
    for (; inside < layers_.size() && Inside(layers_[inside], area); ++inside) {
      group_.push_back(
          {layers_[inside].piece, layers_[inside].x - area.x, layers_[inside].y - area.y});
    }
    if (inside < layers_.size()) {
      // A command that draws nothing inside is left out whole, and may start a group of its own.
      part_way = inside > 0;
      layers_.erase(layers_.begin(), layers_.begin() + std::ptrdiff_t(inside));
      break;
    }
  }
  if (group_.empty()) return 0;
  const BakedTextures::Piece* composed = baked_.Composed(*base, group_);
  if (!composed) return 0;
  const size_t drawn = next - first + (part_way ? 1 : 0);
  if (ground.clipped && (clip.w <= 0 || clip.h <= 0)) return drawn;
  SDL_RenderSetClipRect(renderer_, ground.clipped ? &clip : nullptr);
  baked_.Copy(*composed, area.x, area.y);
  if (part_way) {
    for (const auto& layer : layers_) baked_.Copy(*layer.piece, layer.x, layer.y);
  }
  return drawn;
}

void Renderer::ClearAround(const ui::DrawList& list, int width) {
  SDL_SetRenderDrawColor(renderer_, Channel(background_.r), Channel(background_.g),
                         Channel(background_.b), 255);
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
  edges_.assign({0, height_});
  for (const SDL_Rect& r : covered_) {
    edges_.push_back(r.y);
    edges_.push_back(r.y + r.h);
  }
  std::sort(edges_.begin(), edges_.end());
  edges_.erase(std::unique(edges_.begin(), edges_.end()), edges_.end());
  gaps_.clear();
  for (size_t i = 0; i + 1 < edges_.size(); ++i) {
    const int top = edges_[i], bottom = edges_[i + 1];
    spans_.clear();
    for (const SDL_Rect& r : covered_) {
      if (r.y <= top && r.y + r.h >= bottom) spans_.emplace_back(r.x, r.x + r.w);
    }
    std::sort(spans_.begin(), spans_.end());
    int x = 0;
    for (const auto& [left, right] : spans_) {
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
    if (piece.texture) baked_.Copy(piece, gap.x, gap.y);
  }
}

void Renderer::DrawRuns(const ui::DrawList& list, const ui::DrawCommand& command,
                        const Tint& tint) {
  const size_t end =
      std::min<size_t>(list.runs.size(), size_t(command.firstRun) + command.runCount);
  for (size_t i = command.firstRun; i < end; ++i) {
    const ui::TextRun& run = list.runs[i];
    const Color colour = RunColour(tint.colour, tint.outline, run);
    if (colour.a <= 0 || run.text.empty()) continue;
    if (command.rotation == 0 && !OnScreen(run, tint.offset)) continue;
    const GlyphRun& glyphs = glyphs_.Get(run.text, PixelSize(run.fontSize), run.bold);
    if (!glyphs.texture) continue;
    const SDL_FRect target{run.origin.x + tint.offset.x,
                           float(height_) - run.origin.y - float(glyphs.ascent) - tint.offset.y,
                           float(glyphs.width), float(glyphs.height)};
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
  SDL_RenderDrawLineF(renderer_, target.x, target.y + target.h - 2, target.x + target.w,
                      target.y + target.h - 2);
}

}  // namespace engine::sdl
