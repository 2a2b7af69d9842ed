/*
 * Keeps the tree of game objects and the components on them. A parent owns its children and the
 * scene owns the roots, so moving an object means passing its unique_ptr from one list to another;
 * the raw pointers handed out own nothing. Destroy only marks and queues, and the scene frees
 * later. Whether an object is active or being destroyed depends on its ancestors too, so both are
 * worked out by walking up. A change of active state is passed down the subtree, waking components
 * before they are told they are enabled.
 */
#include "engine/core/object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/behaviour.h"
#include "engine/core/scene.h"

namespace engine {

bool Component::destroying() const {
  return destroy_requested_ || (object_ && object_->destroying());
}

void Component::Destroy(Component* component) {
  // The flag keeps a component from being queued twice. It stays in place and usable until the
  // scene works through its queue.
  if (!component || component->destroy_requested_) return;
  component->destroy_requested_ = true;
  Scene::current().QueueDestroy(component);
}

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

// Components go one by one from the back, newest first, so a component is destroyed before those
// attached earlier.
GameObject::~GameObject() {
  // Children first, then own components, so that nothing outlives what it hangs under.
  children_.clear();
  while (!components_.empty()) components_.pop_back();
  EndLifetime();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
  auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
  GameObject* raw = object.get();
  if (parent) {
    raw->parent_ = parent;
    parent->children_.push_back(std::move(object));
  } else {
    Scene::current().AddRoot(std::move(object));
  }
  return raw;
}

void GameObject::Destroy(GameObject* object) {
  if (!object || object->destroy_requested_) return;
  object->destroy_requested_ = true;
  Scene::current().QueueDestroy(object);
}

// Only the object passed to Destroy carries the mark; everything below it counts as being
// destroyed through this walk up.
bool GameObject::destroying() const {
  for (const GameObject* o = this; o; o = o->parent_) {
    if (o->destroy_requested_) return true;
  }
  return false;
}

std::vector<GameObject*> GameObject::FindWithTag(std::string_view tag) {
  std::vector<GameObject*> found;
  for (GameObject* root : Scene::current().roots()) {
    root->Traverse([&](GameObject& object) {
      // Inactive objects are found as well. The walk goes on below a match, so nested objects with
      // the same tag are all listed, parents before children.
      if (object.tag_ == tag && !object.destroying()) found.push_back(&object);
      return true;
    });
  }
  return found;
}

// Searches root by root: a match deep under the first root wins over a second root that bears the
// name itself.
GameObject* GameObject::Find(std::string_view name) {
  for (GameObject* root : Scene::current().roots()) {
    if (root->name_ == name) return root;
    if (GameObject* found = root->FindDescendant(name)) return found;
  }
  return nullptr;
}

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_) {
    if (!o->active_) return false;
  }
  return true;
}

void GameObject::SetActive(bool active) {
  if (active_ == active) return;
  const bool was = activeInHierarchy();
  active_ = active;
  const bool now = activeInHierarchy();
  // Under an inactive ancestor only the flag changes and nobody is notified; the ancestor's own
  // activation reaches this object later.
  if (was == now) return;
  // Must come before NotifyEnabled, which passes over components that have not awoken.
  if (now) AwakeSubtree();
  NotifyEnabled(now);
}

void GameObject::AwakeSubtree() {
  Traverse([](GameObject& object) {
    // An inactive object keeps its whole subtree asleep, even children whose own flag is set; they
    // get their turn when it is activated.
    if (!object.active_) return false;
    // Counted by index because an awakening component may attach more to this object, which would
    // invalidate iterators.
    for (size_t i = 0; i < object.components_.size(); ++i) {
      Component* component = object.components_[i].get();
      if (!component->awoken_) Scene::current().RequestAwake(component);
    }
    return true;
  });
}

void GameObject::NotifyEnabled(bool enabled) {
  // This object's own flag has just changed; below it, an inactive object keeps its subtree out.
  Traverse([this, enabled](GameObject& object) {
    if (&object != this && !object.active_) return false;
    for (size_t i = 0; i < object.components_.size(); ++i) {
      Component* component = object.components_[i].get();
      if (!component->awoken_) continue;
      if (enabled) {
        component->OnEnable();
      } else {
        // A deactivated object's coroutines end, as the game expects of routines it started.
        if (auto* behaviour = dynamic_cast<Behaviour*>(component)) behaviour->StopAllCoroutines();
        component->OnDisable();
      }
    }
    return true;
  });
}

// The owner is set before awakening is requested, so the component can reach its object. On an
// inactive object it stays asleep until AwakeSubtree finds it.
void GameObject::Attach(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  raw->object_ = this;
  components_.push_back(std::move(component));
  if (activeInHierarchy()) Scene::current().RequestAwake(raw);
}

