// Reads template files into TemplateNode trees, checking every element and attribute.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <sstream>

#include "engine/core/engine.h"
#include "engine/templates/script_registry.h"
#include "engine/templates/template_asset.h"
#include "engine/templates/template_error.h"
#include "engine/ui/box_trigger.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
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

namespace engine {
namespace {

using namespace engine::ui;

// A malformed value; the reader adds file, line and attribute.
struct Malformed {
  // Says only what was expected. ReadPart appends the rejected text, giving for instance: expected
  // a whole number, not "3.5".
  std::string reason;
};

// Reads count floats separated by commas, with spaces allowed around them. For "0, -300" and a
// count of 2, the first pass takes 0 and steps over the comma, the second skips the space, takes
// -300 and stops at the end of the text.
std::vector<float> Numbers(std::string_view text, size_t count) {
  std::vector<float> out;
  size_t i = 0;
  while (true) {
    while (i < text.size() && text[i] == ' ') ++i;
    float value = 0;
    // from_chars ignores the locale, so "0.5" reads the same on a system that writes decimals with
    // a comma.
    auto [end, error] = std::from_chars(text.data() + i, text.data() + text.size(), value);
    // Both text that is no number and a number outside the range of a float land here. i stays
    // where the number should have started, for the check after the loop.
    if (error != std::errc()) break;
    out.push_back(value);
    i = static_cast<size_t>(end - text.data());
    while (i < text.size() && text[i] == ' ') ++i;
    if (i == text.size() || text[i] != ',') break;
    ++i;
  }
  // Both tests are needed: the count catches "1" given for a vector, and the position catches text
  // left after a number, as in "10px" or "1 2".
  if (out.size() != count || i != text.size()) {
    throw Malformed{"expected " + std::to_string(count) +
                    (count == 1 ? " number" : " numbers separated by commas")};
  }
  return out;
}

// RuleFor::Value picks the specialization by the attribute's type. There is no general body, so a
// new attribute type needs its own specialization here, declared before the rules that use it.
template <class V>
V Parse(std::string_view text);
template <>
std::string Parse(std::string_view text) {
  return std::string(text);
}
template <>
float Parse(std::string_view text) {
  // Numbers throws unless it read one value, so index 0 exists.
  return Numbers(text, 1)[0];
}
template <>
int Parse(std::string_view text) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up, so "3.5" fails at the point and "12 " at the space; unlike
  // Numbers, this skips no spaces. A value too large for an int sets error and is refused too.
  if (error != std::errc() || end != text.data() + text.size())
    throw Malformed{"expected a whole number"};
  return value;
}
template <>
bool Parse(std::string_view text) {
  // The match is exact: "True" and "1" are malformed.
  if (text == "true") return true;
  if (text == "false") return false;
  throw Malformed{"expected true or false"};
}
template <>
Vec2 Parse(std::string_view text) {
  const auto n = Numbers(text, 2);
  return {n[0], n[1]};
}
template <>
Color Parse(std::string_view text) {
  Color color;
  if (!ParseHexColor(text, color)) throw Malformed{"expected a colour #rrggbb or #rrggbbaa"};
  return color;
}
template <>
Padding Parse(std::string_view text) {
  const auto n = Numbers(text, 4);
  return {n[0], n[1], n[2], n[3]};
}

// Compares case-sensitively and returns at the first match. Names are collected along the failed
// comparisons, so when nothing fits the message lists the full set, for a Fit "expected one of
// Unconstrained, Preferred".
template <class E>
E Choose(std::string_view text, const std::vector<std::pair<const char*, E>>& choices) {
  std::string names;
  for (const auto& [name, value] : choices) {
    if (text == name) return value;
    names += names.empty() ? name : std::string(", ") + name;
  }
  throw Malformed{"expected one of " + names};
}

template <>
Alignment Parse(std::string_view text) {
  return Choose<Alignment>(text, {{"UpperLeft", Alignment::UpperLeft},
                                  {"UpperCenter", Alignment::UpperCenter},
                                  {"UpperRight", Alignment::UpperRight},
                                  {"MiddleLeft", Alignment::MiddleLeft},
                                  {"MiddleCenter", Alignment::MiddleCenter},
                                  {"MiddleRight", Alignment::MiddleRight},
                                  {"LowerLeft", Alignment::LowerLeft},
                                  {"LowerCenter", Alignment::LowerCenter},
                                  {"LowerRight", Alignment::LowerRight}});
}
template <>
ContentSizeFitter::Fit Parse(std::string_view text) {
  return Choose<ContentSizeFitter::Fit>(text,
                                        {{"Unconstrained", ContentSizeFitter::Fit::Unconstrained},
                                         {"Preferred", ContentSizeFitter::Fit::Preferred}});
}
template <>
GridLayoutGroup::Constraint Parse(std::string_view text) {
  return Choose<GridLayoutGroup::Constraint>(
      text, {{"Flexible", GridLayoutGroup::Constraint::Flexible},
             {"FixedColumnCount", GridLayoutGroup::Constraint::FixedColumnCount},
             {"FixedRowCount", GridLayoutGroup::Constraint::FixedRowCount}});
}
template <>
InputField::ContentType Parse(std::string_view text) {
  return Choose<InputField::ContentType>(text, {{"Standard", InputField::ContentType::Standard},
                                                {"Integer", InputField::ContentType::Integer}});
}

// How one component element is read: how to add the component, and its attributes. Values are
// applied in the order the attributes are declared here.
struct Rule {
  // Either value or link is set, not both; ReadPart tests link to tell the two kinds apart.
  struct Attribute {
    // The position among the rule's declarations, counted from 0. ReadPart sorts the values by it.
    int order = 0;
    // Run while the file is read: it parses the text, or throws Malformed, and returns the step
    // that later sets the value on a component. Bad text is therefore found before any object is
    // built.
    std::function<std::function<void(Component&)>(std::string_view)> value;  // null for a link
    std::function<void(Component&, GameObject&)> link;
    std::vector<std::string>
        targets;  // component elements one of which the linked element must have
  };
  std::function<Component*(GameObject&)> add;
  std::map<std::string, Attribute, std::less<>> attributes;
};

// Builds the Rule of component type T through chained calls, whose order becomes the order of
// application. For Text, GraphicValues takes 0 for color and 1 for raycastTarget, then text gets 2
// and fontSize 3, so color is set before fontSize whichever the file writes first. Inserting a
// call in the middle shifts the later ones.
template <class T>
class RuleFor {
 public:
  RuleFor() {
    rule_.add = [](GameObject& object) -> Component* { return object.AddComponent<T>(); };
  }
  template <class V, class F>
  RuleFor& Value(const char* name, F set) {
    Rule::Attribute& attribute = rule_.attributes[name];
    attribute.order = next_++;
    attribute.value = [set](std::string_view text) -> std::function<void(Component&)> {
      // Parsed once, here. The returned step holds its own copy of the value, so it can run for
      // many objects after the XML document and its text are gone.
      V value = Parse<V>(text);
      // The cast is unchecked: the component handed in must be the one this rule's add returned.
      return [set, value](Component& component) { set(static_cast<T&>(component), value); };
    };
    return *this;
  }
  // Declares an attribute that names another element. targets must list component elements that
  // provide a Target, because CheckLinks compares those names only, while the setter receives
  // whatever GetComponent returns. An empty list accepts any element.
  template <class Target, class F>
  RuleFor& Link(const char* name, std::vector<std::string> targets, F set) {
    Rule::Attribute& attribute = rule_.attributes[name];
    attribute.order = next_++;
    attribute.link = [set](Component& component, GameObject& target) {
      set(static_cast<T&>(component), target.GetComponent<Target>());
    };
    attribute.targets = std::move(targets);
    return *this;
  }
  template <class G>
  RuleFor& GraphicValues() {
    Value<Color>("color", [](G& g, Color c) { g.set_color(c); });
    return Value<bool>("raycastTarget", [](G& g, bool on) { g.set_raycastTarget(on); });
  }
  // Shared by Button, Toggle and InputField. It is called first in their chains, so a kind's own
  // attributes are applied after these four.
  template <class S>
  RuleFor& SelectableValues() {
    Value<bool>("interactable", [](S& s, bool on) { s.set_interactable(on); });
    Value<Color>("normalColor", [](S& s, Color c) { s.set_normalColor(c); });
    Value<Color>("pressedColor", [](S& s, Color c) { s.set_pressedColor(c); });
    return Value<Color>("disabledColor", [](S& s, Color c) { s.set_disabledColor(c); });
  }
  // For the two layouts that run along one axis. In the size and expand setters, 0 stands for
  // width and 1 for height. GridLayout declares its own attributes because its spacing is a
  // vector, not a single number.
  template <class L>
  RuleFor& LinearValues() {
    Value<Padding>("padding", [](L& g, Padding p) { g.set_padding(p); });
    Value<float>("spacing", [](L& g, float s) { g.set_spacing(s); });
    Value<Alignment>("childAlignment", [](L& g, Alignment a) { g.set_childAlignment(a); });
    Value<bool>("controlWidth", [](L& g, bool on) { g.set_controlChildSize(0, on); });
    Value<bool>("controlHeight", [](L& g, bool on) { g.set_controlChildSize(1, on); });
    Value<bool>("expandWidth", [](L& g, bool on) { g.set_childForceExpand(0, on); });
    return Value<bool>("expandHeight", [](L& g, bool on) { g.set_childForceExpand(1, on); });
  }
  // Returns a copy, since the builder is a temporary that ends with the expression in the table.
  Rule rule() const { return rule_; }

