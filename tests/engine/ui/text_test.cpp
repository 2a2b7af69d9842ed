#include "engine/ui/text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/outline.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/text_measurer.h"
#include "tests/engine/ui/ui_fixture.h"

using engine::Color;
using engine::GameObject;
using engine::ui::StyledSpan;
using engine::ui::TextStyle;

namespace {

TEST(RichText, ParsesTheSubsetAndShowsAnythingElseAsWritten) {
  const TextStyle base{{1, 1, 1, 1}, 20, false};
  struct Case {
    const char* markup;
    std::vector<StyledSpan> spans;
  } cases[] = {
      {"plain", {{"plain", base}}},
      {"a<color=#ff0000>红</color>b",
       {{"a", base}, {"红", {{1, 0, 0, 1}, 20, false}}, {"b", base}}},
      {"<color=#00ff0080>半</color>", {{"半", {{0, 1, 0, 128 / 255.f}, 20, false}}}},
      {"<size=40><b>大</b></size>", {{"大", {{1, 1, 1, 1}, 40, true}}}},
      {"<color=red>x</color>", {{"<color=red>x</color>", base}}},
      {"<size=>x", {{"<size=>x", base}}},
      {"a</b>", {{"a</b>", base}}},
      {"<b>x</size></b>", {{"x</size>", {{1, 1, 1, 1}, 20, true}}}},
      {"1 < 2", {{"1 < 2", base}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.markup);
    std::vector<StyledSpan> spans;
    engine::ui::ParseRichText(c.markup, base, true, spans);
    ASSERT_EQ(spans.size(), c.spans.size());
    for (size_t i = 0; i < spans.size(); ++i) {
      EXPECT_EQ(spans[i].text, c.spans[i].text);
      EXPECT_EQ(spans[i].style, c.spans[i].style);
    }
  }
  std::vector<StyledSpan> raw;
  engine::ui::ParseRichText("<b>x</b>", base, false, raw);
  EXPECT_EQ(raw[0].text, "<b>x</b>");
}

TEST(TextLayout, WrapsAtSpacesAndBetweenWideCharacters) {
  std::vector<StyledSpan> spans{{"ab cd 灵石灵石", {{1, 1, 1, 1}, 10, false}}};
  engine::ui::TextLayoutResult out;
  engine::ui::TextLayoutSettings settings;
  settings.maxWidth = 30;  // "ab cd" is 27.5 wide; the space after it does not fit and is dropped
  settings.baseSize = 10;
  engine::ui::LayoutText(spans, settings, out);
  ASSERT_EQ(out.lines.size(), 3u);
  EXPECT_EQ(out.runs[out.lines[0].firstRun].text, "ab cd");
  EXPECT_EQ(out.runs[out.lines[1].firstRun].text, "灵石灵");
  EXPECT_EQ(out.runs[out.lines[2].firstRun].text, "石");
  EXPECT_FLOAT_EQ(out.height, 36);
  settings.maxWidth = 0;
  engine::ui::LayoutText(spans, settings, out);
  EXPECT_EQ(out.lines.size(), 1u);
  EXPECT_FLOAT_EQ(out.width, 6 * 5.5f + 4 * 10);
}

// Where a wrapped line may end, with the headless measurer (wide characters 10, others 5.5 at
// size 10): a line holds every unit that fits, punctuation that closes stays with what it
// follows, punctuation that opens with what follows it, a number with its measure word, and a
// short name in corner brackets with itself.
TEST(TextLayout, LinesHoldWhatFitsAndLeaveNoMarkOrMeasureWordAlone) {
  struct Case {
    const char* text;
    float width;
    std::vector<std::string> lines;
  };
  for (const Case& c : std::vector<Case>{
           {"灵石灵石灵石", 40, {"灵石灵石", "灵石"}},      // four fit, not three
           {"灵石灵石。", 40, {"灵石灵", "石。"}},          // no line starts with "。"
           {"获得2倍，3倍，", 60, {"获得2倍，", "3倍，"}},  // "3" keeps "倍" and "，"
           {"甲乙丙（丁）", 40, {"甲乙丙", "（丁）"}},      // no line ends with "（"
           {"灵石，灵石", 60, {"灵石，灵石"}},
           {"ab灵石", 20, {"ab", "灵石"}},
           {"点「搜索」试试", 40, {"点", "「搜索」", "试试"}},  // a short name in 「」 stays whole
           {"甲「乙丙丁戊己庚辛壬」", 80, {"甲「乙丙丁戊己庚", "辛壬」"}},  // past six it wraps
       }) {
    SCOPED_TRACE(c.text);
    std::vector<StyledSpan> spans{{c.text, {{1, 1, 1, 1}, 10, false}}};
    engine::ui::TextLayoutResult out;
    engine::ui::TextLayoutSettings settings;
    settings.maxWidth = c.width;
    settings.baseSize = 10;
    engine::ui::LayoutText(spans, settings, out);
    std::vector<std::string> lines;
    for (const auto& line : out.lines) {
      std::string text;
      for (size_t r = line.firstRun; r < line.firstRun + line.runCount; ++r)
        text += out.runs[r].text;
      lines.push_back(text);
    }
    EXPECT_EQ(lines, c.lines);
  }
}

class TextDrawTest : public UiFixture {};

TEST_F(TextDrawTest, DrawListCarriesRunsPlacedOnScreen) {
  engine::ui::RectTransform::Of(*canvas());
  GameObject* label = Element("标签", canvas(), {0, 0}, {200, 100});
  auto* text = label->AddComponent<engine::ui::Text>();
  text->set_fontSize(20);
  text->set_alignment(engine::ui::Alignment::MiddleCenter);
  text->set_text("<color=#ff0000>灵</color>石");
  auto* outline = label->AddComponent<engine::ui::Outline>();
  outline->set_effectDistance({2, 2});
  GameObject* bar = Element("血条", canvas(), {0, -300}, {300, 20});
  auto* image = bar->AddComponent<engine::ui::Image>();
  image->set_fillAmount(0.25f);
  image->set_color({0, 1, 0, 1});

  const auto& list = engine::ui::System::current().BuildDrawList();
  ASSERT_EQ(list.commands.size(), 2u);
  const auto& shown = list.commands[0];
  EXPECT_EQ(shown.kind, engine::ui::DrawCommand::Kind::Text);
  EXPECT_EQ(shown.rect, (engine::ui::Rect{440, 1030, 200, 100}));
  EXPECT_TRUE(shown.outline);
  ASSERT_EQ(shown.runCount, 2u);
  const auto& first = list.runs[shown.firstRun];
  EXPECT_EQ(first.text, "灵");
  EXPECT_EQ(first.color, (Color{1, 0, 0, 1}));
  // Two 20-unit characters centred in 200: x from 520; one 24-unit line centred in 100 high.
  EXPECT_FLOAT_EQ(first.origin.x, 520);
  EXPECT_FLOAT_EQ(first.origin.y, 1080 - 12 + 5);
  EXPECT_FLOAT_EQ(list.runs[shown.firstRun + 1].origin.x, 540);

  const auto& filled = list.commands[1];
  EXPECT_EQ(filled.kind, engine::ui::DrawCommand::Kind::Rect);
  EXPECT_FLOAT_EQ(filled.fill, 0.25f);
  EXPECT_EQ(filled.source, bar);

  // A measurer installed by the renderer takes over the layout.
  class Fixed : public engine::ui::TextMeasurer {
   public:
    float Width(std::string_view, float size, bool) const override { return size * 3; }
    float LineHeight(float size) const override { return size; }
    float Descent(float) const override { return 0; }
  };
  engine::ui::SetTextMeasurer(std::make_shared<Fixed>());
  EXPECT_FLOAT_EQ(text->PreferredSize(0), 120);
  engine::ui::SetTextMeasurer(nullptr);
  EXPECT_FLOAT_EQ(text->PreferredSize(0), 40);
}

TEST_F(TextDrawTest, ImageSizeComesFromThePngHeader) {
  // A 3 x 5 PNG header is all the headless reader needs. The name is one the generated art
  // does not use, as the generated tree is searched first.
  const unsigned char png[24] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13,
                                 'I',  'H', 'D', 'R', 0,    0,    0,    3,    0, 0, 0, 5};
  std::filesystem::create_directories(dataDir() / "resources" / u8"图片");
  std::ofstream(dataDir() / "resources" / u8"图片" / u8"样例3.png", std::ios::binary)
      .write(reinterpret_cast<const char*>(png), sizeof png);
  GameObject* icon = Element("图标", canvas());
  auto* image = icon->AddComponent<engine::ui::Image>();
  image->set_sprite("图片/样例3");
  ASSERT_TRUE(image->sprite());
  image->SetNativeSize();
  EXPECT_EQ(engine::ui::RectTransform::Of(*icon).size(), (engine::ui::Vec2{3, 5}));
  image->set_sprite("图片/没有");
  EXPECT_FALSE(image->sprite());
}

}  // namespace
