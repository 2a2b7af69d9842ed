#pragma once
// A text element: UTF-8 content with optional rich-text markup, laid out inside its rectangle.
// Font sizes are in units of the element (canvas units under an unscaled parent).
#include <string>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace engine::ui {

class Text final : public Graphic {
 public:
  const std::string& text() const { return text_; }
  void set_text(std::string text);
  float fontSize() const { return font_size_; }
  void set_fontSize(float size);
  bool bold() const { return bold_; }
  void set_bold(bool bold);
  Alignment alignment() const { return alignment_; }
  void set_alignment(Alignment a);
  // Wraps at the rectangle's width; otherwise lines overflow it.
  bool wrap() const { return wrap_; }
  void set_wrap(bool wrap);
  float lineSpacing() const { return line_spacing_; }
  void set_lineSpacing(float spacing);
  bool richText() const { return rich_; }
  void set_richText(bool rich);

  // Preferred width: the widest unwrapped line. Preferred height: all lines at the current width.
  float PreferredSize(int axis) override;
  // The layout at the current rectangle, in units of the element.
  const TextLayoutResult& Layout();
  void Draw(DrawList& list, const Placement& placement) override;

 private:
  void Changed() { ++version_; }

  std::string text_;
  float font_size_ = 28;
  bool bold_ = false;
  Alignment alignment_ = Alignment::UpperLeft;
  bool wrap_ = true;
  float line_spacing_ = 1;
  bool rich_ = true;

  // Caches, rebuilt when the content, the style, the colour, the width or the measurer changes.
  unsigned version_ = 1;
  struct Parsed {
    unsigned version = 0;
    unsigned measurer = ~0u;
    Color color;
    std::vector<StyledSpan> spans;
  } parsed_;
  struct Cached {
    unsigned version = 0;
    float wrap = -1, box = -1;
    TextLayoutResult result;
  } wrapped_, unwrapped_;
  bool Fresh(const Cached& cache, float wrap, float box) const;
  void Parse();
  const TextLayoutResult& LayoutInto(Cached& cache, float wrap, float box);
};

}  // namespace engine::ui