 private:
  Rule rule_;
  int next_ = 0;
};

// What checkmark and placeholder may point at: an element with either of these will do.
const std::vector<std::string> kGraphics{"Text", "Image"};

// The component elements a file may use, built on the first call and shared afterwards.
// ReadElement looks names up here after it has dealt with Element and Script, which is why those
// two have no entry. A component added here is accepted by the reader without further changes, and
// its key is also the name that link targets and node kinds are compared with.
const std::map<std::string, Rule, std::less<>>& Rules() {
  static const std::map<std::string, Rule, std::less<>> rules{
      {"Canvas", RuleFor<Canvas>()
                     .Value<int>("sortingOrder", [](Canvas& c, int o) { c.set_sortingOrder(o); })
                     .rule()},
      {"Text", RuleFor<Text>()
                   .GraphicValues<Text>()
                   .Value<std::string>("text", [](Text& t, const std::string& s) { t.set_text(s); })
                   .Value<float>("fontSize", [](Text& t, float s) { t.set_fontSize(s); })
                   .Value<Alignment>("alignment", [](Text& t, Alignment a) { t.set_alignment(a); })
                   .Value<bool>("bold", [](Text& t, bool on) { t.set_bold(on); })
                   .Value<bool>("wrap", [](Text& t, bool on) { t.set_wrap(on); })
                   .Value<float>("lineSpacing", [](Text& t, float s) { t.set_lineSpacing(s); })
                   .Value<bool>("richText", [](Text& t, bool on) { t.set_richText(on); })
                   .rule()},
      {"Image", RuleFor<ui::Image>()
                    .GraphicValues<ui::Image>()
                    .Value<std::string>(
                        "sprite", [](ui::Image& i, const std::string& path) { i.set_sprite(path); })
                    .Value<float>("fillAmount", [](ui::Image& i, float f) { i.set_fillAmount(f); })
                    .Value<bool>("nativeSize",
                                 [](ui::Image& i, bool on) {
                                   // Declared after sprite, so the image is already set when this
                                   // runs. "false" does nothing; it does not undo a size.
                                   if (on) i.SetNativeSize();
                                 })
                    .rule()},
      {"Button", RuleFor<Button>().SelectableValues<Button>().rule()},
      {"Toggle",
       RuleFor<Toggle>()
           .SelectableValues<Toggle>()
           .Value<bool>("isOn", [](Toggle& t, bool on) { t.SetIsOnWithoutNotify(on); })
           .Link<ToggleGroup>("group", {"ToggleGroup"},
                              [](Toggle& t, ToggleGroup* g) { t.set_group(g); })
           .Link<Graphic>("checkmark", kGraphics, [](Toggle& t, Graphic* g) { t.set_checkmark(g); })
           .rule()},
      {"ToggleGroup",
       RuleFor<ToggleGroup>()
           .Value<bool>("allowSwitchOff", [](ToggleGroup& g, bool on) { g.set_allowSwitchOff(on); })
           .rule()},
      {"InputField",
       RuleFor<InputField>()
           .SelectableValues<InputField>()
           .Value<InputField::ContentType>(
               "contentType",
               [](InputField& f, InputField::ContentType t) { f.set_contentType(t); })
           .Value<int>("characterLimit", [](InputField& f, int n) { f.set_characterLimit(n); })
           .Value<std::string>(
               "text", [](InputField& f, const std::string& s) { f.SetTextWithoutNotify(s); })
           .Link<Text>("textComponent", {"Text"},
                       [](InputField& f, Text* t) { f.set_textComponent(t); })
           .Link<Graphic>("placeholder", kGraphics,
                          [](InputField& f, Graphic* g) { f.set_placeholder(g); })
           .rule()},
      {"CanvasGroup",
       RuleFor<CanvasGroup>()
           .Value<float>("alpha", [](CanvasGroup& g, float a) { g.set_alpha(a); })
           .Value<bool>("interactable", [](CanvasGroup& g, bool on) { g.set_interactable(on); })
           .Value<bool>("blocksRaycasts", [](CanvasGroup& g, bool on) { g.set_blocksRaycasts(on); })
           .Value<bool>("ignoreParentGroups",
                        [](CanvasGroup& g, bool on) { g.set_ignoreParentGroups(on); })
           .rule()},
      {"VerticalLayout", RuleFor<VerticalLayoutGroup>().LinearValues<VerticalLayoutGroup>().rule()},
      {"HorizontalLayout",
       RuleFor<HorizontalLayoutGroup>().LinearValues<HorizontalLayoutGroup>().rule()},
      {"GridLayout",
       RuleFor<GridLayoutGroup>()
           .Value<Padding>("padding", [](GridLayoutGroup& g, Padding p) { g.set_padding(p); })
           .Value<Vec2>("cellSize", [](GridLayoutGroup& g, Vec2 s) { g.set_cellSize(s); })
           .Value<Vec2>("spacing", [](GridLayoutGroup& g, Vec2 s) { g.set_spacing(s); })
           .Value<Alignment>("childAlignment",
                             [](GridLayoutGroup& g, Alignment a) { g.set_childAlignment(a); })
           .Value<GridLayoutGroup::Constraint>(
               "constraint",
               [](GridLayoutGroup& g,
                  GridLayoutGroup::Constraint c) { g.set_constraint(c, g.constraintCount()); })
           .Value<int>("constraintCount",
                       [](GridLayoutGroup& g, int n) { g.set_constraint(g.constraint(), n); })
           .rule()},
      {"LayoutElement",
       RuleFor<LayoutElement>()
           .Value<bool>("ignoreLayout", [](LayoutElement& e, bool on) { e.set_ignoreLayout(on); })
           .Value<float>("preferredWidth",
                         [](LayoutElement& e, float s) { e.set_preferredSize(0, s); })
           .Value<float>("preferredHeight",
                         [](LayoutElement& e, float s) { e.set_preferredSize(1, s); })
           .Value<float>("flexibleWidth",
                         [](LayoutElement& e, float s) { e.set_flexibleSize(0, s); })
           .Value<float>("flexibleHeight",
                         [](LayoutElement& e, float s) { e.set_flexibleSize(1, s); })
           .rule()},
      {"ContentSizeFitter",
       RuleFor<ContentSizeFitter>()
           .Value<ContentSizeFitter::Fit>(
               "horizontal",
               [](ContentSizeFitter& f, ContentSizeFitter::Fit x) { f.set_horizontalFit(x); })
           .Value<ContentSizeFitter::Fit>(
               "vertical",
               [](ContentSizeFitter& f, ContentSizeFitter::Fit y) { f.set_verticalFit(y); })
           .rule()},
      {"ScrollRect",
       RuleFor<ScrollRect>()
           .Value<bool>("horizontal", [](ScrollRect& s, bool on) { s.set_horizontal(on); })
           .Value<bool>("vertical", [](ScrollRect& s, bool on) { s.set_vertical(on); })
           .Value<Color>("indicatorColor", [](ScrollRect& s, Color c) { s.set_indicatorColor(c); })
           .Link<RectTransform>("content", {},
                                [](ScrollRect& s, RectTransform* r) { s.set_content(r); })
           .Link<RectTransform>("viewport", {},
                                [](ScrollRect& s, RectTransform* r) { s.set_viewport(r); })
           .rule()},
      {"Mask", RuleFor<Mask>().rule()},
      {"Outline", RuleFor<Outline>()
                      .Value<Color>("color", [](Outline& o, Color c) { o.set_effectColor(c); })
                      .Value<Vec2>("distance", [](Outline& o, Vec2 d) { o.set_effectDistance(d); })
                      .rule()},
      {"BoxTrigger", RuleFor<BoxTrigger>()
                         .Value<Vec2>("size", [](BoxTrigger& b, Vec2 s) { b.set_size(s); })
                         .Value<bool>("enabled", [](BoxTrigger& b, bool on) { b.set_enabled(on); })
                         .rule()},
  };
  return rules;
}

// The rect attributes of <Element>, applied in this order.
Rule RectRule() {
  // The order matters where attributes overlap. The anchors and the pivot come before the position
  // and size, and the offsets come after both, so an element that gives sizeDelta as well as
  // offsetMin has the offset applied last.
  Rule rule =
      RuleFor<RectTransform>()
          .Value<Vec2>("anchorMin", [](RectTransform& r, Vec2 v) { r.set_anchorMin(v); })
          .Value<Vec2>("anchorMax", [](RectTransform& r, Vec2 v) { r.set_anchorMax(v); })
          .Value<Vec2>("pivot", [](RectTransform& r, Vec2 v) { r.set_pivot(v); })
          .Value<Vec2>("anchoredPosition",
                       [](RectTransform& r, Vec2 v) { r.set_anchoredPosition(v); })
          .Value<Vec2>("sizeDelta", [](RectTransform& r, Vec2 v) { r.set_sizeDelta(v); })
          .Value<Vec2>("offsetMin", [](RectTransform& r, Vec2 v) { r.set_offsetMin(v); })
          .Value<Vec2>("offsetMax", [](RectTransform& r, Vec2 v) { r.set_offsetMax(v); })
          .Value<Vec2>("scale", [](RectTransform& r, Vec2 v) { r.set_localScale(v); })
          .Value<float>("rotation", [](RectTransform& r, float d) { r.set_localRotation(d); })
          .rule();
  // Replaces the AddComponent step that RuleFor installed: the rect is obtained through
  // RectTransform::Of instead.
  rule.add = [](GameObject& object) -> Component* { return &RectTransform::Of(object); };
  return rule;
}

// Turns the text of one file into a checked tree. Read parses the XML, ReadElement builds the
// nodes from the root down, and CheckLinks walks the finished tree. Problems go through Fail,
// which throws, so the first one met ends the reading and no partial tree gets out.
class Reader {
 public:
  Reader(std::filesystem::path file, std::string text)
      : file_(std::move(file)), text_(std::move(text)) {
    // Keeps the offset just after each newline. The start of the first line is not stored, which
    // is why Line adds 1.
    for (size_t i = 0; i < text_.size(); ++i) {
      if (text_[i] == '\n') line_starts_.push_back(i + 1);
    }
  }

