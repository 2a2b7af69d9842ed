#pragma once
// Rendered pieces of text: each run of one style becomes a white texture once and is tinted
// when drawn, so a screen of unchanged text costs one copy per run. Runs not drawn for a while
// are let go.
#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/sdl/font_library.h"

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

  // The run of text at that pixel size, rendered now if not cached.
  const GlyphRun& Get(const std::string& utf8, int pixels, bool bold);
  // Ends a frame: runs unused for many frames are released.
  void EndFrame();
  void Clear();
  size_t size() const { return runs_.size(); }

 private:
  struct Entry {
    GlyphRun run;
    uint64_t last_used = 0;
  };
  GlyphRun Render(const std::string& utf8, int pixels, bool bold);

  SDL_Renderer* renderer_;
  FontLibrary& fonts_;
  std::unordered_map<std::string, Entry> runs_;
  uint64_t frame_ = 0;
};

}  // namespace engine::sdl
