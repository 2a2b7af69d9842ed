#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "tests/engine/ui/ui_fixture.h"

using engine::GameObject;
using engine::ui::RectTransform;
using engine::ui::Vec2;

namespace {

class WidgetTest : public UiFixture {
 protected:
  struct List {
    GameObject* view;
    engine::ui::ScrollRect* scroll;
    GameObject* content;
    RectTransform& content_rt;
  };
  // A 400 x 400 masked view scrolling a 400 x 1000 list that hangs from its top.
  List TallList() {
    GameObject* view = Element("滚动", canvas(), {}, {400, 400});
    view->AddComponent<engine::ui::Image>();
    view->AddComponent<engine::ui::Mask>();
    auto* scroll = view->AddComponent<engine::ui::ScrollRect>();
    GameObject* content = Element("内容", view, {}, {400, 1000});
    auto& content_rt = RectTransform::Of(*content);
    content_rt.set_anchors({0, 1}, {0, 1});
    content_rt.set_pivot({0, 1});
    return {view, scroll, content, content_rt};
  }
};

TEST_F(WidgetTest, InputFieldListenerThatRewritesTheTextSettles) {
  // The quantity dialog's rule: parse, clamp to 0..12, write the number back.
  GameObject* object = Element("输入框", canvas(), {}, {400, 80});
  object->AddComponent<engine::ui::Image>();
  auto* field = object->AddComponent<engine::ui::InputField>();
  GameObject* shown = Element("文本", object);
  field->set_textComponent(shown->AddComponent<engine::ui::Text>());
  field->set_text("1");
  std::vector<std::string> heard;
  field->onValueChanged().AddListener([&](const std::string& text) {
    heard.push_back(text);
    int value = 0;
    try {
      value = std::clamp(std::stoi(text), 0, 12);
    } catch (const std::exception&) {
    }
    field->set_text(std::to_string(value));
  });

  Tap(CenterOf(object));
  EXPECT_TRUE(field->focused());
  events().TypeText("9");
  eng().Tick();
  events().TypeText("9");
  eng().Tick();
  EXPECT_EQ(field->text(), "12");
  EXPECT_EQ(shown->GetComponent<engine::ui::Text>()->text(), "12");
  // "19" is rewritten to "12", a change heard once more, whose rewrite is no change.
  EXPECT_EQ(heard, (std::vector<std::string>{"19", "12", "129", "12"}));

  heard.clear();
  field->set_text("12");  // the same text: nobody hears it
  EXPECT_TRUE(heard.empty());
  events().Backspace();
  events().Backspace();
  eng().Tick();
  EXPECT_EQ(field->text(), "0");

  // Clicking elsewhere ends editing.
  std::string ended;
  field->onEndEdit().AddListener([&](const std::string& text) { ended = text; });
  Tap({5, 5});
  EXPECT_FALSE(field->focused());
  EXPECT_EQ(ended, "0");
  events().TypeText("7");
  eng().Tick();
  EXPECT_EQ(field->text(), "0");
}

// A listener bound to an owner runs while the owner exists and never after, for clicks, value
// changes and toggles alike; listeners without an owner keep running.
TEST_F(WidgetTest, ListenersBoundToAnOwnerAreSkippedOnceItIsGone) {
  GameObject* owner = Element("主人", canvas());
  auto* button = Element("按钮", canvas())->AddComponent<engine::ui::Button>();
  auto* toggle = Element("开关", canvas())->AddComponent<engine::ui::Toggle>();
  auto* field = Element("输入框", canvas())->AddComponent<engine::ui::InputField>();
  std::vector<std::string> heard;
  button->onClick().AddListener(*owner, [&] { heard.push_back("click"); });
  button->onClick().AddListener([&] { heard.push_back("free"); });
  toggle->onValueChanged().AddListener(*owner,
                                       [&](bool on) { heard.push_back(on ? "on" : "off"); });
  field->onValueChanged().AddListener(*owner, [&](const std::string& t) { heard.push_back(t); });
  button->Click();
  toggle->set_isOn(true);
  field->set_text("7");
  EXPECT_EQ(heard, (std::vector<std::string>{"click", "free", "on", "7"}));

  GameObject::Destroy(owner);
  button->Click();  // the owner is still there for the rest of the frame
  eng().Tick();
  heard.clear();
  button->Click();
  toggle->set_isOn(false);
  field->set_text("8");
  EXPECT_EQ(heard, std::vector<std::string>{"free"});
}

// WhileAlive: the same for any callback handed out.
TEST_F(WidgetTest, ACallbackBoundToAnOwnerDoesNothingOnceItIsGone) {
  GameObject* owner = Element("主人", canvas());
  int calls = 0;
  std::function<void(int)> callback = engine::WhileAlive(*owner, [&](int n) { calls += n; });
  callback(2);
  EXPECT_EQ(calls, 2);
  GameObject::Destroy(owner);
  eng().Tick();
  callback(5);
  EXPECT_EQ(calls, 2);
}

TEST_F(WidgetTest, InputFieldFiltersByContentTypeAndLimit) {
  auto* field = Element("f", canvas())->AddComponent<engine::ui::InputField>();
  field->set_contentType(engine::ui::InputField::ContentType::Integer);
  field->set_text("-3a4-");
  EXPECT_EQ(field->text(), "-34");
  field->set_contentType(engine::ui::InputField::ContentType::Standard);
  field->set_characterLimit(3);
  field->set_text("灵石灵石");
  EXPECT_EQ(field->text(), "灵石灵");
  field->Backspace();
  EXPECT_EQ(field->text(), "灵石");
}

TEST_F(WidgetTest, TogglesInAGroupKeepOneOn) {
  GameObject* tabs = Element("标签", canvas(), {}, {600, 100});
  auto* group = tabs->AddComponent<engine::ui::ToggleGroup>();
  std::vector<engine::ui::Toggle*> toggles;
  std::vector<GameObject*> marks;
  for (int i = 0; i < 3; ++i) {
    GameObject* object =
        Element(std::to_string(i), tabs, {-200.f + 200.f * static_cast<float>(i), 0});
    object->AddComponent<engine::ui::Image>();
    auto* toggle = object->AddComponent<engine::ui::Toggle>();
    GameObject* mark = Element("勾", object, {}, {10, 10});
    toggle->set_checkmark(mark->AddComponent<engine::ui::Image>());
    toggle->set_group(group);
    toggles.push_back(toggle);
    marks.push_back(mark);
  }
  int changes = 0;
  toggles[0]->onValueChanged().AddListener([&](bool) { ++changes; });
  toggles[0]->set_isOn(true);
  Tap(CenterOf(&toggles[1]->gameObject()));
  EXPECT_FALSE(toggles[0]->isOn());
  EXPECT_TRUE(toggles[1]->isOn());
  EXPECT_EQ(changes, 2);
  EXPECT_FALSE(marks[0]->activeSelf());
  EXPECT_TRUE(marks[1]->activeSelf());
  Tap(CenterOf(&toggles[1]->gameObject()));  // the one that is on stays on
  EXPECT_TRUE(toggles[1]->isOn());
  group->set_allowSwitchOff(true);
  Tap(CenterOf(&toggles[1]->gameObject()));
  EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(WidgetTest, DragScrollsTheViewAndDoesNotClick) {
  // The list's first item is a button at its top.
  auto [view, scroll, content, content_rt] = TallList();
  scroll->set_content(&content_rt);
  GameObject* item = Element("项", content, {}, {400, 100});
  auto& item_rt = RectTransform::Of(*item);
  item_rt.set_anchors({0.5f, 1}, {0.5f, 1});
  item_rt.set_anchoredPosition({0, -50});
  item->AddComponent<engine::ui::Image>();
  int clicks = 0;
  item->AddComponent<engine::ui::Button>()->onClick().AddListener([&] { ++clicks; });
  eng().Tick();
  EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 1);

  const Vec2 start = CenterOf(item);
  events().PointerDown(start);
  eng().Tick();
  events().PointerMove(start + Vec2{0, 150});
  eng().Tick();
  events().PointerUp(start + Vec2{0, 150});
  eng().Tick();
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(item->GetComponent<engine::ui::Button>()->pressed());
  EXPECT_FLOAT_EQ(content_rt.anchoredPosition().y, 150);
  EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 1 - 150.f / 600);