  TemplateNode Read() {
    pugi::xml_document document;
    // load_buffer works on a copy and leaves text_ as written. That matters because the line
    // lookups search text_ later with offsets taken from the parsed document.
    const pugi::xml_parse_result parsed = document.load_buffer(text_.data(), text_.size());
    if (!parsed)
      Fail(Line(static_cast<size_t>(parsed.offset)), "",
           std::string("not well-formed XML: ") + parsed.description());
    pugi::xml_node root = document.document_element();
    // A missing root is a null node with an empty name, so it fails here as well.
    if (std::string_view(root.name()) != "Element")
      Fail(Line(root), "", "the root must be <Element>, not <" + std::string(root.name()) + ">");
    TemplateNode node = ReadElement(root, true);
    // Links wait until the whole tree is read, because a path may lead to an element written
    // further down in the file.
    CheckLinks(node, node);
    return node;
  }

 private:
  // element, when given, is the element at fault as Label writes it.
  [[noreturn]] void Fail(int line, const std::string& attribute, const std::string& reason,
                         const std::string& element = {}) const {
    // Assembles, for example, "a.xml:12: <Text> attribute "fontSize": expected 1 number, not
    // "big"". The element and attribute parts are left out when empty, while the file, line and
    // attribute also travel in the error as separate fields.
    std::string message = PathText() + ":" + std::to_string(line) + ": ";
    if (!element.empty()) message += element + " ";
    if (!attribute.empty()) message += "attribute \"" + attribute + "\": ";
    throw TemplateError(PathText(), line, attribute, message + reason);
  }
  // "<Text>", or "<Element name=\"确定\">" for a named element.
  static std::string Label(const pugi::xml_node& node) {
    const std::string kind = node.name();
    // pugixml gives an empty string for an absent attribute, not null, so reading the first
    // character is fine on an unnamed element.
    const char* name = node.attribute("name").value();
    if (kind == "Element" && *name) return "<Element name=\"" + std::string(name) + "\">";
    return "<" + kind + ">";
  }
  std::string PathText() const {
    // u8string gives UTF-8 whatever the platform's narrow encoding is, so Chinese file names come
    // through whole in messages.
    const std::u8string u8 = file_.u8string();
    return std::string(u8.begin(), u8.end());
  }
  int Line(size_t offset) const {
    return static_cast<int>(std::upper_bound(line_starts_.begin(), line_starts_.end(), offset) -
                            line_starts_.begin()) +
           1;
  }
  int Line(const pugi::xml_node& node) const {
    return Line(static_cast<size_t>(node.offset_debug()));
  }
  // The line an attribute of a node is written on (elements may span several lines).
  int Line(const pugi::xml_node& node, std::string_view attribute) const {
    const size_t start = static_cast<size_t>(node.offset_debug());
    size_t end = start;  // the end of the start tag: the first '>' outside quotes
    // quote holds the quotation mark that is open, or 0 outside a value. A '>' inside text="a > b"
    // thus does not end the tag, and an apostrophe inside double quotes does not close the value.
    for (char quote = 0; end < text_.size() && (quote || text_[end] != '>'); ++end) {
      if (quote ? text_[end] == quote : text_[end] == '"' || text_[end] == '\'')
        quote = quote ? 0 : text_[end];
    }
    // A plain search for the name also finds it inside longer names, so a hit counts only with
    // white space before it and '=' after it, spaces between allowed. In <InputField
    // textComponent="a" text="b"/> the search for text first hits textComponent, sees 'C' instead
    // of '=', and goes on to the second attribute.
    for (size_t at = text_.find(attribute, start); at != std::string::npos && at < end;
         at = text_.find(attribute, at + 1)) {
      const bool starts_word = at > 0 && std::isspace(static_cast<unsigned char>(text_[at - 1]));
      size_t after = at + attribute.size();
      while (after < text_.size() && std::isspace(static_cast<unsigned char>(text_[after])))
        ++after;
      if (starts_word && after < text_.size() && text_[after] == '=') return Line(at);
    }
    // Falls back to the line of the element when no hit qualifies.
    return Line(node);
  }

