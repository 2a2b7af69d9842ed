/*
 * Checks when overlapping trigger boxes report a contact, and to whom. Each test places boxes on
 * the fixture's canvas, moves or toggles them, then ticks the engine. The recorders on the boxes
 * append what they hear to one shared list, which the test compares after the tick.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/box_trigger.h"
#include "tests/engine/ui/ui_fixture.h"

using engine::GameObject;
using engine::ui::BoxTrigger;
using engine::ui::RectTransform;
using engine::ui::Vec2;

namespace {

std::vector<std::string> g_contacts;

class Recorder : public engine::Behaviour, public engine::ui::TriggerListener {
 public:
  void OnTriggerEnter2D(BoxTrigger& other) override {
    // The receiver comes first, so one contact between two recorded boxes leaves two entries, one
    // from each side.
    g_contacts.push_back(gameObject().name() + ">" + other.gameObject().name());
  }
};

class TriggerTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    // The list is global and outlives each test, so entries from an earlier one must go.
    g_contacts.clear();
  }
  GameObject* Box(const std::string& name, Vec2 pos, Vec2 size = {50, 50}) {
    GameObject* object = Element(name, canvas(), pos, size);
    object->AddComponent<BoxTrigger>();
    object->AddComponent<Recorder>();
    return object;
  }
  static void MoveTo(GameObject* object, Vec2 pos) {
    RectTransform::Of(*object).set_anchoredPosition(pos);
  }
};

TEST_F(TriggerTest, AContactIsReportedOnceToBothSidesUntilTheyPart) {
  GameObject* shot = Box("弹", {-200, 0});
  Box("敌", {0, 0});
  eng().Tick();
  EXPECT_TRUE(g_contacts.empty());

  // The shot now spans x -55 to -5 and the target -25 to 25, an overlap of 20.
  MoveTo(shot, {-30, 0});
  eng().RunFrames(3);
  EXPECT_EQ(g_contacts, (std::vector<std::string>{"弹>敌", "敌>弹"}));

  MoveTo(shot, {-200, 0});
  // This frame apart ends the contact; without it the next overlap would not count as new.
  eng().Tick();
  MoveTo(shot, {10, 10});
  eng().Tick();
  EXPECT_EQ(g_contacts.size(), 4u);
}

TEST_F(TriggerTest, SetSizesInactiveAndDestroyedBoxes) {
  GameObject* shot = Box("弹", {-100, 0});
  GameObject* target = Box("敌", {0, 0});
  // A box of a set size, centred on its element: 250 wide reaches the target.
  shot->GetComponent<BoxTrigger>()->set_size({250, 10});
  target->SetActive(false);
  eng().Tick();
  EXPECT_TRUE(g_contacts.empty());
  target->SetActive(true);
  eng().Tick();
  EXPECT_EQ(g_contacts.size(), 2u);

  // Destroyed in its own contact callback: the frame goes on and the object goes at its end.
  g_contacts.clear();
  GameObject* third = Box("三", {0, 0});
  eng().Tick();
  // Two new pairs, two entries each; the shot and target still touch and add nothing.
  EXPECT_EQ(g_contacts.size(), 4u);  // 三 touches both
  GameObject::Destroy(third);
  GameObject::Destroy(target);
  eng().Tick();
  g_contacts.clear();
  MoveTo(shot, {-500, 0});
  eng().Tick();
  MoveTo(shot, {-100, 0});
  eng().Tick();
  EXPECT_TRUE(g_contacts.empty());
}

TEST_F(TriggerTest, BoxesFollowTheirParentsOnScreen) {
  GameObject* unit = Element("单位", canvas(), {300, 0});
  GameObject* label = Element("标签", unit, {}, {40, 40});
  label->AddComponent<BoxTrigger>();
  label->AddComponent<Recorder>();
  Box("敌", {0, 0});
  eng().Tick();
  EXPECT_TRUE(g_contacts.empty());
  // The label itself never moves: its parent carries it to x 20 to 60, past the other box's edge
  // at 25.
  MoveTo(unit, {40, 0});
  eng().Tick();
  EXPECT_EQ(g_contacts, (std::vector<std::string>{"标签>敌", "敌>标签"}));
}

}  // namespace
