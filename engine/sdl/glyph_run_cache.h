#pragma once
// Rendered pieces of text: each run of one style becomes a white texture once and is tinted
// when drawn, so a screen of unchanged text costs one copy per run. Runs not drawn for a while
// are let go. The runs of a screen can be rendered ahead of time on another thread, before the
// renderer exists (Rasterize), and handed to the cache, which then only makes their textures.
#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/sdl/font_library.h"
#include "engine/ui/draw_list.h"

namespace engine::sdl {

struct GlyphRun {
  SDL_Texture* texture = nullptr;  // null for text that draws nothing (spaces only)
  int width = 0, height = 0;
  int ascent = 0;  // pixels from the texture's top to the baseline
};

class GlyphRunCache {
 public:
  GlyphRunCache(SDL_Renderer* renderer, FontLibrary& fonts) : renderer_(renderer), fonts_(fonts) {}
  ~GlyphRunCache() { Clear(); }
  GlyphRunCache(const GlyphRunCache&) = delete;
  GlyphRunCache& operator=(const GlyphRunCache&) = delete;

  // The run of text at that pixel size, rendered now if not cached nor rendered ahead.
  const GlyphRun& Get(const std::string& utf8, int pixels, bool bold);

  // A run rendered ahead: its white pixels and ascent, under the cache's key.
  struct Rendered {
    std::string key;
    SDL_Surface* surface = nullptr;
    int ascent = 0;
  };
  // The runs of the draw list rendered with the fonts (of any thread, the fonts used by nothing
  // else meanwhile), each once.
  static std::vector<Rendered> Rasterize(FontLibrary& fonts, const ui::DrawList& list);
  // Takes runs rendered ahead; those the next frame does not draw are let go after it.
  void Adopt(std::vector<Rendered> rendered);
  // Ends a frame: runs unused for many frames are released.
  void EndFrame();
  void Clear();
  size_t size() const { return runs_.size(); }

 private:
  struct Entry {
    GlyphRun run;
    uint64_t last_used = 0;
  };
  static std::string Key(const std::string& utf8, int pixels, bool bold);
  static SDL_Surface* RenderSurface(FontLibrary& fonts, const std::string& utf8, int pixels,
                                    bool bold, int& ascent);
  GlyphRun Render(const std::string& utf8, int pixels, bool bold, const std::string& key);
  void DropAdopted();

  SDL_Renderer* renderer_;
  FontLibrary& fonts_;
  std::unordered_map<std::string, Entry> runs_;
  std::unordered_map<std::string, Rendered> adopted_;
  uint64_t frame_ = 0;
};

}  // namespace engine::sdl