// Hands ownership to the caller: the object, and this with it, lives only as long as the returned
// pointer is kept or passed on.
std::unique_ptr<GameObject> GameObject::Detach() {
  if (!parent_) return Scene::current().TakeRoot(this);
  auto& siblings = parent_->children_;
  auto it =
      std::find_if(siblings.begin(), siblings.end(), [this](auto& c) { return c.get() == this; });
  std::unique_ptr<GameObject> self = std::move(*it);
  siblings.erase(it);
  parent_ = nullptr;
  return self;
}

void GameObject::SetParent(GameObject* parent, bool keep_world) {
  if (parent == parent_) return;
  // A parent from the object's own subtree would make the two own each other, cut off from every
  // root.
  if (parent && (parent == this || parent->IsDescendantOf(this))) {
    throw std::logic_error("cannot parent \"" + PathName() + "\" under its own descendant \"" +
                           parent->PathName() + "\"");
  }
  const bool was_active = activeInHierarchy();
  // Called while the old parent is still linked, and the counterpart below once the new one is.
  // Neither callback may attach or remove components here, as the loops hold iterators into the
  // list.
  for (auto& component : components_) component->OnBeforeParentChange();
  std::unique_ptr<GameObject> self = Detach();
  if (parent) {
    parent_ = parent;
    parent->children_.push_back(std::move(self));
  } else {
    Scene::current().AddRoot(std::move(self));
  }
  for (auto& component : components_) component->OnAfterParentChange(keep_world);
  // The object's own flag has not changed, but the new ancestors may switch it on or off, so the
  // same awake and notify steps as in SetActive follow.
  const bool now_active = activeInHierarchy();
  if (!was_active && now_active) AwakeSubtree();
  if (was_active != now_active) NotifyEnabled(now_active);
}

// Returns a copy, so the caller may reparent or reorder children while going through it.
std::vector<GameObject*> GameObject::children() const {
  std::vector<GameObject*> list;
  list.reserve(children_.size());
  for (auto& child : children_) list.push_back(child.get());
  return list;
}

int GameObject::siblingIndex() const {
  if (!parent_) return static_cast<int>(Scene::current().RootIndex(this));
  const auto& siblings = parent_->children_;
  for (size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == this) return static_cast<int>(i);
  }
  return -1;
}

void GameObject::SetSiblingIndex(int index) {
  if (!parent_) {
    auto self = Scene::current().TakeRoot(this);
    Scene::current().InsertRoot(std::move(self), static_cast<size_t>(std::max(index, 0)));
    return;
  }
  auto& siblings = parent_->children_;
  const int from = siblingIndex();
  std::unique_ptr<GameObject> self = std::move(siblings[from]);
  siblings.erase(siblings.begin() + from);
  // The index counts positions after the object was taken out: moving A to 2 in A B C D leaves B C
  // D, then gives B C A D. Negative values mean the front, too large ones the end.
  const size_t to = std::min(static_cast<size_t>(std::max(index, 0)), siblings.size());
  siblings.insert(siblings.begin() + static_cast<long>(to), std::move(self));
}

void GameObject::SetAsLastSibling() {
  SetSiblingIndex(1 << 30);
}

// An object is not its own descendant, which is why SetParent tests for equality separately.
bool GameObject::IsDescendantOf(const GameObject* ancestor) const {
  for (const GameObject* o = parent_; o; o = o->parent_) {
    if (o == ancestor) return true;
  }
  return false;
}

GameObject* GameObject::FindChild(std::string_view name) const {
  for (auto& child : children_) {
    if (child->name_ == name) return child.get();
  }
  return nullptr;
}

// Each part names a direct child: "a/b" finds a, then b below it. An empty path gives this object,
// and a slash at the end is ignored.
GameObject* GameObject::FindPath(std::string_view path) const {
  const GameObject* at = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    at = at->FindChild(path.substr(0, slash));
    if (!at) return nullptr;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(at);
}

// Depth first: a match inside an earlier child's subtree wins over a later direct child of that
// name.
GameObject* GameObject::FindDescendant(std::string_view name) const {
  for (auto& child : children_) {
    if (child->name_ == name) return child.get();
    if (GameObject* found = child->FindDescendant(name)) return found;
  }
  return nullptr;
}

void GameObject::Traverse(const std::function<bool(GameObject&)>& fn) {
  // A false result skips this object's subtree only; its siblings are still visited.
  if (!fn(*this)) return;
  // Index loop: fn may append children, which are then visited too.
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->Traverse(fn);
}

std::string GameObject::PathName() const {
  return parent_ ? parent_->PathName() + "/" + name_ : name_;
}

// The mark is put on the root, so the whole tree is kept. An object moved to another tree later
// follows the mark of its new root.
void GameObject::DontDestroyOnLoad() {
  GameObject* root = this;
  while (root->parent_) root = root->parent_;
  root->persistent_ = true;
}

bool GameObject::persistent() const {
  const GameObject* root = this;
  while (root->parent_) root = root->parent_;
  return root->persistent_;
}

}  // namespace engine
