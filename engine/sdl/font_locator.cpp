/*
 * Turns a fontconfig pattern into one font file and face index. FindFont parses the pattern, adds
 * the characters of the sample to it as a wish, takes fontconfig's closest match and then checks
 * that match itself, since the closest font need not satisfy the query. FindChineseFont is a fixed
 * query through the same path. ForgetFontList shuts fontconfig down, and the FcInit at the head of
 * FindFont is what lets a later search start it again.
 */
#include "engine/sdl/font_locator.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace engine::sdl {
namespace {

struct PatternDeleter {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
struct CharSetDeleter {
  void operator()(FcCharSet* c) const { FcCharSetDestroy(c); }
};

// Adds every code point of a UTF-8 text to a character set.
void AddCharacters(FcCharSet* set, const std::string& utf8) {
  const auto* bytes = reinterpret_cast<const FcChar8*>(utf8.data());
  int left = static_cast<int>(utf8.size());
  while (left > 0) {
    FcChar32 c = 0;
    const int used = FcUtf8ToUcs4(bytes, &c, left);
    // Malformed UTF-8 ends the walk, as no length is known to step over; characters before it stay
    // in the set.
    if (used <= 0) break;
    FcCharSetAddChar(set, c);
    bytes += used;
    left -= used;
  }
}

}  // namespace

std::optional<FontFace> FindFont(const std::string& pattern, const std::string& sample) {
  if (!FcInit()) return std::nullopt;
  std::unique_ptr<FcPattern, PatternDeleter> query(
      FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str())));
  if (!query) return std::nullopt;
  std::unique_ptr<FcCharSet, CharSetDeleter> wanted;
  if (!sample.empty()) {
    wanted.reset(FcCharSetCreate());
    AddCharacters(wanted.get(), sample);
    FcPatternAddCharSet(query.get(), FC_CHARSET, wanted.get());
  }
  FcConfigSubstitute(nullptr, query.get(), FcMatchPattern);
  FcDefaultSubstitute(query.get());
  FcResult result = FcResultNoMatch;
  std::unique_ptr<FcPattern, PatternDeleter> match(FcFontMatch(nullptr, query.get(), &result));
  if (!match) return std::nullopt;

  if (wanted) {
    FcCharSet* has = nullptr;
    // Counts wanted characters the face lacks: for a sample of ABC and a face with only A and B it
    // is 1, and the face is refused.
    if (FcPatternGetCharSet(match.get(), FC_CHARSET, 0, &has) != FcResultMatch ||
        FcCharSetSubtractCount(wanted.get(), has) != 0) {
      return std::nullopt;  // the closest face still lacks some of the characters
    }
  }
  FcChar8* file = nullptr;
  if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) return std::nullopt;
  int index = 0;
  FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
  // The path copies the string, which belongs to match and goes with it on return.
  return FontFace{std::filesystem::path(reinterpret_cast<const char*>(file)), index};
}

std::optional<FontFace> FindChineseFont(bool bold) {
  // Characters the game shows everywhere: a face without them is not a Chinese face.
  static const std::string kSample = "灵墟修为体力精力确定取消背包";
  return FindFont(bold ? "sans-serif:lang=zh-cn:weight=bold" : "sans-serif:lang=zh-cn", kSample);
}

void ForgetFontList() {
  FcFini();
}

}  // namespace engine::sdl
