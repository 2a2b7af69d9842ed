#pragma once
// What the game's code looks up in a template: elements by name or path, and the components or
// scripts it takes from them. The game declares them once per template path; loading the template
// checks them, so a template that lacks one is a TemplateError naming the template, its file and
// line and the element when the template is read, never a null the code trips over later.
#include <string>
#include <vector>

namespace engine {

struct TemplateNeed {
  // "" is the root; "a/b" a path of children from the root; a bare name the first active element
  // of that name, depth-first from the root (as a panel's index finds it).
  std::string element;
  // A component element ("Button", "Text", ...) or a script class; empty: the element alone.
  std::string component;
};

class TemplateNeeds {
 public:
  // Adds to what the template at that resource path must hold.
  static void Require(const std::string& path, const std::vector<TemplateNeed>& needs);
  // Nothing when the game declared nothing for the path.
  static const std::vector<TemplateNeed>* Find(const std::string& path);
  static void Clear();
};

}  // namespace engine
