#include "engine/templates/template_asset.h"

#include "engine/core/scene.h"

namespace engine {
namespace {

struct Made {
  GameObject* object;
  const TemplateNode* node;
  std::vector<Component*> parts;
};

GameObject* Build(const TemplateNode& node, GameObject* parent, const std::string& name,
                  std::vector<Made>& made) {
  GameObject* object = GameObject::Create(name, parent);
  object->set_tag(node.tag);
  Made entry{object, &node, {}};
  for (const TemplateNode::Part& part : node.parts) {
    Component* component = part.add(*object);
    for (const auto& set : part.values) set(*component);
    entry.parts.push_back(component);
  }
  made.push_back(std::move(entry));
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
  GameObject* root = Build(root_, nullptr, name_, made);
  // Activation first, so that links that show or hide elements (a toggle's checkmark) win.
  for (const Made& entry : made) {
    if (!entry.node->active) entry.object->SetActive(false);
  }
  for (const Made& entry : made) {
    for (size_t p = 0; p < entry.node->parts.size(); ++p) {
      for (const TemplateNode::Link& link : entry.node->parts[p].links) {
        if (GameObject* target = ResolveTemplatePath(*entry.object, *root, link.path))
          link.set(*entry.parts[p], *target);
      }
    }
  }
  for (const Made& entry : made) {
    for (const auto& add : entry.node->scripts) add(*entry.object);
  }
  scope.Close();
  return root;
}

void RegisterTemplateKind(Resources& resources) {
  resources.RegisterKind<Prefab>({".xml"}, ReadTemplate);
}

}  // namespace engine
