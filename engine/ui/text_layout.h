#pragma once
// Rich-text parsing and line layout, independent of any component.
//
// The markup is a small subset: <color=#rrggbb> or <color=#rrggbbaa> ... </color>, <size=n> ...
// </size>, <b> ... </b>. Anything else, including a malformed or unmatched tag, is shown as
// written.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/ui/alignment.h"
#include "engine/ui/geometry.h"

namespace engine::ui {

struct TextStyle {
  Color color;
  float size = 28;
  bool bold = false;
  bool operator==(const TextStyle&) const = default;
};

struct StyledSpan {
  std::string text;
  TextStyle style;
};

// Splits markup into spans of one style, starting from base. Without rich, one span of all.
void ParseRichText(std::string_view markup, const TextStyle& base, bool rich,
                   std::vector<StyledSpan>& out);

struct LayoutRun {
  std::string text;
  TextStyle style;
  float x = 0;  // left edge, relative to the box's left
  float width = 0;
};

struct LayoutLine {
  size_t firstRun = 0, runCount = 0;
  float width = 0;
  float height = 0;   // largest font's line height on the line, times the line spacing
  float top = 0;      // distance from the top of the text to the line's top
  float descent = 0;  // baseline height above the line's bottom
};

struct TextLayoutResult {
  std::vector<LayoutRun> runs;
  std::vector<LayoutLine> lines;
  float width = 0;   // widest line
  float height = 0;  // all lines
};

struct TextLayoutSettings {
  float maxWidth = 0;  // wrapping width; <= 0 means no wrapping
  float lineSpacing = 1;
  float baseSize = 28;  // the height of a line without characters
  Alignment alignment = Alignment::UpperLeft;
  float boxWidth = 0;  // lines are placed horizontally inside it by the alignment
};

// Breaks spans into lines (at "\n", and when wrapping, before a word or a wide character that
// would cross maxWidth) and places the runs of each line. A line holds every unit that fits its
// width; closing punctuation stays with what it follows and opening punctuation with what it
// precedes, and a number keeps the wide character after it ("3倍"), so none of them is left
// alone at the start or end of a line; a short name in corner brackets (up to six characters,
// 「搜索」) is not split.
void LayoutText(const std::vector<StyledSpan>& spans, const TextLayoutSettings& settings,
                TextLayoutResult& out);

// "#rrggbb" or "#rrggbbaa"; false when malformed.
bool ParseHexColor(std::string_view text, Color& out);

}  // namespace engine::ui
