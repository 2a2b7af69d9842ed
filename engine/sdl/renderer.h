#pragma once
// Draws the UI's draw list with an SDL renderer: flat rectangles, tinted pictures cut by their
// fill amount, text runs from the glyph-run cache, outlines, rotation about the pivot and clip
// rectangles. The list is in screen pixels with y up; SDL's y runs down.
#include <SDL.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/sdl/baked_textures.h"
#include "engine/sdl/font_library.h"
#include "engine/sdl/glyph_run_cache.h"
#include "engine/sdl/texture_cache.h"
#include "engine/ui/draw_list.h"

namespace engine::sdl {

class Renderer {
 public:
  Renderer(SDL_Renderer* renderer, FontLibrary& fonts);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Clears to the background and draws the list; Present shows it.
  void Draw(const ui::DrawList& list);
  // The text being composed in an input method, in a box whose lower-left corner is at
  // (screen pixels, y up).
  void DrawComposition(const std::string& text, ui::Vec2 at, float pixels);
  void Present() { SDL_RenderPresent(renderer_); }

  // With caching off, every picture and text run is made again each frame (for measurements).
  void set_caching(bool caching) { caching_ = caching; }
  const GlyphRunCache& glyphRuns() const { return glyphs_; }
  // Text runs rendered ahead of the frame that draws them.
  void AdoptGlyphRuns(std::vector<GlyphRunCache::Rendered> runs) { glyphs_.Adopt(std::move(runs)); }
  void set_background(Color colour) { background_ = colour; }
  // Baked pieces are on by default for the software renderer; off, it draws as a GPU renderer
  // does (scaled and tinted copies), which tests use to check that path too.
  void set_baking(bool baking) { baking_ = baking; }
  bool baking() const { return baking_; }

 private:
  void WarmUp();
  struct Tint {
    Color colour;
    ui::Vec2 offset;  // pixels, y up (outline copies)
    bool outline = false;
  };
  // The four outline copies, when the command has an outline, then the command itself; returns
  // how many.
  static int TintsOf(const ui::DrawCommand& command, Tint (&tints)[5]);
  void DrawCommand(const ui::DrawList& list, const ui::DrawCommand& command);
  void DrawShape(const ui::DrawCommand& command, const Tint& tint);
  void DrawRuns(const ui::DrawList& list, const ui::DrawCommand& command, const Tint& tint);
  void Copy(SDL_Texture* texture, const SDL_Rect* source, SDL_FRect target,
            const ui::DrawCommand& command, const Color& colour);
  SDL_FRect ToScreen(const ui::Rect& rect) const;
  // Whether something placed there (screen pixels, y down) reaches the output at all: what lies
  // wholly outside (a panel moved out of view) is neither drawn nor made into a texture.
  bool OnScreen(const SDL_FRect& place) const;
  bool OnScreen(const ui::TextRun& run, ui::Vec2 offset) const;
  // Software renderer, unrotated: the baked pieces that draw the command, at whole pixels, added
  // to `layers` in drawing order.
  void BakedLayers(const ui::DrawList& list, const ui::DrawCommand& command,
                   std::vector<BakedTextures::Placed>& layers);
  // The baked piece of a shape and where it goes; null when nothing is drawn.
  const BakedTextures::Piece* BakedShape(const ui::DrawCommand& command, const Tint& tint,
                                         float fill, SDL_Rect& place);
  // The screen pixels a command replaces outright, whatever lay below; empty when none.
  SDL_Rect OpaqueArea(const ui::DrawCommand& command);
  // An opaque flat rectangle and what the commands after it draw inside it, as one piece
  // composed ahead of time (with caching on). Returns how many commands it drew, none when the
  // rectangle does not qualify or its piece is not composed yet.
  size_t DrawComposed(const ui::DrawList& list, size_t first);
  // Fills with the background what no opaque piece of the list will cover.
  void ClearAround(const ui::DrawList& list, int width);

  SDL_Renderer* renderer_;
  TextureCache textures_;
  GlyphRunCache glyphs_;
  BakedTextures baked_;  // the software renderer's pieces at their drawn size and colour
  bool baking_ = false;
  SDL_Texture* white_ = nullptr;  // 1x1, stretched and tinted for flat rectangles
  int width_ = 0, height_ = 0;    // output size of the frame being drawn
  // ClearAround's working space, kept between frames
  std::vector<SDL_Rect> covered_, gaps_;
  std::vector<int> edges_;
  std::vector<std::pair<int, int>> spans_;
  std::vector<BakedTextures::Placed> layers_, group_;  // the same for drawing baked pieces
  bool caching_ = true;
  Color background_{0.08f, 0.106f, 0.17f, 1};
};

}  // namespace engine::sdl
