/*
 * Checks the path from an XML template to live objects: a file is written, loaded once as a cached
 * prefab, and instantiated as separate trees. Errors belong to different stages. A missing file
 * gives null, a malformed template or an unmet declared need throws TemplateError while loading,
 * and a script that throws fails only on instantiation. Scripts are found by registered name, so
 * they must be registered before a template that uses them is loaded. Line numbers in the
 * expectations count from the first line of the XML text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/resources/prefab.h"
#include "engine/templates/script_registry.h"
#include "engine/templates/template_error.h"
#include "engine/templates/template_needs.h"
#include "engine/ui/box_trigger.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/outline.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "tests/engine/ui/ui_fixture.h"

using engine::GameObject;
using engine::Prefab;
using engine::ui::RectTransform;
using engine::ui::Vec2;

namespace {

// Records the order of creation steps and what it could see of its tree.
class Probe : public engine::Behaviour {
 public:
  // Shared by all probes, so entries from several instances line up in order. It outlives a single
  // test, which is why SetUp clears it.
  static inline std::vector<std::string> log;
  void Awake() override {
    auto* label = gameObject().FindPath("确定/文本");
    log.push_back(gameObject().name() +
                  (label && label->GetComponent<engine::ui::Text>() ? " sees 文本" : " blind"));
  }
};

class TemplateTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    // The name must match the class attribute in the templates below.
    engine::ScriptRegistry::Register<Probe>("探针");
    Probe::log.clear();
  }
  // Adds the resource folder, so tests pass the same bare name here as to WriteTemplate. The
  // result is null for a missing template, and a bad one throws.
  std::shared_ptr<Prefab> Load(const std::string& name) {
    return eng().resources().Load<Prefab>(std::string("预制体/") + name);
  }
};

constexpr const char* kDialog =
    R"(<Element anchorMin="0,0" anchorMax="1,1" offsetMin="0,0" offsetMax="0,0" tag="面板">
  <Image color="#00000080"/>
  <Button/>
  <Script class="探针"/>
  <Element name="确定" anchoredPosition="0,-300" sizeDelta="300,120">
    <Image color="#336699"/>
    <Button interactable="false"/>
    <Element name="文本" anchorMin="0,0" anchorMax="1,1">
      <Text text="&lt;b&gt;确定&lt;/b&gt;" fontSize="40" alignment="MiddleCenter" color="#ffffff" bold="true"/>
    </Element>
  </Element>
  <Element name="输入框" sizeDelta="400,80" active="false">
    <Image/>
    <InputField contentType="Integer" textComponent="文本" text="1"/>
    <Element name="文本" anchorMin="0,0" anchorMax="1,1"><Text/></Element>
  </Element>
</Element>
)";

TEST_F(TemplateTest, InstantiatesAFreshTreeNamedAfterTheFile) {
  WriteTemplate("样例面板", kDialog);
  auto prefab = Load("样例面板");
  ASSERT_TRUE(prefab);
  // Compares pointers, not contents: the second load must hand back the same object.
  EXPECT_EQ(prefab, Load("样例面板"));  // one parsed template, cached

  GameObject* first = prefab->Instantiate();
  GameObject* second = prefab->Instantiate();
  ASSERT_NE(first, second);
  // The root element has no name attribute, so the name comes from the file.
  EXPECT_EQ(first->name(), "样例面板");
  EXPECT_EQ(first->parent(), nullptr);
  EXPECT_EQ(first->tag(), "面板");
  // One entry per instance, and each saw the nested text: scripts wake only once the whole tree is
  // built, whatever their place in the file.
  EXPECT_EQ(Probe::log, (std::vector<std::string>{"样例面板 sees 文本", "样例面板 sees 文本"}));

  first->SetParent(canvas(), false);
  auto& rt = RectTransform::Of(*first);
  // The root's anchors and zero offsets survive the move under the canvas, so it stretches to the
  // full canvas size.
  EXPECT_EQ(rt.rect().size(), (Vec2{1080, 2160}));
  auto* ok = first->FindChild("确定");
  EXPECT_EQ(RectTransform::Of(*ok).localPosition(), (Vec2{0, -300}));
  EXPECT_FALSE(ok->GetComponent<engine::ui::Button>()->interactable());
  auto* label = first->FindPath("确定/文本")->GetComponent<engine::ui::Text>();
  // The XML entities are decoded once, and the rich-text tags stay in the stored string instead of
  // being stripped.
  EXPECT_EQ(label->text(), "<b>确定</b>");
  EXPECT_EQ(label->fontSize(), 40);
  EXPECT_EQ(label->alignment(), engine::ui::Alignment::MiddleCenter);

  GameObject* field_object = first->FindChild("输入框");
  EXPECT_FALSE(field_object->activeSelf());
  auto* field = field_object->GetComponent<engine::ui::InputField>();
  // The link is a path that starts at the element holding the component, so each instance points
  // to its own child.
  EXPECT_EQ(field->textComponent(),
            field_object->FindChild("文本")->GetComponent<engine::ui::Text>());
  // The Text element is empty in the template; its content comes from the field's text attribute,
  // even though the field is inactive.
  EXPECT_EQ(field->textComponent()->text(), "1");

  // The two instances share nothing.
  second->FindPath("确定/文本")->GetComponent<engine::ui::Text>()->set_text("x");
  EXPECT_EQ(label->text(), "<b>确定</b>");
}

TEST_F(TemplateTest, ReadsEveryComponentKind) {
  // Attribute values here mostly differ from what an untouched component would be expected to
  // hold, so that an attribute which is read but not applied shows up in the checks below.
  WriteTemplate("背包", R"(<Element>
  <Canvas sortingOrder="3"/>
  <CanvasGroup alpha="0.5" interactable="false" blocksRaycasts="false" ignoreParentGroups="true"/>
  <ToggleGroup allowSwitchOff="true"/>
  <Element name="页" pivot="0,1" scale="2,2" rotation="0" active="true">
    <Toggle isOn="true" group="/" checkmark="勾" pressedColor="#ff0000"/>
    <Image sprite="图片/无" fillAmount="0.3" raycastTarget="false" nativeSize="true"/>
    <Outline color="#00000080" distance="2,-2"/>
    <Element name="勾"><Image/></Element>
  </Element>
  <Element name="滚动">
    <ScrollRect horizontal="true" vertical="false" content="视口/内容" viewport="视口"/>
    <Element name="视口">
      <Mask/>
      <Element name="内容">
        <GridLayout padding="1,2,3,4" cellSize="50,60" spacing="5,6" childAlignment="LowerRight"
                    constraint="FixedRowCount" constraintCount="2"/>
        <ContentSizeFitter horizontal="Preferred" vertical="Unconstrained"/>
      </Element>
    </Element>
  </Element>
  <Element name="行">
    <HorizontalLayout padding="1,1,1,1" spacing="7" controlWidth="false" expandHeight="false"/>
    <LayoutElement ignoreLayout="true" preferredWidth="10" flexibleHeight="2"/>
  </Element>
  <Element name="列"><VerticalLayout childAlignment="MiddleCenter"/></Element>
  <Element name="弹" tag="单位1">
    <Text text="第一行&#10;第二行" wrap="false" lineSpacing="1.5" richText="false" raycastTarget="false"/>
    <BoxTrigger size="30,40" enabled="false"/>
  </Element>
</Element>)");
  GameObject* root = Load("背包")->Instantiate();
  using namespace engine::ui;
  EXPECT_EQ(root->GetComponent<Canvas>()->sortingOrder(), 3);
  auto* group = root->GetComponent<CanvasGroup>();
  EXPECT_EQ(group->alpha(), 0.5f);
  EXPECT_FALSE(group->interactable() || group->blocksRaycasts());
  EXPECT_TRUE(group->ignoreParentGroups());

  GameObject* page = root->FindChild("页");
  EXPECT_EQ(RectTransform::Of(*page).localScale(), (Vec2{2, 2}));
  EXPECT_EQ(RectTransform::Of(*page).pivot(), (Vec2{0, 1}));
  auto* toggle = page->GetComponent<Toggle>();
  EXPECT_TRUE(toggle->isOn());
  // The path "/" stands for the root of the tree, wherever the element itself is.
  EXPECT_EQ(toggle->group(), root->GetComponent<ToggleGroup>());
  // The link asks for a Graphic and is met by the Image on that child, so a derived type is
  // accepted.
  EXPECT_EQ(toggle->checkmark(), page->FindChild("勾")->GetComponent<Graphic>());
  // A colour of six digits gets full alpha.
  EXPECT_EQ(toggle->pressedColor(), (engine::Color{1, 0, 0, 1}));
  EXPECT_TRUE(root->GetComponent<ToggleGroup>()->allowSwitchOff());
  auto* image = page->GetComponent<Image>();
  // A sprite path with no file behind it leaves the sprite empty and does not make the load fail.
  EXPECT_FALSE(image->sprite());
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.3f);
  EXPECT_FALSE(image->raycastTarget());
  EXPECT_EQ(page->GetComponent<Outline>()->effectDistance(), (Vec2{2, -2}));

  auto* scroll = root->FindChild("滚动")->GetComponent<ScrollRect>();
  EXPECT_TRUE(scroll->horizontal());
  EXPECT_FALSE(scroll->vertical());
  // Links are compared by address: the scroll rect must refer to the very transform in this tree.
  EXPECT_EQ(scroll->content(), &RectTransform::Of(*root->FindPath("滚动/视口/内容")));
  EXPECT_EQ(&scroll->viewport(), &RectTransform::Of(*root->FindPath("滚动/视口")));
  EXPECT_TRUE(root->FindPath("滚动/视口")->GetComponent<Mask>());
  auto* grid = root->FindPath("滚动/视口/内容")->GetComponent<GridLayoutGroup>();
  EXPECT_EQ(grid->cellSize(), (Vec2{50, 60}));
  EXPECT_EQ(grid->spacing(), (Vec2{5, 6}));
  // Padding is read as left, right, top, bottom, so the last of "1,2,3,4" is the bottom.
  EXPECT_EQ(grid->padding().bottom, 4);
  EXPECT_EQ(grid->childAlignment(), Alignment::LowerRight);
  EXPECT_EQ(grid->constraint(), GridLayoutGroup::Constraint::FixedRowCount);
  EXPECT_EQ(grid->constraintCount(), 2);
  auto* fitter = root->FindPath("滚动/视口/内容")->GetComponent<ContentSizeFitter>();
  EXPECT_EQ(fitter->fit(0), ContentSizeFitter::Fit::Preferred);

  auto* row = root->FindChild("行")->GetComponent<HorizontalLayoutGroup>();
  EXPECT_EQ(row->spacing(), 7);
  EXPECT_FALSE(row->controlChildSize(0));
  // controlHeight is not given in the template, so this checks that leaving an attribute out keeps
  // the default, which is on.
  EXPECT_TRUE(row->controlChildSize(1));
  EXPECT_FALSE(row->childForceExpand(1));
  auto* element = root->FindChild("行")->GetComponent<LayoutElement>();
  EXPECT_TRUE(element->ignoreLayout());
  EXPECT_EQ(element->preferredSize(0), 10);
  // Axis 1 is the height, matching flexibleHeight in the template, while preferredWidth above goes
  // to axis 0.
  EXPECT_EQ(element->flexibleSize(1), 2);
  EXPECT_EQ(root->FindChild("列")->GetComponent<VerticalLayoutGroup>()->childAlignment(),
            Alignment::MiddleCenter);

  GameObject* shot = root->FindChild("弹");
  EXPECT_EQ(shot->tag(), "单位1");
  auto* text = shot->GetComponent<Text>();
  // The line break is written as a character reference because XML turns a plain line break inside
  // an attribute into a space.
  EXPECT_EQ(text->text(), "第一行\n第二行");
  EXPECT_FALSE(text->wrap() || text->richText() || text->raycastTarget());
  EXPECT_EQ(text->lineSpacing(), 1.5f);
  auto* box = shot->GetComponent<BoxTrigger>();
  EXPECT_EQ(box->size(), (Vec2{30, 40}));
  EXPECT_FALSE(box->enabled());
  // Just one object is returned, so the loaded template adds no tagged object besides the
  // instance.
  EXPECT_EQ(GameObject::FindWithTag("单位1"), (std::vector<GameObject*>{shot}));
}

class Failing : public engine::Behaviour {
 public:
  // Throwing in the constructor makes the failure happen while the component is being added,
  // before Awake could run.
  Failing() { throw std::runtime_error("坏脚本"); }
};

TEST_F(TemplateTest, AScriptThatFailsLeavesNoHalfBuiltTree) {
  engine::ScriptRegistry::Register<Failing>("坏脚本");
  WriteTemplate("坏树",
                "<Element><Element name=\"子\"><Script class=\"坏脚本\"/></Element></Element>");
  // Loading succeeds because the script name is registered; the failure belongs to Instantiate.
  auto prefab = Load("坏树");
  EXPECT_THROW(prefab->Instantiate(), std::runtime_error);
  eng().Tick();
  // The script is on a child, so this checks that the root above it is gone too.
  EXPECT_EQ(GameObject::Find("坏树"), nullptr);
}

TEST_F(TemplateTest, AMissingTemplateIsNothing) {
  EXPECT_EQ(Load("没有"), nullptr);
}

TEST_F(TemplateTest, ErrorsNameFileLineAndAttribute) {
  struct Case {
    const char* name;
    const char* xml;
    int line;
    const char* attribute;
    const char* says;
  } cases[] = {
      {"unknown element", "<Element>\n  <Txt/>\n</Element>", 2, "", "unknown element <Txt>"},
      {"unknown attribute", "<Element>\n  <Text\n    text=\"a\"\n    colour=\"#fff\"/>\n</Element>",
       4, "colour", "<Text> attribute \"colour\": unknown attribute"},
      {"malformed number", "<Element>\n<Text fontSize=\"big\"/>\n</Element>", 2, "fontSize",
       "expected 1 number"},
      {"after a value holding >", "<Element>\n<Text text=\"1 > 0\"\n  bold=\"1\"/>\n</Element>", 3,
       "bold", "true or false"},
      {"malformed vector", "<Element sizeDelta=\"1;2\"/>", 1, "sizeDelta",
       "<Element> attribute \"sizeDelta\": expected 2 numbers separated by commas"},
      {"malformed colour", "<Element>\n\n<Image color=\"red\"/></Element>", 3, "color", "#rrggbb"},
      {"malformed flag", "<Element active=\"yes\"/>", 1, "active", "true or false"},
      {"unknown choice", "<Element><Text alignment=\"Middle\"/></Element>", 1, "alignment",
       "MiddleCenter"},
      {"unknown script", "<Element>\n<Script class=\"不存在\"/>\n</Element>", 2, "class", "不存在"},
      {"unnamed child", "<Element>\n<Element/>\n</Element>", 2, "name", "needs a name"},
      {"bad link",
       "<Element>\n<Element name=\"框\">\n<InputField "
       "textComponent=\"字\"/>\n</Element>\n</Element>",
       3, "textComponent", "no element at \"字\""},
      {"link to the wrong kind", "<Element>\n<Toggle\n group=\".\"/>\n</Element>", 3, "group",
       "<ToggleGroup>"},
      {"two of a kind", "<Element><Image/>\n<Image/></Element>", 2, "", "a second <Image>"},
      {"wrong root", "<Template/>", 1, "", "the root must be <Element>"},
      {"text as content", "<Element>\n<Text>灵石</Text>\n</Element>", 2, "", "holds no text"},
      {"element inside a component",
       "<Element>\n<Image>\n<Element name=\"x\"/></Image>\n</Element>", 3, "", "holds no elements"},
      {"not XML", "<Element>\n<Text>\n</Element>", 3, "", "not well-formed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The index in the table makes a new name for each case, so no case can get a template cached
    // by another. It works only because c is a reference into the array.
    const std::string name = std::string("坏") + std::to_string(&c - cases);
    WriteTemplate(name, c.xml);
    try {
      Load(name);
      // Reached only if the load did not throw. It records a failure without throwing, so the
      // remaining cases still run.
      ADD_FAILURE() << "loaded";
    } catch (const engine::TemplateError& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find(name + ".xml:" + std::to_string(c.line) + ":"), std::string::npos)
          << message;
      EXPECT_EQ(error.line(), c.line) << message;
      EXPECT_EQ(error.attribute(), c.attribute) << message;
      EXPECT_NE(message.find(c.says), std::string::npos) << message;
    }
  }
}

// What the game's code takes from a template is checked when the template is read: the root,
// a path of children, the first active element of a name, a component or a script on it. A
// template that lacks one does not load (and is not cached as loaded); the message names the
// template, the file with the line of the element and what is missing.
TEST_F(TemplateTest, DeclaredNeedsAreCheckedWhenTheTemplateIsRead) {
  struct Case {
    const char* name;
    std::vector<engine::TemplateNeed> needs;
    int line;  // 0: it loads
    const char* says;
  } cases[] = {
      {"all there", {{"", "Button"}, {"", "探针"}, {"确定/文本", "Text"}, {"文本", "Text"}}, 0, ""},
      {"no button on the root", {{"", "Toggle"}}, 1, "the root has no <Toggle>"},
      {"no text on a path", {{"确定", "Text"}}, 5, "the element \"确定\" has no <Text>"},
      {"a missing element", {{"取消", ""}}, 1, "the element \"取消\" is missing"},
      {"an element only inactive", {{"输入框", "InputField"}}, 1, "\"输入框\" is missing"},
      {"a missing script", {{"", "操作数量"}}, 1, "the root has no <操作数量>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string name = std::string("需") + std::to_string(&c - cases);
    WriteTemplate(name, kDialog);
    // The needs must be declared before the load, as they are checked while the template is read,
    // and under the full resource path, not the bare name.
    engine::TemplateNeeds::Require("预制体/" + name, c.needs);
    if (c.line == 0) {
      EXPECT_TRUE(Load(name));
      continue;
    }
    for (int attempt = 0; attempt < 2; ++attempt) {  // refused again: a failure is not a miss
      try {
        Load(name);
        ADD_FAILURE() << "loaded";
      } catch (const engine::TemplateError& error) {
        const std::string message = error.what();
        // The third case, for example, must name "template 预制体/需2 (" and then "需2.xml:5)". The
        // closing bracket ends the number here, as the colon does for parse errors.
        EXPECT_NE(message.find("template 预制体/" + name + " ("), std::string::npos) << message;
        EXPECT_NE(message.find(name + ".xml:" + std::to_string(c.line) + ")"), std::string::npos)
            << message;
        EXPECT_EQ(error.line(), c.line);
        EXPECT_NE(message.find(c.says), std::string::npos) << message;
      }
    }
  }
}

}  // namespace
