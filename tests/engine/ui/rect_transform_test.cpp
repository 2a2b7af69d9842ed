/*
 * Checks how anchors, pivot, offsets, canvas scale and parents combine into a rectangle and a
 * position. Expected values are worked out by hand in three spaces: the element's own, measured
 * from its pivot; the parent's, measured from the parent's pivot; and the screen's, in pixels.
 * Most tests set placement values on a child of known parent size and read the derived ones back.
 * The canvas test changes the screen size first and needs a tick before the new scale can be read.
 */
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/ui_fixture.h"

using engine::GameObject;
using engine::ui::Rect;
using engine::ui::RectTransform;
using engine::ui::Vec2;

namespace {

// Compares with a small tolerance, since positions come from chains of float products that need
// not be exact.
void ExpectNear(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

class RectTransformTest : public UiFixture {};

// One placement and its outcome. The size is the parent's size times the anchor span plus
// size_delta. The rectangle begins at minus pivot times size. The local position is the point at
// the pivot's share between the anchors, plus anchored. For the bottom strip the width is 400 + 0,
// and y is -100 + 10 = -90.
struct PlacementCase {
  const char* name;
  Vec2 anchor_min, anchor_max, pivot, anchored, size_delta;
  Rect rect;            // expected, in its own space
  Vec2 local_position;  // expected, in the parent's space (parent 400 x 200, pivot centred)
};

TEST_F(RectTransformTest, PlacesByAnchorsPivotAndSize) {
  const PlacementCase cases[] = {
      {"centred",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {30, -20},
       {100, 50},
       {-50, -25, 100, 50},
       {30, -20}},
      {"stretched",
       {0, 0},
       {1, 1},
       {0.5f, 0.5f},
       {0, 0},
       {-20, -40},
       {-190, -80, 380, 160},
       {0, 0}},
      {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {5, -5}, {50, 60}, {0, -60, 50, 60}, {-195, 95}},
      {"pivot bottom-right",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {1, 0},
       {0, 0},
       {100, 50},
       {-100, 0, 100, 50},
       {0, 0}},
      {"stretched width, bottom strip",
       {0, 0},
       {1, 0},
       {0.5f, 0},
       {0, 10},
       {0, 40},
       {-200, 0, 400, 40},
       {0, -90}},
  };
  GameObject* parent = Element("parent", canvas(), {}, {400, 200});
  for (const PlacementCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new child for each case keeps values from one case out of the next.
    GameObject* child = GameObject::Create("child", parent);
    auto& rt = RectTransform::Of(*child);
    rt.set_anchors(c.anchor_min, c.anchor_max);
    rt.set_pivot(c.pivot);
    rt.set_anchoredPosition(c.anchored);
    rt.set_sizeDelta(c.size_delta);
    EXPECT_EQ(rt.rect(), c.rect);
    ExpectNear(rt.localPosition(), c.local_position);
    GameObject::Destroy(child);
  }
}

TEST_F(RectTransformTest, OffsetsMoveTheCornersOnly) {
  GameObject* parent = Element("parent", canvas(), {}, {400, 200});
  auto& rt = RectTransform::Of(*Element("child", parent));
  rt.set_anchors({0, 0}, {1, 1});
  // An uneven pivot makes sure that the offsets describe the corners and do not depend on where
  // the pivot lies.
  rt.set_pivot({0.2f, 0.7f});
  rt.set_offsetMin({10, 20});
  rt.set_offsetMax({-30, -40});
  // Read after both setters have run, this shows that moving the upper corner left the lower one
  // alone.
  ExpectNear(rt.offsetMin(), {10, 20});
  ExpectNear(rt.offsetMax(), {-30, -40});
  // The anchors span the whole parent, so the offsets cut the size down: 400 - 10 - 30 = 360 and
  // 200 - 20 - 40 = 140.
  ExpectNear(rt.size(), {360, 140});
  // The corners in the parent's space: left 10 from the left edge, top 40 below the top edge.
  const Vec2 lower_left = rt.localPosition() + rt.rect().min();
  ExpectNear(lower_left, {-190, -80});
  rt.Stretch();
  EXPECT_EQ(rt.rect().size(), (Vec2{400, 200}));
}

TEST_F(RectTransformTest, CanvasScalesByHeightAndMapsScreenPoints) {
  eng().services().app->set_screen({540, 1080});  // half the reference resolution
  eng().Tick();
  auto& canvas_rt = RectTransform::Of(*canvas());
  EXPECT_EQ(canvas()->GetComponent<engine::ui::Canvas>()->scale(), 0.5f);
  EXPECT_EQ(canvas_rt.size(), (Vec2{1080, 2160}));
  auto& rt = RectTransform::Of(*Element("e", canvas(), {100, 0}, {200, 100}));
  // The screen centre is at (270, 540), and the offset of 100 units becomes 50 pixels at scale
  // 0.5.
  ExpectNear(rt.position(), {270 + 50, 540});
  Vec2 local;
  ASSERT_TRUE(rt.ScreenToLocal({320 + 25, 540 + 10}, local));
  // The point is 25 and 10 pixels from the element's centre; dividing by the scale gives 50 and 20
  // units.
  ExpectNear(local, {50, 20});
  // Half the width is 100 units or 50 pixels, so 49 is inside and 51 is outside.
  EXPECT_TRUE(rt.Contains({320 + 49, 540}));
  EXPECT_FALSE(rt.Contains({320 + 51, 540}));

  // A wider screen widens the canvas; the height stays 2160 units.
  eng().services().app->set_screen({2160, 2160});
  eng().Tick();
  EXPECT_EQ(canvas_rt.size(), (Vec2{2160, 2160}));
}

TEST_F(RectTransformTest, ReparentingKeepsOrResetsTheWorldPlace) {
  GameObject* a = Element("a", canvas(), {100, 100});
  GameObject* b = Element("b", canvas(), {-50, 0});
  RectTransform::Of(*b).set_localScale(2);
  GameObject* c = Element("c", a, {10, 10});
  auto& rt = RectTransform::Of(*c);
  const Vec2 world = rt.position();

  // With true, the place and scale on screen are kept and the local values change. c is at (110,
  // 110) on the canvas; relative to b that is (160, 110), halved by b's scale to (80, 55).
  c->SetParent(b, true);
  ExpectNear(rt.position(), world);
  ExpectNear(rt.localScale(), {0.5f, 0.5f});
  ExpectNear(rt.localPosition(), {(110 + 50) / 2.f, 110 / 2.f});

  c->SetParent(a, false);
  ExpectNear(rt.localPosition(), {80, 55});  // the local placement is kept, so it moves on screen
  ExpectNear(rt.localScale(), {0.5f, 0.5f});

  // The setter takes a screen point and must work back through the parent to a local position.
  rt.set_position({540, 1080});
  ExpectNear(rt.position(), {540, 1080});
}

}  // namespace
