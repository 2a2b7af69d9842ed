#include "engine/ui/text_layout.h"

#include <algorithm>
#include <charconv>

#include "engine/ui/text_measurer.h"

namespace engine::ui {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads a tag starting at markup[i] == '<'; on success applies it to the style stack and
// returns the tag's length, else 0.
size_t ApplyTag(std::string_view markup, size_t i, std::vector<TextStyle>& stack,
                std::vector<char>& kinds) {
  const size_t close = markup.find('>', i);
  if (close == std::string_view::npos) return 0;
  const std::string_view tag = markup.substr(i + 1, close - i - 1);
  const size_t length = close - i + 1;
  TextStyle style = stack.back();
  if (tag == "b") {
    style.bold = true;
    kinds.push_back('b');
  } else if (tag.starts_with("color=")) {
    if (!ParseHexColor(tag.substr(6), style.color)) return 0;
    kinds.push_back('c');
  } else if (tag.starts_with("size=")) {
    const std::string_view number = tag.substr(5);
    float size = 0;
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), size);
    if (error != std::errc() || end != number.data() + number.size() || size <= 0) return 0;
    style.size = size;
    kinds.push_back('s');
  } else if (tag == "/b" || tag == "/color" || tag == "/size") {
    const char kind = tag == "/b" ? 'b' : tag == "/color" ? 'c' : 's';
    if (kinds.empty() || kinds.back() != kind) return 0;
    kinds.pop_back();
    stack.pop_back();
    return length;
  } else {
    return 0;
  }
  stack.push_back(style);
  return length;
}

// Punctuation that closes (a full stop, a comma, a closing bracket): it may not start a line.
bool ClosesText(char32_t c) {
  switch (c) {
    case U'，':
    case U'。':
    case U'、':
    case U'；':
    case U'：':
    case U'？':
    case U'！':
    case U'）':
    case U'》':
    case U'」':
    case U'』':
    case U'】':
    case U'〉':
    case U'”':
    case U'’':
    case U'…':
    case U'·':
    case U'～':
    case U'%':
    case U'％':
    case ',':
    case '.':
    case ';':
    case ':':
    case '?':
    case '!':
    case ')':
    case ']':
      return true;
    default:
      return false;
  }
}

// Punctuation that opens (an opening bracket or quote): it may not end a line.
bool OpensText(char32_t c) {
  switch (c) {
    case U'（':
    case U'《':
    case U'「':
    case U'『':
    case U'【':
    case U'〈':
    case U'“':
    case U'‘':
    case '(':
    case '[':
      return true;
    default:
      return false;
  }
}

// A piece of a line that is placed as a whole: a word, a space or a wide character, possibly
// crossing style changes.
struct Piece {
  std::string text;
  TextStyle style;
};

class LineBuilder {
 public:
  LineBuilder(const TextLayoutSettings& settings, TextLayoutResult& out)
      : settings_(settings), out_(out), measure_(textMeasurer()) {
    out_.runs.clear();
    out_.lines.clear();
    out_.width = out_.height = 0;
    Begin();
  }

  // Places a unit of pieces; wraps first when it would cross the width on a non-empty line.
  void Place(const std::vector<Piece>& unit, bool is_space) {
    float width = 0;
    for (const Piece& piece : unit)
      width += measure_.Width(piece.text, piece.style.size, piece.style.bold);
    if (settings_.maxWidth > 0 && line_width_ > 0 &&
        line_width_ + width > settings_.maxWidth + 1e-3f) {
      if (is_space) return;  // a space that does not fit ends the line and is not shown
      Break();
    }
    for (const Piece& piece : unit) Append(piece);
    line_width_ += width;
  }
  void Break() {
    Finish();
    Begin();
  }
  void End() { Finish(); }

 private:
  void Begin() {
    LayoutLine line;
    line.firstRun = out_.runs.size();
    out_.lines.push_back(line);
    line_width_ = 0;
  }
  void Append(const Piece& piece) {
    LayoutLine& line = out_.lines.back();
    if (line.runCount > 0 && out_.runs.back().style == piece.style) {
      out_.runs.back().text += piece.text;
    } else {
      out_.runs.push_back({piece.text, piece.style, 0, 0});
      ++line.runCount;
    }
  }
  void Finish() {
    LayoutLine& line = out_.lines.back();
    float x = 0, height = 0, descent = 0;
    for (size_t r = line.firstRun; r < line.firstRun + line.runCount; ++r) {
      LayoutRun& run = out_.runs[r];
      run.x = x;
      run.width = measure_.Width(run.text, run.style.size, run.style.bold);
      x += run.width;
      height = std::max(height, measure_.LineHeight(run.style.size));
      descent = std::max(descent, measure_.Descent(run.style.size));
    }
    if (line.runCount == 0) {
      height = measure_.LineHeight(settings_.baseSize);
      descent = measure_.Descent(settings_.baseSize);
    }
    line.width = x;
    line.height = height * settings_.lineSpacing;
    line.descent = descent;
    line.top = out_.height;
    const float shift = (settings_.boxWidth - x) * HorizontalFraction(settings_.alignment);
    for (size_t r = line.firstRun; r < line.firstRun + line.runCount; ++r) out_.runs[r].x += shift;
    out_.height += line.height;
    out_.width = std::max(out_.width, x);
  }