  // Text or elements inside a component element would be silently lost: refuse them.
  void RefuseContent(const pugi::xml_node& component) const {
    // pugixml's default options drop comments and text made only of white space, so a component
    // whose opening and closing tags stand on separate lines still passes.
    for (const pugi::xml_node& inside : component.children()) {
      if (inside.type() == pugi::node_element) {
        Fail(Line(inside), "",
             "<" + std::string(component.name()) + "> holds no elements; put <" + inside.name() +
                 "> on an <Element>");
      }
      if (inside.type() == pugi::node_pcdata || inside.type() == pugi::node_cdata) {
        Fail(Line(component), "",
             "<" + std::string(component.name()) + "> holds no text; use its attributes");
      }
    }
  }

  // Turns the attributes of one XML element into the steps of one part. Values are parsed now and
  // sorted into the rule's order; links are kept in file order with their path as text, since
  // their target may not have been read yet. Names in skip are left to the caller.
  TemplateNode::Part ReadPart(const pugi::xml_node& node, const Rule& rule,
                              const std::set<std::string>& skip) {
    TemplateNode::Part part;
    part.add = rule.add;
    std::vector<std::pair<int, std::function<void(Component&)>>> values;
    for (const pugi::xml_attribute& attribute : node.attributes()) {
      const std::string name = attribute.name();
      if (skip.count(name)) continue;
      auto found = rule.attributes.find(name);
      if (found == rule.attributes.end())
        Fail(Line(node, name), name, "unknown attribute", Label(node));
      const Rule::Attribute& declared = found->second;
      if (declared.link) {
        // The line and label are stored with the link because the XML node is no longer at hand
        // when CheckLinks reports a bad path.
        part.links.push_back({attribute.value(), declared.link, declared.targets, Line(node, name),
                              name, Label(node)});
        continue;
      }
      try {
        // Malformed knows only the reason, so it is caught here, where the attribute's name, line
        // and text are known, and thrown again as a TemplateError.
        values.emplace_back(declared.order, declared.value(attribute.value()));
      } catch (const Malformed& error) {
        Fail(Line(node, name), name, error.reason + ", not \"" + attribute.value() + "\"",
             Label(node));
      }
    }
    // Puts the values in declaration order: for fontSize, then color in the file, the pairs (3, 0)
    // become (0, 3). Being stable, the sort leaves equal orders as the file has them.
    std::stable_sort(values.begin(), values.end(),
                     [](auto& a, auto& b) { return a.first < b.first; });
    for (auto& [order, set] : values) part.values.push_back(std::move(set));
    return part;
  }