  // Dragging past the end stops at the end; a small wobble is still a click.
  events().PointerDown(CenterOf(view));
  events().PointerMove(CenterOf(view) + Vec2{0, 2000});
  events().PointerUp(CenterOf(view) + Vec2{0, 2000});
  eng().Tick();
  EXPECT_FLOAT_EQ(content_rt.anchoredPosition().y, 600);
  scroll->set_normalizedPosition({0, 1});
  Tap(CenterOf(item), CenterOf(item) + Vec2{0, 5});
  EXPECT_EQ(clicks, 1);

  // The mask hides, and takes no presses for, what lies outside the view.
  EXPECT_EQ(events().Raycast(RectTransform::Of(*view).worldCenter() + Vec2{0, 300}), nullptr);
}

TEST_F(WidgetTest, HorizontalScrollKeepsTheContentOverTheView) {
  GameObject* view = Element("横", canvas(), {}, {400, 100});
  view->AddComponent<engine::ui::Image>();
  auto* scroll = view->AddComponent<engine::ui::ScrollRect>();
  scroll->set_horizontal(true);
  scroll->set_vertical(false);
  GameObject* content = Element("内容", view, {}, {1000, 100});
  auto& content_rt = RectTransform::Of(*content);
  content_rt.set_anchoredPosition({500, 0});  // too far right: its left edge would show a gap
  scroll->set_content(&content_rt);
  eng().Tick();  // the layout pass puts the content's left edge on the view's
  EXPECT_FLOAT_EQ(content_rt.worldBounds().x, RectTransform::Of(*view).worldBounds().x);
  EXPECT_FLOAT_EQ(scroll->normalizedPosition().x, 0);

  const Vec2 at = CenterOf(view);
  events().PointerDown(at);
  events().PointerMove(at + Vec2{-200, 30});  // the vertical part is ignored
  events().PointerUp(at + Vec2{-200, 30});
  eng().Tick();
  EXPECT_FLOAT_EQ(scroll->normalizedPosition().x, 200.f / 600);
  EXPECT_FLOAT_EQ(content_rt.worldBounds().y, RectTransform::Of(*view).worldBounds().y);
  scroll->set_normalizedPosition({5, 0});  // past the end: clamped
  EXPECT_FLOAT_EQ(content_rt.worldBounds().xMax(), RectTransform::Of(*view).worldBounds().xMax());
}

