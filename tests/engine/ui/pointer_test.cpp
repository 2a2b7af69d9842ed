/*
 * Drives the event system with presses and releases at screen points and checks what reaches a
 * button. The fixture builds a full-size background with two buttons on it, and a listener on the
 * first one counts its clicks. Tests then tap, or send separate down and up events with a tick
 * between them, and look at the click count, the raycast result, the selection and the per-frame
 * flags.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "tests/engine/ui/ui_fixture.h"

using engine::GameObject;
using engine::ui::Button;
using engine::ui::Vec2;

namespace {

class PointerTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    background = Element("背景", canvas(), {}, {1080, 2160});
    background->AddComponent<engine::ui::Image>();
    button_object = Element("按钮", background, {0, 0}, {200, 100});
    button_object->AddComponent<engine::ui::Image>();
    button = button_object->AddComponent<Button>();
    // The listener captures the fixture, so the counter shows clicks on this button alone; the
    // other button has no listener.
    button->onClick().AddListener([this] { ++clicks; });
    other = Element("另一个", background, {0, 500}, {200, 100});
    other->AddComponent<engine::ui::Image>();
    other->AddComponent<Button>();
  }
  GameObject* background = nullptr;
  GameObject* button_object = nullptr;
  GameObject* other = nullptr;
  Button* button = nullptr;
  int clicks = 0;
};

TEST_F(PointerTest, ClicksOnlyOnReleaseOverTheSameButton) {
  // The button is 200 wide, so 99 to the right of its centre is still just inside it.
  const Vec2 on = CenterOf(button_object), off = CenterOf(other), edge = on + Vec2{99, 0};
  struct Case {
    const char* name;
    Vec2 down, up;
    int clicks;
  } cases[] = {
      {"press and release on it", on, on, 1},
      {"release inside after moving within", on, edge, 1},
      {"press on it, release elsewhere", on, off, 0},
      {"press elsewhere, release on it", off, on, 0},
      {"press and release on the background", {20, 20}, {20, 20}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one button and one fixture, so the count must start again from zero for
    // each.
    clicks = 0;
    Tap(c.down, c.up);
    EXPECT_EQ(clicks, c.clicks);
  }
}

TEST_F(PointerTest, NoClickWhileNotInteractableOrInAClosedGroup) {
  button->set_interactable(false);
  Tap(CenterOf(button_object));
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(button->CurrentTint(), button->disabledColor());

  button->set_interactable(true);
  // The group sits on the parent: it blocks the button below it although the button's own flag is
  // on again.
  background->AddComponent<engine::ui::CanvasGroup>()->set_interactable(false);
  Tap(CenterOf(button_object));
  EXPECT_EQ(clicks, 0);
  background->GetComponent<engine::ui::CanvasGroup>()->set_interactable(true);
  Tap(CenterOf(button_object));
  // A count of one also shows that the refused taps were not kept and delivered later.
  EXPECT_EQ(clicks, 1);

  // A group that lets the pointer through sends the press to what lies below it.
  button_object->AddComponent<engine::ui::CanvasGroup>()->set_blocksRaycasts(false);
  EXPECT_EQ(events().Raycast(CenterOf(button_object)), background);
}

TEST_F(PointerTest, PressedLookSelectionAndFrameFlags) {
  events().PointerDown(CenterOf(button_object));
  eng().Tick();
  // The flag lasts for one frame: it is set after the first tick and gone after the second,
  // although the pointer is still down.
  EXPECT_TRUE(events().pointerDownThisFrame());
  EXPECT_TRUE(events().pointerHeld());
  EXPECT_TRUE(button->pressed());
  EXPECT_EQ(button->CurrentTint(), button->pressedColor());
  // The press itself selects the button, before any release.
  EXPECT_EQ(events().selected(), button_object);
  eng().Tick();
  EXPECT_FALSE(events().pointerDownThisFrame());

  events().PointerUp(CenterOf(button_object));
  eng().Tick();
  EXPECT_TRUE(events().pointerUpThisFrame());
  EXPECT_FALSE(button->pressed());
  EXPECT_EQ(events().pointerPosition(), CenterOf(button_object));

  // A press on something that is not a control clears the selection.
  Tap({20, 20});
  // The background has an image and so receives the press, but no button, so nothing takes over
  // the selection.
  EXPECT_EQ(events().selected(), nullptr);
}

TEST_F(PointerTest, TopMostTargetTakesThePressAndInactiveOnesDoNot) {
  // Created after the button under the same parent, the cover lies in front of it. It has no
  // button of its own, yet it still swallows the tap.
  GameObject* cover = Element("遮挡", background, {0, 0}, {400, 400});
  cover->AddComponent<engine::ui::Image>();
  EXPECT_EQ(events().Raycast(CenterOf(button_object)), cover);
  Tap(CenterOf(button_object));
  EXPECT_EQ(clicks, 0);
  cover->SetActive(false);
  Tap(CenterOf(button_object));
  EXPECT_EQ(clicks, 1);
  cover->SetActive(true);
  // The cover stays active here; only its part in raycasts is switched off, so the button behind
  // it is found.
  cover->GetComponent<engine::ui::Image>()->set_raycastTarget(false);
  EXPECT_EQ(events().Raycast(CenterOf(button_object)), button_object);
}

TEST_F(PointerTest, AFailingClickHandlerIsLoggedAndLeavesNoStuckPress) {
  // The returned id is kept because it is the handle for removing this one listener later.
  const int id = button->onClick().AddListener([] { throw std::runtime_error("没有这个元素"); });
  Tap(CenterOf(button_object));
  EXPECT_TRUE(logs().Contains("没有这个元素"));
  EXPECT_FALSE(events().pointerHeld());
  button->onClick().RemoveListener(id);
  Tap(CenterOf(button_object));
  // The counting listener from SetUp was added before the failing one, so it counted the first tap
  // too, and the second tap adds one more.
  EXPECT_EQ(clicks, 2);
}

TEST_F(PointerTest, ASecondPointerIsIgnoredWhileOneIsDown) {
  events().PointerDown(CenterOf(button_object), 0);
  events().PointerDown(CenterOf(other), 1);
  // The release of pointer 1 must not end the press that pointer 0 still holds, or the last
  // release would give no click.
  events().PointerUp(CenterOf(other), 1);
  events().PointerUp(CenterOf(button_object), 0);
  eng().Tick();
  EXPECT_EQ(clicks, 1);
}

}  // namespace
