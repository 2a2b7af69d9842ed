#include "engine/sdl/glyph_run_cache.h"

#include <SDL_ttf.h>

#include <iterator>

namespace engine::sdl {
namespace {
// Half a minute at 60 frames per second; a list scrolled back into view is still there.
constexpr uint64_t kKeepFrames = 1800;
}

GlyphRun GlyphRunCache::Render(const std::string& utf8, int pixels, bool bold) {
  GlyphRun run;
  TTF_Font* font = fonts_.Get(pixels, bold);
  run.ascent = TTF_FontAscent(font);
  SDL_Surface* surface = TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
  if (!surface) return run;
  run.width = surface->w;
  run.height = surface->h;
  run.texture = SDL_CreateTextureFromSurface(renderer_, surface);
  if (run.texture) SDL_SetTextureBlendMode(run.texture, SDL_BLENDMODE_BLEND);
  SDL_FreeSurface(surface);
  return run;
}

const GlyphRun& GlyphRunCache::Get(const std::string& utf8, int pixels, bool bold) {
  std::string key = std::to_string(pixels);
  key.push_back(bold ? 'b' : 'r');
  key.append(utf8);
  auto it = runs_.find(key);
  if (it == runs_.end())
    it = runs_.emplace(std::move(key), Entry{Render(utf8, pixels, bold), 0}).first;
  it->second.last_used = frame_;
  return it->second.run;
}

void GlyphRunCache::EndFrame() {
  ++frame_;
  if (frame_ % 600 != 0) return;  // sweep every ten seconds
  for (auto it = runs_.begin(); it != runs_.end();) {
    if (frame_ - it->second.last_used > kKeepFrames) {
      if (it->second.run.texture) SDL_DestroyTexture(it->second.run.texture);
      it = runs_.erase(it);
    } else {
      ++it;
    }
  }
}

void GlyphRunCache::Clear() {
  for (auto& [key, entry] : runs_) {
    if (entry.run.texture) SDL_DestroyTexture(entry.run.texture);
  }
  runs_.clear();
}

}  // namespace engine::sdl
