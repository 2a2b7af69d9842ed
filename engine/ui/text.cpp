/*
 * Turns a string into styled spans, lays them out in lines and adds the runs to a draw list,
 * repeating the parse and the layout only when their inputs changed. A setter that really changes
 * a value raises version_, and the caches compare the version they stored with it. The work waits
 * until a size, a layout or a draw asks for it.
 */
#include "engine/ui/text.h"

#include "engine/ui/text_measurer.h"

namespace engine::ui {

void Text::set_text(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Changed();
}
void Text::set_fontSize(float size) {
  if (size != font_size_) font_size_ = size, Changed();
}
void Text::set_bold(bool bold) {
  if (bold != bold_) bold_ = bold, Changed();
}
void Text::set_alignment(Alignment a) {
  if (a != alignment_) alignment_ = a, Changed();
}
void Text::set_wrap(bool wrap) {
  if (wrap != wrap_) wrap_ = wrap, Changed();
}
void Text::set_lineSpacing(float spacing) {
  if (spacing != line_spacing_) line_spacing_ = spacing, Changed();
}
void Text::set_richText(bool rich) {
  if (rich != rich_) rich_ = rich, Changed();
}

void Text::Parse() {
  const unsigned measurer = textMeasurerGeneration();
  if (parsed_.version == version_ && parsed_.measurer == measurer && parsed_.color == color())
    return;
  ParseRichText(text_, {color(), font_size_, bold_}, rich_, parsed_.spans);
  parsed_.version = version_;
  parsed_.measurer = measurer;
  parsed_.color = color();
  ++version_;  // the layouts made from the old spans are stale
  // Stored again after the raise, or the next Parse would see a mismatch and redo the work on
  // every call.
  parsed_.version = version_;
}

bool Text::Fresh(const Cached& cache, float wrap, float box) const {
  return cache.version == version_ && cache.wrap == wrap && cache.box == box;
}

const TextLayoutResult& Text::LayoutInto(Cached& cache, float wrap, float box) {
  // Comes before the freshness test because it can raise version_ and so make this cache stale.
  Parse();
  if (Fresh(cache, wrap, box)) return cache.result;
  TextLayoutSettings settings;
  settings.maxWidth = wrap;
  settings.lineSpacing = line_spacing_;
  settings.baseSize = font_size_;
  settings.alignment = alignment_;
  settings.boxWidth = box;
  LayoutText(parsed_.spans, settings, cache.result);
  cache.version = version_;
  cache.wrap = wrap;
  cache.box = box;
  return cache.result;
}

const TextLayoutResult& Text::Layout() {
  const float width = rectTransform().rect().width;
  return LayoutInto(wrapped_, wrap_ ? width : 0, width);
}

float Text::PreferredSize(int axis) {
  // A separate cache, so asking for the width does not displace the wrapped layout.
  if (axis == 0) return LayoutInto(unwrapped_, 0, 0).width;
  return Layout().height;
}

void Text::Draw(DrawList& list, const Placement& placement) {
  const Rect box = rectTransform().rect();
  const TextLayoutResult& layout = Layout();
  DrawCommand command = placement.Command(DrawCommand::Kind::Text, gameObject(), box, {1, 1, 1, 1});
  ApplyOutline(command, placement);
  command.firstRun = static_cast<uint32_t>(list.runs.size());
  // The spare height is shared out by the alignment: a box of 100 with 40 of text and a fraction
  // of 0.5 starts the text 30 below the box's top.
  const float top =
      box.yMax() - (box.height - layout.height) * VerticalFractionFromTop(alignment());
  for (const LayoutLine& line : layout.lines) {
    // line.top counts down from the text's top while y runs up, so subtracting top and height
    // reaches the line's lower edge, and the baseline lies descent above it.
    const float baseline = top - line.top - line.height + line.descent;
    for (size_t r = line.firstRun; r < line.firstRun + line.runCount; ++r) {
      const LayoutRun& run = layout.runs[r];
      const Color c = run.style.color;
      const Color tint = placement.tint;
      list.runs.push_back(
          {run.text,
           placement.Map(Vec2{box.x + run.x, baseline}),
           run.width * placement.scale.x,
           run.style.size * placement.scale.y,
           {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a * placement.alpha},
           run.style.bold});
    }
  }
  command.runCount = static_cast<uint32_t>(list.runs.size()) - command.firstRun;
  list.commands.push_back(command);
}

}  // namespace engine::ui
