/*
 * Checks XML templates from both sides: a good one must yield prefab instances that match its
 * markup, and a bad one must throw an error that points at its cause. WriteTemplate stores markup
 * under a bare name and Load asks for it by that name with a folder in front. While a tree is
 * instantiated, its Probe script appends to a static log, which is how the test learns what the
 * tree looked like during creation.
 */
#include <gtest/gtest.h>

#include "engine/resources/prefab.h"
#include "engine/templates/script_registry.h"
#include "engine/templates/template_error.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "tests/ui/ui_fixture.h"

using engine::GameObject;
using engine::Prefab;
using engine::ui::RectTransform;
using engine::ui::Vec2;

namespace {

// Records the order of creation steps and what it could see of its tree.
class Probe : public engine::Behaviour {
 public:
  // Static because the tests never hold a Probe instance; it outlives each test, so SetUp has to
  // empty it.
  static inline std::vector<std::string> log;
  void Awake() override {
    // In kDialog the script stands before the 确定 element, so finding the label and its Text here
    // proves that Awake runs after the whole tree is built. Run any earlier, it would log "blind".
    auto* label = gameObject().FindPath("确定/文本");
    log.push_back(gameObject().name() + (label && label->GetComponent<engine::ui::Text>() ? " sees 文本" : " blind"));
  }
};

class TemplateTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    // Must precede loading any template that names 探针, since an unregistered class is a load
    // error.
    engine::ScriptRegistry::Register<Probe>("探针");
    Probe::log.clear();
  }
  // Gives null when no such template exists, but throws TemplateError when one exists and is
  // malformed.
  std::shared_ptr<Prefab> Load(const std::string& name) {
    return eng().resources().Load<Prefab>(std::string("预制体/") + name);
  }
};

// The input field names its 文本 child before that child appears, so links can only be resolved once
// the children exist. Another 文本 sits under 确定, so the path must be searched from the field's own
// element.
constexpr const char* kDialog = R"(<Element anchorMin="0,0" anchorMax="1,1" offsetMin="0,0" offsetMax="0,0" tag="面板">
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
  EXPECT_EQ(prefab, Load("样例面板"));  // one parsed template, cached

  GameObject* first = prefab->Instantiate();
  GameObject* second = prefab->Instantiate();
  ASSERT_NE(first, second);
  EXPECT_EQ(first->name(), "样例面板");
  EXPECT_EQ(first->parent(), nullptr);
  EXPECT_EQ(first->tag(), "面板");
  // One entry per instance, and the root already carries its name when Awake runs.
  EXPECT_EQ(Probe::log, (std::vector<std::string>{"样例面板 sees 文本", "样例面板 sees 文本"}));

  // The root is stretched over its parent with zero offsets, so it only gets the canvas size of
  // 1080 by 2160 once attached.
  first->SetParent(canvas(), false);
  auto& rt = RectTransform::Of(*first);
  EXPECT_EQ(rt.rect().size(), (Vec2{1080, 2160}));
  auto* ok = first->FindChild("确定");
  EXPECT_EQ(RectTransform::Of(*ok).localPosition(), (Vec2{0, -300}));
  EXPECT_FALSE(ok->GetComponent<engine::ui::Button>()->interactable());
  auto* label = first->FindPath("确定/文本")->GetComponent<engine::ui::Text>();
  EXPECT_EQ(label->text(), "<b>确定</b>");
  EXPECT_EQ(label->fontSize(), 40);
  EXPECT_EQ(label->alignment(), engine::ui::Alignment::MiddleCenter);

  GameObject* field_object = first->FindChild("输入框");
  EXPECT_FALSE(field_object->activeSelf());
  auto* field = field_object->GetComponent<engine::ui::InputField>();
  EXPECT_EQ(field->textComponent(), field_object->FindChild("文本")->GetComponent<engine::ui::Text>());
  // The <Text> element itself is empty; the "1" comes from the field's text attribute and reaches
  // the linked component even though the field is inactive.
  EXPECT_EQ(field->textComponent()->text(), "1");

  // The two instances share nothing.
  second->FindPath("确定/文本")->GetComponent<engine::ui::Text>()->set_text("x");
  EXPECT_EQ(label->text(), "<b>确定</b>");
}

TEST_F(TemplateTest, AMissingTemplateIsNothing) { EXPECT_EQ(Load("没有"), nullptr); }

TEST_F(TemplateTest, ErrorsNameFileLineAndAttribute) {
  struct Case {
    const char* name;
    const char* xml;
    int line;
    // Empty when the fault lies with an element or the document as a whole. A missing attribute is
    // still named, as for the unnamed child.
    const char* attribute;
    const char* says;
  } cases[] = {
      {"unknown element", "<Element>\n  <Txt/>\n</Element>", 2, "", "unknown element <Txt>"},
      {"unknown attribute", "<Element>\n  <Text\n    text=\"a\"\n    colour=\"#fff\"/>\n</Element>", 4, "colour",
       "unknown attribute"},
      {"malformed number", "<Element>\n<Text fontSize=\"big\"/>\n</Element>", 2, "fontSize", "expected 1 number"},
      {"malformed vector", "<Element sizeDelta=\"1;2\"/>", 1, "sizeDelta", "numbers separated by commas"},
      {"malformed colour", "<Element>\n\n<Image color=\"red\"/></Element>", 3, "color", "#rrggbb"},
      {"malformed flag", "<Element active=\"yes\"/>", 1, "active", "true or false"},
      {"unknown choice", "<Element><Text alignment=\"Middle\"/></Element>", 1, "alignment", "MiddleCenter"},
      {"unknown script", "<Element>\n<Script class=\"不存在\"/>\n</Element>", 2, "class", "不存在"},
      {"unnamed child", "<Element>\n<Element/>\n</Element>", 2, "name", "needs a name"},
      {"bad link", "<Element>\n<Element name=\"框\">\n<InputField textComponent=\"字\"/>\n</Element>\n</Element>", 3,
       "textComponent", "no element at \"字\""},
      {"link to the wrong kind", "<Element>\n<Toggle\n group=\".\"/>\n</Element>", 3, "group", "<ToggleGroup>"},
      {"two of a kind", "<Element><Image/>\n<Image/></Element>", 2, "", "a second <Image>"},
      {"wrong root", "<Template/>", 1, "", "the root must be <Element>"},
      {"not XML", "<Element>\n<Text>\n</Element>", 3, "", "not well-formed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The position in the array gives each case its own file, 坏0, 坏1 and so on, so no earlier load
    // can answer for it. This needs c to be a reference, as a copy would not lie inside cases.
    const std::string name = std::string("坏") + std::to_string(&c - cases);
    WriteTemplate(name, c.xml);
    try {
      Load(name);
      ADD_FAILURE() << "loaded";
    } catch (const engine::TemplateError& error) {
      const std::string message = error.what();
      // The second case, for example, must contain "坏1.xml:4:".
      EXPECT_NE(message.find(name + ".xml:" + std::to_string(c.line) + ":"), std::string::npos) << message;
      EXPECT_EQ(error.line(), c.line) << message;
      EXPECT_EQ(error.attribute(), c.attribute) << message;
      EXPECT_NE(message.find(c.says), std::string::npos) << message;
    }
  }
}

}  // namespace
