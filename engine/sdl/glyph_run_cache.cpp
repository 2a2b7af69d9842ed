/*
 * Keeps one texture for each combination of text, pixel size and weight. Get looks the key up and
 * on a miss has Render make the texture, from a surface handed over through Adopt if there is one,
 * else from a fresh rendering. Rasterize makes such surfaces without touching a renderer or the
 * cache. The cache owns its textures and adopted surfaces; EndFrame advances the frame count that
 * ages the textures and frees the surfaces left over.
 */
#include "engine/sdl/glyph_run_cache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <unordered_set>
#include <utility>

namespace engine::sdl {
namespace {
// Half a minute at 60 frames per second; a list scrolled back into view is still there.
constexpr uint64_t kKeepFrames = 1800;
}  // namespace

std::string GlyphRunCache::Key(const std::string& utf8, int pixels, bool bold) {
  std::string key = std::to_string(pixels);
  // The letter also ends the number, so size 1 with text "2x" (1r2x) and size 12 with "x" (12rx)
  // stay apart.
  key.push_back(bold ? 'b' : 'r');
  key.append(utf8);
  return key;
}

SDL_Surface* GlyphRunCache::RenderSurface(FontLibrary& fonts, const std::string& utf8, int pixels,
                                          bool bold, int& ascent) {
  TTF_Font* font = fonts.Get(pixels, bold);
  ascent = TTF_FontAscent(font);
  return TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
}

GlyphRun GlyphRunCache::Render(const std::string& utf8, int pixels, bool bold,
                               const std::string& key) {
  GlyphRun run;
  SDL_Surface* surface = nullptr;
  if (auto ahead = adopted_.find(key); ahead != adopted_.end()) {
    // Takes the surface out of the entry, so that it is freed once, below, after the texture is
    // made.
    surface = std::exchange(ahead->second.surface, nullptr);
    run.ascent = ahead->second.ascent;
    adopted_.erase(ahead);
  } else {
    surface = RenderSurface(fonts_, utf8, pixels, bold, run.ascent);
  }
  if (!surface) return run;
  run.width = surface->w;
  run.height = surface->h;
  run.texture = SDL_CreateTextureFromSurface(renderer_, surface);
  if (run.texture) SDL_SetTextureBlendMode(run.texture, SDL_BLENDMODE_BLEND);
  SDL_FreeSurface(surface);
  return run;
}

const GlyphRun& GlyphRunCache::Get(const std::string& utf8, int pixels, bool bold) {
  std::string key = Key(utf8, pixels, bold);
  auto it = runs_.find(key);
  if (it == runs_.end()) {
    GlyphRun run = Render(utf8, pixels, bold, key);
    // A run without a texture is stored too, so text that gives no surface is not rendered again
    // at each draw.
    it = runs_.emplace(std::move(key), Entry{run, 0}).first;
  }
  it->second.last_used = frame_;
  return it->second.run;
}

std::vector<GlyphRunCache::Rendered> GlyphRunCache::Rasterize(FontLibrary& fonts,
                                                              const ui::DrawList& list) {
  std::vector<Rendered> rendered;
  std::unordered_set<std::string> seen;
  for (const ui::TextRun& run : list.runs) {
    // The pixel size as the renderer rounds it.
    const int pixels = std::max(1, int(std::lround(run.fontSize)));
    std::string key = Key(run.text, pixels, run.bold);
    if (run.text.empty() || !seen.insert(key).second) continue;
    Rendered ahead{std::move(key), nullptr, 0};
    ahead.surface = RenderSurface(fonts, run.text, pixels, run.bold, ahead.ascent);
    rendered.push_back(std::move(ahead));
  }
  return rendered;
}

void GlyphRunCache::Adopt(std::vector<Rendered> rendered) {
  DropAdopted();
  for (Rendered& ahead : rendered) {
    // Copied first, because the move in the next statement may empty ahead.key.
    const std::string key = ahead.key;
    adopted_.emplace(key, std::move(ahead));
  }
}

void GlyphRunCache::DropAdopted() {
  for (auto& [key, ahead] : adopted_) {
    if (ahead.surface) SDL_FreeSurface(ahead.surface);
  }
  adopted_.clear();
}

void GlyphRunCache::EndFrame() {
  ++frame_;
  DropAdopted();                  // what the frame did not draw
  if (frame_ % 600 != 0) return;  // sweep every ten seconds
  for (auto it = runs_.begin(); it != runs_.end();) {
    // With sweeps 600 frames apart, a run goes 1801 to 2400 frames after its last use: one last
    // drawn at frame 0 survives the sweep at 1800 and goes at 2400.
    if (frame_ - it->second.last_used > kKeepFrames) {
      if (it->second.run.texture) SDL_DestroyTexture(it->second.run.texture);
      it = runs_.erase(it);
    } else {
      ++it;
    }
  }
}

// Also run by the destructor, so the renderer must still exist when the cache is destroyed.
void GlyphRunCache::Clear() {
  DropAdopted();
  for (auto& [key, entry] : runs_) {
    if (entry.run.texture) SDL_DestroyTexture(entry.run.texture);
  }
  runs_.clear();
}

}  // namespace engine::sdl
