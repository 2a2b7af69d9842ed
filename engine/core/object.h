#pragma once
// Scene objects and their components.
//
// A GameObject has a name, an active flag, a tag, a parent and ordered children, and owns its
// components. The scene owns root objects; a parent owns its children. Everybody else holds a
// Ref. Destroy is deferred to the end of the frame, so a destroyed object is still usable for the
// rest of the frame it was destroyed in.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

class GameObject;
class Scene;

class Component : public Lifetime {
 public:
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject& gameObject() const { return *object_; }
  // True once Destroy was called on it or on its object, before the end of the frame.
  bool destroying() const;
  // Removes just this component at the end of the frame.
  static void Destroy(Component* component);

 protected:
  Component() = default;

  // Creation step: when added to an active object, or when its object first becomes active.
  // Template instantiation delays it until the whole tree exists.
  virtual void Awake() {}
  // Destroy step: before the component is freed.
  virtual void OnDestroy() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  // Re-parenting hooks, used by rect transforms to keep the world position.
  virtual void OnBeforeParentChange() {}
  virtual void OnAfterParentChange(bool /*keep_world*/) {}

 private:
  friend class GameObject;
  friend class Scene;
  GameObject* object_ = nullptr;
  bool awoken_ = false;
  bool destroy_requested_ = false;
};

class GameObject : public Lifetime {
 public:
  // A new active object, last child of parent, or a scene root when parent is null.
  static GameObject* Create(std::string name = "GameObject", GameObject* parent = nullptr);
  // Destroys the object and its subtree at the end of the frame. Null is ignored.
  static void Destroy(GameObject* object);
  // Every live object with the tag, depth-first over the scene.
  static std::vector<GameObject*> FindWithTag(std::string_view tag);
  // First object of the scene with that name, depth-first (roots in order).
  static GameObject* Find(std::string_view name);

  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void set_tag(std::string tag) { tag_ = std::move(tag); }

  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);
  bool destroying() const;

  GameObject* parent() const { return parent_; }
  // Null makes it a scene root. keep_world asks rect transforms to keep the on-screen place.
  void SetParent(GameObject* parent, bool keep_world = true);
  size_t childCount() const { return children_.size(); }
  GameObject* child(size_t index) const { return children_.at(index).get(); }
  std::vector<GameObject*> children() const;
  int siblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  bool IsDescendantOf(const GameObject* ancestor) const;

  // Direct child by name; then a path of direct children joined by "/".
  GameObject* FindChild(std::string_view name) const;
  GameObject* FindPath(std::string_view path) const;
  // First descendant (not self) with that name, depth-first.
  GameObject* FindDescendant(std::string_view name) const;
  // Pre-order depth-first over the subtree, self first. Return false from fn to skip a subtree.
  void Traverse(const std::function<bool(GameObject&)>& fn);
  std::string PathName() const;  // "root/child/grandchild", for messages

  void DontDestroyOnLoad();
  bool persistent() const;

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& component : components_) {
      if (auto* typed = dynamic_cast<T*>(component.get()); typed && !typed->destroy_requested_) {
        return typed;
      }
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (auto& component : components_) {
      if (auto* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
    }
    return found;
  }
  template <class T>
  T* GetComponentInChildren(bool include_inactive = false) {
    T* found = nullptr;
    Traverse([&](GameObject& object) {
      if (found) return false;
      if (!include_inactive && !object.active_) return false;
      found = object.GetComponent<T>();
      return !found;
    });
    return found;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool include_inactive = false) {
    std::vector<T*> found;
    Traverse([&](GameObject& object) {
      if (!include_inactive && !object.active_) return false;
      for (T* component : object.GetComponents<T>()) found.push_back(component);
      return true;
    });
    return found;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Scene;
  friend class Component;
  explicit GameObject(std::string name);
  void Attach(std::unique_ptr<Component> component);
  void AwakeSubtree();
  void NotifyEnabled(bool enabled);
  std::unique_ptr<GameObject> Detach();

  std::string name_;
  std::string tag_;
  bool active_ = true;
  bool destroy_requested_ = false;
  bool persistent_ = false;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