TEST_F(WidgetTest, ScrollIndicatorShowsWhenTheContentOverflowsAndFollowsThePosition) {
  // A view of 400 over a list of 1000: the thumb is 40% of the track.
  auto [view, scroll, content, content_rt] = TallList();
  content->AddComponent<engine::ui::Image>();
  scroll->set_content(&content_rt);
  eng().Tick();
  const engine::ui::Rect box = RectTransform::Of(*view).worldBounds();
  ASSERT_TRUE(scroll->verticalIndicator());
  EXPECT_FALSE(scroll->horizontalIndicator());  // the view does not scroll sideways
  auto bar = *scroll->verticalIndicator();
  const float unit = box.height / 400;  // screen pixels per canvas unit
  EXPECT_NEAR(bar.track.xMax(), box.xMax() - 6 * unit, 0.01f);
  EXPECT_NEAR(bar.track.height, box.height - 12 * unit, 0.01f);
  EXPECT_NEAR(bar.thumb.height, bar.track.height * 0.4f, 0.01f);
  EXPECT_NEAR(bar.thumb.yMax(), bar.track.yMax(), 0.01f);  // at the top
  // Drawn over the content, the faint track first, then the thumb.
  const auto& list = engine::ui::System::current().BuildDrawList();
  ASSERT_EQ(list.commands.size(), 4u);
  EXPECT_EQ(list.commands[1].source, content);
  EXPECT_EQ(list.commands[2].rect, bar.track);
  EXPECT_EQ(list.commands[3].rect, bar.thumb);
  EXPECT_LT(list.commands[2].color.a, list.commands[3].color.a);

  scroll->set_normalizedPosition({0, 0.5f});
  bar = *scroll->verticalIndicator();
  EXPECT_NEAR(bar.thumb.center().y, bar.track.center().y, 0.01f);
  scroll->set_normalizedPosition({0, 0});
  EXPECT_NEAR(scroll->verticalIndicator()->thumb.y, bar.track.y, 0.01f);  // at the bottom

  // A very long list keeps a thumb a finger can see; a list that fits shows none.
  content_rt.set_sizeDelta({400, 100000});
  eng().Tick();
  EXPECT_NEAR(scroll->verticalIndicator()->thumb.height, 48 * unit, 0.01f);
  content_rt.set_sizeDelta({400, 400});
  eng().Tick();
  EXPECT_FALSE(scroll->verticalIndicator());
  EXPECT_EQ(engine::ui::System::current().BuildDrawList().commands.size(), 2u);

  // Sideways: along the bottom edge, from the left.
  scroll->set_horizontal(true);
  scroll->set_vertical(false);
  content_rt.set_sizeDelta({800, 400});
  eng().Tick();
  ASSERT_TRUE(scroll->horizontalIndicator());
  EXPECT_FALSE(scroll->verticalIndicator());
  bar = *scroll->horizontalIndicator();
  EXPECT_NEAR(bar.track.y, box.y + 6 * unit, 0.01f);
  EXPECT_NEAR(bar.thumb.x, bar.track.x, 0.01f);
  EXPECT_NEAR(bar.thumb.width, bar.track.width * 0.5f, 0.01f);
}

