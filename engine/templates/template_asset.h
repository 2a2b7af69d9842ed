#pragma once
// A template read from a hand-editable XML file under 预制体/. Loading one (Resources) parses and
// checks the whole file once; every Instantiate builds a fresh tree, as a scene root named after
// the file, whose creation steps run once the tree is complete (scripts after the UI parts).
//
// The format, one <Element> per scene object, components as child elements:
//
//   <Element anchorMin="0,0" anchorMax="1,1" offsetMin="0,0" offsetMax="0,0">
//     <Image color="#000000aa"/>
//     <Button/>
//     <Script class="操作数量"/>
//     <Element name="确定" anchoredPosition="0,-300" sizeDelta="300,120">
//       <Image sprite="图片/按钮"/>
//       <Button/>
//       <Element name="文本" anchorMin="0,0" anchorMax="1,1">
//         <Text text="确定" fontSize="40" alignment="MiddleCenter" color="#ffffff"/>
//       </Element>
//     </Element>
//   </Element>
//
// Element attributes: name (required below the root; the root's is replaced by the file's
// name), active, tag, and the rect: anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta,
// offsetMin, offsetMax, scale, rotation (applied in that order whatever their order in the file).
//
// Components, at most one of each kind per element, with their attributes:
//   <Canvas sortingOrder>
//   <Text text fontSize color alignment bold wrap lineSpacing richText raycastTarget>
//   <Image sprite color fillAmount nativeSize raycastTarget>      sprite: an image path
//   <Button interactable normalColor pressedColor disabledColor>
//   <Toggle (as Button) isOn group checkmark>                      group: a ToggleGroup element
//   <ToggleGroup allowSwitchOff>
//   <InputField (as Button) contentType characterLimit text textComponent placeholder>
//   <CanvasGroup alpha interactable blocksRaycasts ignoreParentGroups>
//   <VerticalLayout|HorizontalLayout padding spacing childAlignment controlWidth controlHeight
//                                    expandWidth expandHeight>    padding: "left,right,top,bottom"
//   <GridLayout padding cellSize spacing childAlignment constraint constraintCount>
//   <LayoutElement ignoreLayout preferredWidth preferredHeight flexibleWidth flexibleHeight>
//   <ContentSizeFitter horizontal vertical>                        Unconstrained or Preferred
//   <ScrollRect horizontal vertical content viewport indicatorColor>
//   <Mask/>  <Outline color distance>  <BoxTrigger size enabled>
//   <Script class>                                                 any number, by registered name
//
// Attributes that name another element (group, checkmark, textComponent, placeholder, content,
// viewport) take a path: "." is the element itself, "a/b" a descendant, "/a/b" from the root,
// "/" the root. Vectors are "x,y", colours "#rrggbb" or "#rrggbbaa", flags "true" or "false",
// alignments UpperLeft ... LowerRight. Rich-text tags inside a text attribute are written
// escaped: text="&lt;color=#ff0000&gt;灵石&lt;/color&gt;". Any unknown element, attribute or script
// class, malformed value or unresolved path stops loading with a TemplateError naming file, line
// and attribute.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/prefab.h"

namespace engine {

struct TemplateNode {
  struct Link {
    std::string path;
    std::function<void(Component&, GameObject& target)> set;
    // For checking the path once the whole file is read.
    std::vector<std::string> targets;  // component elements one of which the target must have
    int line = 0;
    std::string attribute;
    std::string element;  // the element at fault, for messages
  };
  struct Part {
    std::function<Component*(GameObject&)> add;
    std::vector<std::function<void(Component&)>> values;  // in their fixed order
    std::vector<Link> links;                              // once the whole tree exists
  };
  std::string name;
  int line = 0;  // where the element starts in its file
  bool active = true;
  std::string tag;
  std::vector<Part> parts;         // the rect first
  std::vector<std::string> kinds;  // the component elements, for checking links
  std::vector<std::function<void(GameObject&)>> scripts;
  std::vector<std::string> script_classes;  // the scripts' class names, for checking needs
  std::vector<TemplateNode> children;
};

class TemplateAsset final : public Prefab {
 public:
  TemplateAsset(std::string name, std::string file, TemplateNode root)
      : name_(std::move(name)), file_(std::move(file)), root_(std::move(root)) {}
  GameObject* Instantiate() const override;
  // Throws a TemplateError for the first need (template_needs.h) of path the tree lacks.
  void CheckNeeds(const std::string& path) const;

 private:
  std::string name_;
  std::string file_;  // the file it was read from, for messages
  TemplateNode root_;
};

// Reads and checks a template file; throws TemplateError.
std::shared_ptr<TemplateAsset> ReadTemplate(const std::filesystem::path& file);
// The same for the text of a file already read: 'file' names it in errors and names the root.
std::shared_ptr<TemplateAsset> ReadTemplateText(const std::filesystem::path& file,
                                                std::string text);
// Registers TemplateAsset (as Prefab) under ".xml" with ReadTemplate, checking the needs the game
// declared for each path as it is loaded.
void RegisterTemplateKind(Resources& resources);
// Resolves a template path ("." "a/b" "/a/b" "/") from an element; null when nothing is there.
GameObject* ResolveTemplatePath(GameObject& from, GameObject& root, const std::string& path);

}  // namespace engine