  const TextLayoutSettings& settings_;
  TextLayoutResult& out_;
  const TextMeasurer& measure_;
  float line_width_ = 0;
};

}  // namespace

bool ParseHexColor(std::string_view text, Color& out) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
  float channels[4] = {1, 1, 1, 1};
  for (size_t c = 0; c * 2 + 1 < text.size(); ++c) {
    const int hi = HexDigit(text[1 + c * 2]), lo = HexDigit(text[2 + c * 2]);
    if (hi < 0 || lo < 0) return false;
    channels[c] = static_cast<float>(hi * 16 + lo) / 255.f;
  }
  out = {channels[0], channels[1], channels[2], channels[3]};
  return true;
}

void ParseRichText(std::string_view markup, const TextStyle& base, bool rich,
                   std::vector<StyledSpan>& out) {
  out.clear();
  if (!rich) {
    out.push_back({std::string(markup), base});
    return;
  }
  std::vector<TextStyle> stack{base};
  std::vector<char> kinds;
  std::string pending;
  const auto flush = [&] {
    if (!pending.empty()) out.push_back({std::move(pending), stack.back()});
    pending.clear();
  };
  for (size_t i = 0; i < markup.size();) {
    if (markup[i] == '<') {
      std::vector<TextStyle> trial = stack;
      std::vector<char> trial_kinds = kinds;
      if (const size_t length = ApplyTag(markup, i, trial, trial_kinds)) {
        flush();
        stack = std::move(trial);
        kinds = std::move(trial_kinds);
        i += length;
        continue;
      }
    }
    pending += markup[i++];
  }
  flush();
}

// The longest name in corner brackets kept on one line, in characters.
constexpr int kQuotedKeptTogether = 6;

void LayoutText(const std::vector<StyledSpan>& spans, const TextLayoutSettings& settings,
                TextLayoutResult& out) {
  LineBuilder lines(settings, out);
  // The unit being gathered: placed as a whole once the next character shows where it ends.
  std::vector<Piece> unit;
  char32_t last = 0;        // the unit's last character
  bool last_digit = false;  // it ends in a run of digits (a number before its measure word)
  // Characters still to keep together after a corner bracket: a short name in 「」 (a button's,
  // a place's) is not split, as the player reads it where it stands; a long quotation wraps.
  int quoted = 0;
  const auto add = [&](std::string_view bytes, const TextStyle& style, char32_t c) {
    if (!unit.empty() && unit.back().style == style) {
      unit.back().text += bytes;
    } else {
      unit.push_back({std::string(bytes), style});
    }
    last = c;
    last_digit = c >= '0' && c <= '9';
  };
  const auto flush = [&] {
    if (!unit.empty()) lines.Place(unit, false);
    unit.clear();
    last = 0;
    last_digit = false;
  };
  for (const StyledSpan& span : spans) {
    const std::string_view text = span.text;
    for (size_t i = 0; i < text.size();) {
      const size_t start = i;
      const char32_t c = NextCodePoint(text, i);
      const std::string_view bytes = text.substr(start, i - start);
      const bool in_quote = quoted > 0;
      quoted = c == U'」' || c == U'』' ? 0 : std::max(quoted - 1, 0);
      if (c == '\n') {
        flush();
        lines.Break();
      } else if (c == ' ' || c == '\t') {
        flush();
        lines.Place({{std::string(bytes), span.style}}, true);
      } else if (unit.empty() || ClosesText(c) || OpensText(last) || in_quote) {
        // A closing mark never starts a line and an opening one never ends it: both stay with
        // their neighbour.
        add(bytes, span.style, c);
      } else if (IsWide(c)) {
        // A break may fall before a wide character, except between a number and the measure
        // word after it ("3倍", "10级").
        if (!last_digit) flush();
        add(bytes, span.style, c);
      } else {
        // Latin letters and digits make words; a word after a wide character starts a new unit.
        if (IsWide(last)) flush();
        add(bytes, span.style, c);
      }
      if (c == U'「' || c == U'『') quoted = kQuotedKeptTogether;
    }
  }
  flush();
  lines.End();
}

}  // namespace engine::ui
