/*
 * Builds game objects from a parsed template and checks that the template holds the elements the
 * code needs. Instantiate works in passes over one list of what it made: objects with their
 * components, then activation, links and scripts, so each pass finds the earlier ones complete.
 * CheckNeeds works on the parsed nodes alone and runs as the load hook that RegisterTemplateKind
 * installs.
 */
#include "engine/templates/template_asset.h"

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/templates/template_error.h"
#include "engine/templates/template_needs.h"

namespace engine {
namespace {

// One built object with the template node it came from. The parts stand in the order of the node's
// parts, which the link pass relies on to pair them by index.
struct Made {
  GameObject* object;
  const TemplateNode* node;
  std::vector<Component*> parts;
};

// The first active node of that name, depth-first, the root included.
const TemplateNode* FindActive(const TemplateNode& node, const std::string& name) {
  // An inactive node hides its whole subtree from the search, even children marked active.
  if (!node.active) return nullptr;
  if (node.name == name) return &node;
  for (const TemplateNode& child : node.children) {
    if (const TemplateNode* found = FindActive(child, name)) return found;
  }
  return nullptr;
}

const TemplateNode* FindPath(const TemplateNode& root, const std::string& path) {
  const TemplateNode* at = &root;
  size_t from = 0;
  // For "a/b" the first round takes "a" and moves to position 2; the second finds no slash, takes
  // "b" up to the end and moves to 4, past the size of 3, which ends the loop. Each step takes the
  // first child of that name, active or not, and does not go back to try another.
  while (at && from <= path.size()) {
    const size_t slash = std::min(path.find('/', from), path.size());
    const std::string part = path.substr(from, slash - from);
    const TemplateNode* next = nullptr;
    for (const TemplateNode& child : at->children) {
      if (child.name == part) {
        next = &child;
        break;
      }
    }
    at = next;
    from = slash + 1;
  }
  return at;
}

GameObject* Build(const TemplateNode& node, GameObject* parent, const std::string& name,
                  std::vector<Made>& made) {
  GameObject* object = GameObject::Create(name, parent);
  object->set_tag(node.tag);
  made.push_back({object, &node, {}});  // at once, so that a failure below can find the root
  const size_t index = made.size() - 1;
  for (const TemplateNode::Part& part : node.parts) {
    Component* component = part.add(*object);
    for (const auto& set : part.values) set(*component);
    made[index].parts.push_back(component);
  }
  for (const TemplateNode& child : node.children) Build(child, object, child.name, made);
  return object;
}

}  // namespace

GameObject* ResolveTemplatePath(GameObject& from, GameObject& root, const std::string& path) {
  if (path == ".") return &from;
  if (path == "/") return &root;
  if (path.starts_with("/")) return root.FindPath(path.substr(1));
  return from.FindPath(path);
}

GameObject* TemplateAsset::Instantiate() const {
  Scene::ConstructionScope scope;
  std::vector<Made> made;
  GameObject* root = nullptr;
  try {
    // The root's own name comes from the asset, not from its node.
    root = Build(root_, nullptr, name_, made);
    // Activation first, so that links that show or hide elements (a toggle's checkmark) win.
    for (const Made& entry : made) {
      if (!entry.node->active) entry.object->SetActive(false);
    }
    // Links wait until the whole tree stands, so that one may point to an element built after its
    // own. A path that leads nowhere is skipped without an error.
    for (const Made& entry : made) {
      for (size_t p = 0; p < entry.node->parts.size(); ++p) {
        for (const TemplateNode::Link& link : entry.node->parts[p].links) {
          if (GameObject* target = ResolveTemplatePath(*entry.object, *root, link.path)) {
            link.set(*entry.parts[p], *target);
          }
        }
      }
    }
    // Scripts come last, so that their construction can look up any element and finds the links
    // set.
    for (const Made& entry : made) {
      for (const auto& add : entry.node->scripts) add(*entry.object);
    }
  } catch (...) {
    // A script that fails to construct leaves no half-built tree in the scene.
    if (!made.empty()) GameObject::Destroy(made.front().object);
    throw;
  }
  scope.Close();
  return root;
}

void TemplateAsset::CheckNeeds(const std::string& path) const {
  const std::vector<TemplateNeed>* needs = TemplateNeeds::Find(path);
  if (!needs) return;
  for (const TemplateNeed& need : *needs) {
    // An empty element means the root, a name with a slash is a path from the root's children, and
    // a plain name is searched for among the active nodes.
    const TemplateNode* node = need.element.empty() ? &root_
                               : need.element.find('/') != std::string::npos
                                   ? FindPath(root_, need.element)
                                   : FindActive(root_, need.element);
    const std::string element =
        need.element.empty() ? "the root" : "the element \"" + need.element + "\"";
    const std::string where = "template " + path + " (" + file_ + ":";
    if (!node) {
      throw TemplateError(file_, root_.line, "",
                          where + std::to_string(root_.line) + "): " + element +
                              " is missing (or inactive); the game's code looks it up");
    }
    if (need.component.empty()) continue;
    // A need may name either a component kind or a script class.
    const bool has =
        std::find(node->kinds.begin(), node->kinds.end(), need.component) != node->kinds.end() ||
        std::find(node->script_classes.begin(), node->script_classes.end(), need.component) !=
            node->script_classes.end();
    if (!has) {
      throw TemplateError(file_, node->line, "",
                          where + std::to_string(node->line) + "): " + element + " has no <" +
                              need.component + ">; the game's code uses it");
    }
  }
}

void RegisterTemplateKind(Resources& resources) {
  resources.RegisterKind<Prefab>({".xml"}, ReadTemplate, [](Asset& asset) {
    if (auto* loaded = dynamic_cast<TemplateAsset*>(&asset)) loaded->CheckNeeds(asset.path);
  });
}

}  // namespace engine