  // Reads an element with its rect, components, scripts and, by recursion, its child elements.
  // Different kinds of children may be mixed in any order in the file; each goes to its own list,
  // where file order is kept.
  TemplateNode ReadElement(const pugi::xml_node& element, bool is_root) {
    TemplateNode node;
    node.line = Line(element);
    node.name = element.attribute("name").value();
    // Paths are resolved by name, so a nameless element could not be reached. The root is exempt,
    // as the asset takes its name from the file.
    if (!is_root && node.name.empty())
      Fail(Line(element), "name", "an element below the root needs a name", Label(element));
    node.tag = element.attribute("tag").value();
    // An absent attribute tests as false, which leaves active at its default of true. An empty one
    // is present, and fails as neither true nor false.
    if (pugi::xml_attribute active = element.attribute("active")) {
      try {
        node.active = Parse<bool>(active.value());
      } catch (const Malformed& error) {
        Fail(Line(element, "active"), "active", error.reason, Label(element));
      }
    }
    // Built on the first element read and reused for the rest.
    static const Rule rect = RectRule();
    // The rect goes in first, ahead of any component, even when the element writes no rect
    // attributes. The three skipped names were handled above and would otherwise be reported as
    // unknown.
    node.parts.push_back(ReadPart(element, rect, {"name", "tag", "active"}));
    for (const pugi::xml_node& child : element.children()) {
      if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
        Fail(Line(element), "", "<Element> holds no text; put a <Text text=\"...\"/> on it");
      }
      // Lets other node types, which carry no content, pass without an error.
      if (child.type() != pugi::node_element) continue;
      const std::string kind = child.name();
      if (kind == "Element") {
        node.children.push_back(ReadElement(child, false));
      } else if (kind == "Script") {
        // The two lists stay in step: entry i of script_classes is the class of entry i of
        // scripts. ReadScript has by then refused an empty or unregistered class.
        node.scripts.push_back(ReadScript(child));
        node.script_classes.push_back(child.attribute("class").value());
      } else if (auto rule = Rules().find(kind); rule != Rules().end()) {
        // kinds holds what this element has so far, so the second of two <Image> children is
        // refused at its own line. Scripts are not put in kinds and may repeat.
        if (std::find(node.kinds.begin(), node.kinds.end(), kind) != node.kinds.end())
          Fail(Line(child), "", "a second <" + kind + "> on one element");
        RefuseContent(child);
        node.parts.push_back(ReadPart(child, rule->second, {}));
        node.kinds.push_back(kind);
      } else {
        Fail(Line(child), "", "unknown element <" + kind + ">");
      }
    }
    return node;
  }