TEST_F(WidgetTest, GroupAlphaMultipliesDownTheTree) {
  GameObject* outer = Element("外", canvas());
  GameObject* inner = Element("内", outer);
  GameObject* leaf = Element("叶", inner);
  leaf->AddComponent<engine::ui::Image>()->set_color({1, 1, 1, 0.8f});
  outer->AddComponent<engine::ui::CanvasGroup>()->set_alpha(0.5f);
  auto* inner_group = inner->AddComponent<engine::ui::CanvasGroup>();
  inner_group->set_alpha(0.5f);
  EXPECT_FLOAT_EQ(engine::ui::CanvasGroup::EffectiveAlpha(*leaf), 0.25f);
  const auto& list = engine::ui::System::current().BuildDrawList();
  ASSERT_EQ(list.commands.size(), 1u);
  EXPECT_FLOAT_EQ(list.commands[0].color.a, 0.2f);

  inner_group->set_ignoreParentGroups(true);
  EXPECT_FLOAT_EQ(engine::ui::CanvasGroup::EffectiveAlpha(*leaf), 0.5f);
  inner_group->set_alpha(-0.01f);  // clamped: a fade that overshoots ends at invisible
  EXPECT_EQ(inner_group->alpha(), 0);
  EXPECT_TRUE(engine::ui::System::current().BuildDrawList().commands.empty());

  // A group that ignores the ones above shows even inside an invisible one.
  inner_group->set_alpha(1);
  outer->GetComponent<engine::ui::CanvasGroup>()->set_alpha(0);
  EXPECT_EQ(engine::ui::System::current().BuildDrawList().commands.size(), 1u);
}

TEST_F(WidgetTest, ADisabledButtonDimsItsLabelsAndIconsToo) {
  GameObject* button = Element("按钮", canvas());
  button->AddComponent<engine::ui::Image>();
  auto* control = button->AddComponent<engine::ui::Button>();
  control->set_disabledColor({0.5f, 0.5f, 0.5f, 0.5f});
  GameObject* icon = Element("图标", Element("框", button));
  icon->AddComponent<engine::ui::Image>()->set_color({1, 0, 0, 1});
  Element("文本", button)->AddComponent<engine::ui::Text>()->set_text("修理");
  GameObject* beside = Element("旁边", canvas());
  beside->AddComponent<engine::ui::Image>();

  const auto colour_of = [](GameObject* object) {
    for (const auto& command : engine::ui::System::current().BuildDrawList().commands)
      if (command.source == object) return command.color;
    ADD_FAILURE() << object->name() << " is not drawn";
    return engine::Color{};
  };
  const auto label_run = [] {
    const auto& list = engine::ui::System::current().BuildDrawList();
    return list.runs.empty() ? engine::Color{} : list.runs.front().color;
  };
  EXPECT_EQ(colour_of(icon), (engine::Color{1, 0, 0, 1}));
  const engine::Color bright_label = label_run();

  control->set_interactable(false);
  EXPECT_EQ(colour_of(button), (engine::Color{0.5f, 0.5f, 0.5f, 0.5f}));
  EXPECT_EQ(colour_of(icon), (engine::Color{0.5f, 0, 0, 0.5f}));  // two levels down
  EXPECT_FLOAT_EQ(label_run().a, bright_label.a * 0.5f);
  EXPECT_FLOAT_EQ(label_run().r, bright_label.r * 0.5f);
  EXPECT_EQ(colour_of(beside), (engine::Color{1, 1, 1, 1}));  // only its own subtree

  // A dimmed button inside a dimmed one looks like any dimmed button, not darker.
  GameObject* inner = Element("内钮", button);
  inner->AddComponent<engine::ui::Image>();
  auto* inner_control = inner->AddComponent<engine::ui::Button>();
  inner_control->set_disabledColor({0.5f, 0.5f, 0.5f, 0.5f});
  inner_control->set_interactable(false);
  EXPECT_EQ(colour_of(inner), (engine::Color{0.5f, 0.5f, 0.5f, 0.5f}));

  control->set_interactable(true);
  EXPECT_EQ(colour_of(icon), (engine::Color{1, 0, 0, 1}));
}

}  // namespace
