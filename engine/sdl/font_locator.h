#pragma once
// Finds font files through fontconfig: the best face for a language or for given characters,
// with the face index inside a collection (.ttc), which must be passed on when opening the file
// or another face of the collection draws different glyphs.
#include <filesystem>
#include <optional>
#include <string>

namespace engine::sdl {

struct FontFace {
  std::filesystem::path file;
  int index = 0;
};

// pattern is a fontconfig pattern such as "sans-serif:lang=zh-cn" or "emoji:color=true".
// sample, when not empty, is text the face must be able to draw (UTF-8); a face that lacks any
// of its characters is not returned. Nothing when no installed font qualifies.
std::optional<FontFace> FindFont(const std::string& pattern, const std::string& sample = {});

// The regular CJK face of the game: simplified Chinese, able to draw the sample of common game
// characters.
std::optional<FontFace> FindChineseFont(bool bold = false);

// Lets fontconfig's configuration and font list go (several megabytes) once the files are
// chosen; a later search loads them again.
void ForgetFontList();

}  // namespace engine::sdl
