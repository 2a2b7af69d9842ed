/*
 * Checks the rectangles that layout groups and size fitters produce against sums worked out by
 * hand. Each test builds objects under the fixture's canvas, puts a group or fitter on the parent,
 * then runs layout either through a frame tick or by calling RebuildLayout on the parent directly.
 * Placements are read back through InParent as lower-left corner and size, and y grows upwards, so
 * items stacked from the top get falling y values. Axis arguments are 0 for width and 1 for
 * height.
 */
#include "engine/ui/layout.h"

#include <gtest/gtest.h>

#include "engine/ui/content_size_fitter.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixture.h"

using engine::GameObject;
using engine::ui::ContentSizeFitter;
using engine::ui::RectTransform;
using engine::ui::Vec2;

namespace {

class LayoutTest : public UiFixture {
 protected:
  // The rectangle of a child in its parent's space: lower-left corner and size.
  static engine::ui::Rect InParent(GameObject* child) {
    auto& rt = RectTransform::Of(*child);
    // localPosition is where the child's pivot lies in the parent, and rect is measured from that
    // pivot, so the sum gives the corner whatever the pivot is. The child's scale is not applied,
    // so this holds for unscaled children only.
    const Vec2 lower_left = rt.localPosition() + rt.rect().min();
    return {lower_left.x, lower_left.y, rt.rect().width, rt.rect().height};
  }
  // Gives the object a new LayoutElement that carries the preferred width and height. Call it once
  // per object, as each call adds a component.
  static void Prefer(GameObject* object, Vec2 size) {
    auto* element = object->AddComponent<engine::ui::LayoutElement>();
    element->set_preferredSize(0, size.x);
    element->set_preferredSize(1, size.y);
  }
};

TEST_F(LayoutTest, VerticalGroupStacksFromTheTop) {
  // A 300 x 500 column, pivot centred: its top-left corner is (-150, 250) in its own space.
  GameObject* column = Element("列", canvas(), {}, {300, 500});
  auto* group = column->AddComponent<engine::ui::VerticalLayoutGroup>();
  // The order is left, right, top, bottom: the expected x starts 10 in from the left edge, and the
  // first child starts 30 below the top.
  group->set_padding({10, 20, 30, 40});
  group->set_spacing(5);
  group->set_childForceExpand(1, false);
  GameObject* a = Element("a", column);
  GameObject* b = Element("b", column);
  GameObject* hidden = Element("hidden", column);
  GameObject* c = Element("c", column);
  Prefer(a, {50, 100});
  Prefer(b, {80, 60});
  Prefer(c, {80, 40});
  // An inactive child takes neither height nor spacing, so only one gap of 5 remains between a and
  // b.
  hidden->SetActive(false);
  // An ignored child stays active but is left out of the sums; its preferred height of 40 does not
  // appear in the total of 235 below.
  c->GetComponent<engine::ui::LayoutElement>()->set_ignoreLayout(true);
  eng().Tick();

  // Width: controlled and expanded to the inner width 300 - 10 - 20; heights preferred.
  EXPECT_EQ(InParent(a), (engine::ui::Rect{-140, 250 - 30 - 100, 270, 100}));
  // a has its lower edge at 120, so after the gap of 5 the top of b is at 115 and its lower edge
  // at 55.
  EXPECT_EQ(InParent(b), (engine::ui::Rect{-140, 250 - 30 - 100 - 5 - 60, 270, 60}));
  EXPECT_EQ(group->PreferredSize(1), 30 + 100 + 5 + 60 + 40);

  // Sharing the free height: 500 - 70 - 165 = 265 split evenly.
  group->set_childForceExpand(1, true);
  eng().Tick();
  // The grown heights of 232.5 and 192.5, the gap of 5 and the padding of 70 fill the 500 exactly.
  EXPECT_FLOAT_EQ(InParent(a).height, 100 + 132.5f);
  EXPECT_FLOAT_EQ(InParent(b).height, 60 + 132.5f);
}

TEST_F(LayoutTest, HorizontalGroupAlignsWithoutSettingSizes) {
  GameObject* row = Element("行", canvas(), {}, {500, 100});
  auto* group = row->AddComponent<engine::ui::HorizontalLayoutGroup>();
  // With size control off on both axes the group only moves the children, and their own 100 x 40
  // and 200 x 60 must survive the tick.
  group->set_controlChildSize(0, false);
  group->set_controlChildSize(1, false);
  group->set_childForceExpand(0, false);
  group->set_childForceExpand(1, false);
  group->set_childAlignment(engine::ui::Alignment::MiddleCenter);
  group->set_spacing(10);
  GameObject* a = Element("a", row, {}, {100, 40});
  GameObject* b = Element("b", row, {}, {200, 60});
  eng().Tick();
  // 310 wide in all, centred in 500: starts at -250 + 95.
  EXPECT_EQ(InParent(a), (engine::ui::Rect{-155, -20, 100, 40}));
  // b starts after a and the gap, -155 + 100 + 10 = -45. Each child is centred on the cross axis
  // by its own height, hence -30 here and -20 for a.
  EXPECT_EQ(InParent(b), (engine::ui::Rect{-45, -30, 200, 60}));
}

TEST_F(LayoutTest, GridFillsRowsAndFitterFollowsContent) {
  GameObject* grid = Element("格", canvas(), {}, {350, 10});
  // With the pivot at the top-left, the grid's own origin is that corner. Cell x values count from
  // the left edge and y values run down from 0, and they don't shift when the fitter changes the
  // height.
  RectTransform::Of(*grid).set_pivot({0, 1});
  auto* layout = grid->AddComponent<engine::ui::GridLayoutGroup>();
  layout->set_cellSize({100, 50});
  layout->set_spacing({10, 5});
  auto* fitter = grid->AddComponent<ContentSizeFitter>();
  // Only the height is fitted. The width stays at 350, which decides how many columns there are,
  // and the starting height of 10 must be replaced.
  fitter->set_verticalFit(ContentSizeFitter::Fit::Preferred);
  std::vector<GameObject*> cells;
  for (int i = 0; i < 7; ++i) cells.push_back(Element("c" + std::to_string(i), grid));
  engine::ui::RebuildLayout(RectTransform::Of(*grid));

  // Three columns fit in 350; seven cells make three rows.
  EXPECT_EQ(RectTransform::Of(*grid).size(), (Vec2{350, 3 * 50 + 2 * 5}));
  EXPECT_EQ(InParent(cells[0]), (engine::ui::Rect{0, -50, 100, 50}));
  // Index 4 is the second cell of the second row: x = 100 + 10, and the lower edge is 50 + 5 + 50
  // = 105 below the top.
  EXPECT_EQ(InParent(cells[4]), (engine::ui::Rect{110, -105, 100, 50}));
  EXPECT_EQ(InParent(cells[6]), (engine::ui::Rect{0, -160, 100, 50}));

  // The fixed count overrides what the width would allow: seven cells in two columns need four
  // rows, so the height becomes 215.
  layout->set_constraint(engine::ui::GridLayoutGroup::Constraint::FixedColumnCount, 2);
  engine::ui::RebuildLayout(RectTransform::Of(*grid));
  EXPECT_EQ(RectTransform::Of(*grid).size().y, 4 * 50 + 3 * 5);
}

TEST_F(LayoutTest, FitterSizesTextAndNestedGroups) {
  // A list whose height follows its items, each item a wrapping text of a fixed width.
  GameObject* list = Element("列表", canvas(), {}, {400, 0});
  auto* group = list->AddComponent<engine::ui::VerticalLayoutGroup>();
  group->set_childForceExpand(1, false);
  list->AddComponent<ContentSizeFitter>()->set_verticalFit(ContentSizeFitter::Fit::Preferred);
  GameObject* one = Element("一", list);
  auto* text = one->AddComponent<engine::ui::Text>();
  text->set_fontSize(40);
  text->set_text(
      "灵石灵石灵石灵石灵石灵石");  // 12 wide characters: 480 units, wraps at 400 into 2 lines
  GameObject* two = Element("二", list);
  two->AddComponent<engine::ui::Text>()->set_fontSize(40);
  two->GetComponent<engine::ui::Text>()->set_text("修为");
  // The widths must be settled before the heights, since the number of lines depends on the width.
  // Ten characters of 40 units fill a line of 400, which leaves two for the second line.
  engine::ui::RebuildLayout(RectTransform::Of(*list));
  EXPECT_FLOAT_EQ(RectTransform::Of(*one).size().y, 2 * 48);
  EXPECT_FLOAT_EQ(RectTransform::Of(*two).size().y, 48);
  // The list adds up two lines for the first item and one for the second, 96 + 48 = 144, with no
  // spacing or padding set.
  EXPECT_FLOAT_EQ(RectTransform::Of(*list).size().y, 3 * 48);

  // A label that fits its text both ways.
  GameObject* label = Element("标签", canvas());
  auto* label_text = label->AddComponent<engine::ui::Text>();
  label_text->set_fontSize(20);
  label_text->set_text("ab\n修为修为");
  auto* fit = label->AddComponent<ContentSizeFitter>();
  fit->set_horizontalFit(ContentSizeFitter::Fit::Preferred);
  fit->set_verticalFit(ContentSizeFitter::Fit::Preferred);
  engine::ui::RebuildLayout(RectTransform::Of(*label));
  // The widest line decides the width: four wide characters at 20 units make 80, more than "ab"
  // needs. The line break gives two lines of 24 units.
  EXPECT_FLOAT_EQ(RectTransform::Of(*label).size().x, 80);
  EXPECT_FLOAT_EQ(RectTransform::Of(*label).size().y, 48);
}

TEST_F(LayoutTest, OneRebuildPlacesItemsThatFitTheirOwnText) {
  // A list that keeps its items' heights; each item fits its text. One rebuild is enough.
  GameObject* list = Element("列表", canvas(), {}, {400, 1000});
  auto* group = list->AddComponent<engine::ui::VerticalLayoutGroup>();
  // The group leaves the heights to the items' own fitters but still sets their widths, so an item
  // starting 0 wide becomes 400.
  group->set_controlChildSize(1, false);
  group->set_childForceExpand(1, false);
  std::vector<GameObject*> items;
  for (const char* words : {"灵石", "灵石灵石灵石灵石灵石灵石", "修为"}) {
    // The starting height of 10 is deliberately not the fitted one. If the group placed the items
    // before their fitters ran, the second would begin at 490 instead of 452.
    GameObject* item = Element(words, list, {}, {0, 10});
    auto* text = item->AddComponent<engine::ui::Text>();
    text->set_fontSize(40);
    text->set_text(words);
    item->AddComponent<ContentSizeFitter>()->set_verticalFit(ContentSizeFitter::Fit::Preferred);
    items.push_back(item);
  }
  engine::ui::RebuildLayout(RectTransform::Of(*list));
  EXPECT_FLOAT_EQ(InParent(items[1]).width, 400);
  EXPECT_FLOAT_EQ(InParent(items[1]).height, 2 * 48);
  EXPECT_FLOAT_EQ(InParent(items[1]).yMax(), 500 - 48);
  // The third item begins below one line and two lines, 500 - 48 - 96 = 356.
  EXPECT_FLOAT_EQ(InParent(items[2]).yMax(), 500 - 3 * 48);
}

}  // namespace