  // Checks a script element and returns the step that creates the script on an object. Since the
  // class is looked up while reading, a misspelt name fails at load and not at the first
  // Instantiate.
  std::function<void(GameObject&)> ReadScript(const pugi::xml_node& script) {
    RefuseContent(script);
    for (const pugi::xml_attribute& attribute : script.attributes()) {
      if (std::string_view(attribute.name()) != "class") {
        Fail(Line(script, attribute.name()), attribute.name(), "unknown attribute", "<Script>");
      }
    }
    const std::string name = script.attribute("class").value();
    if (name.empty()) Fail(Line(script), "class", "a script needs a class", "<Script>");
    const ScriptRegistry::Factory* factory = ScriptRegistry::Find(name);
    if (!factory)
      Fail(Line(script, "class"), "class", "no script is registered as \"" + name + "\"",
           "<Script>");
    // The factory is captured by value, so the step does not depend on the registry's entry
    // staying where it is.
    return [factory = *factory](GameObject& object) { factory(object); };
  }

  // Looks at direct children only. When siblings share a name, the first in the file is found.
  static const TemplateNode* Child(const TemplateNode& node, std::string_view name) {
    for (const TemplateNode& child : node.children) {
      if (child.name == name) return &child;
    }
    return nullptr;
  }
  // Walks a path through the nodes as ResolveTemplatePath does for live objects. With "/a/b" it
  // moves to the root, takes the child a, then that one's child b. A step that finds nothing makes
  // the result null.
  static const TemplateNode* Resolve(const TemplateNode& from, const TemplateNode& root,
                                     std::string_view path) {
    if (path == ".") return &from;
    if (path == "/") return &root;
    const TemplateNode* at = &from;
    if (path.starts_with("/")) at = &root, path.remove_prefix(1);
    while (at && !path.empty()) {
      // Without a slash left, substr takes the whole rest as the last name, and the path is then
      // emptied to end the loop.
      const size_t slash = path.find('/');
      at = Child(*at, path.substr(0, slash));
      path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return at;
  }
  // Resolves the links of a node and then those of its descendants, throwing at the first that
  // leads nowhere or to an element without a wanted component. root stays the same through the
  // recursion, so that paths starting with "/" keep their meaning at any depth.
  void CheckLinks(const TemplateNode& node, const TemplateNode& root) const {
    for (const TemplateNode::Part& part : node.parts) {
      for (const TemplateNode::Link& link : part.links) {
        const TemplateNode* target = Resolve(node, root, link.path);
        if (!target)
          Fail(link.line, link.attribute, "no element at \"" + link.path + "\" from here",
               link.element);
        // content and viewport list no targets: they need only a rect, and ReadElement gives one
        // to every element.
        if (link.targets.empty()) continue;
        // One match is enough: a checkmark on an element with only an Image fits the list of Text
        // and Image.
        const bool fits =
            std::any_of(link.targets.begin(), link.targets.end(), [&](const std::string& kind) {
              return std::find(target->kinds.begin(), target->kinds.end(), kind) !=
                     target->kinds.end();
            });
        if (!fits) {
          std::string wanted;
          for (const std::string& kind : link.targets)
            wanted += (wanted.empty() ? "<" : " or <") + kind + ">";
          Fail(link.line, link.attribute, "the element at \"" + link.path + "\" has no " + wanted,
               link.element);
        }
      }
    }
    for (const TemplateNode& child : node.children) CheckLinks(child, root);
  }

  std::filesystem::path file_;
  std::string text_;
  std::vector<size_t> line_starts_;
};

}  // namespace

// Returns null when the file cannot be opened; faults in its content are thrown from
// ReadTemplateText. Binary mode keeps the bytes as they are on disk, without newline translation.
std::shared_ptr<TemplateAsset> ReadTemplate(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return nullptr;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return ReadTemplateText(file, bytes.str());
}

std::shared_ptr<TemplateAsset> ReadTemplateText(const std::filesystem::path& file,
                                                std::string text) {
  // The reader is a temporary and its XML document is gone once Read returns. The tree can outlive
  // both because it holds copies of names, paths and parsed values.
  TemplateNode root = Reader(file, std::move(text)).Read();
  // The name is the file name without folder and extension: 预制体/弹条.xml gives 弹条. Both strings are
  // kept as UTF-8, like the paths in error messages.
  const std::u8string stem = file.stem().u8string();
  const std::u8string path = file.u8string();
  return std::make_shared<TemplateAsset>(std::string(stem.begin(), stem.end()),
                                         std::string(path.begin(), path.end()), std::move(root));
}

}  // namespace engine
