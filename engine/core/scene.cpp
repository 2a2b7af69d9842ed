/*
 * Drives scene objects and their components from creation to destruction. RequestAwake leads to
 * RunAwake, which also enters a behaviour in the lists that RunStarts, RunUpdates and
 * RunCoroutines walk; destroy requests gather in two queues until RunDestruction empties them.
 * These lists hold Refs, so an entry whose target has been freed reads as null and is skipped.
 * Each phase moves or copies its list before calling hooks, because a hook may add entries to it.
 */
#include "engine/core/scene.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/content_error.h"
#include "engine/platform/log.h"

namespace engine {
namespace {
Scene* g_current = nullptr;
}

Scene::Scene() {
  g_current = this;
}

// Clear runs while g_current still points here, so OnDestroy hooks can still use Scene::current().
// The comparison keeps a scene constructed later registered.
Scene::~Scene() {
  Clear();
  if (g_current == this) g_current = nullptr;
}

Scene& Scene::current() {
  if (!g_current) throw std::logic_error("no scene: create an engine first");
  return *g_current;
}

bool Scene::exists() {
  return g_current != nullptr;
}

std::vector<GameObject*> Scene::roots() const {
  std::vector<GameObject*> list;
  list.reserve(roots_.size());
  for (auto& root : roots_) list.push_back(root.get());
  return list;
}

Scene::ConstructionScope::ConstructionScope() {
  ++Scene::current().construction_depth_;
}

// Only the outermost scope drops the waiting steps. When an inner scope is abandoned, its entries
// stay for the outer Close, which skips components freed by then.
Scene::ConstructionScope::~ConstructionScope() {
  if (closed_) return;
  Scene& scene = Scene::current();
  if (--scene.construction_depth_ == 0) scene.pending_awake_.clear();
}

// With two nested scopes, the inner Close lowers the depth from 2 to 1 and returns; the outer one
// reaches 0 and runs the steps. The depth is already 0 by then, so a component added inside an
// Awake is awoken at once.
void Scene::ConstructionScope::Close() {
  if (closed_) return;
  // Set before any Awake runs: if one throws, the destructor must not lower the depth a second
  // time.
  closed_ = true;
  Scene& scene = Scene::current();
  if (--scene.construction_depth_ > 0) return;
  auto pending = std::move(scene.pending_awake_);
  scene.pending_awake_.clear();
  for (auto& component : pending) {
    if (Component* live = component.get()) scene.RunAwake(live);
  }
}

void Scene::AddRoot(std::unique_ptr<GameObject> object) {
  object->parent_ = nullptr;
  roots_.push_back(std::move(object));
}

std::unique_ptr<GameObject> Scene::TakeRoot(GameObject* object) {
  auto it =
      std::find_if(roots_.begin(), roots_.end(), [object](auto& r) { return r.get() == object; });
  if (it == roots_.end()) throw std::logic_error("\"" + object->name() + "\" is not a scene root");
  std::unique_ptr<GameObject> taken = std::move(*it);
  roots_.erase(it);
  return taken;
}

// An index past the end appends: with 3 roots, index 7 becomes 3. Unlike AddRoot, this leaves
// parent_ untouched.
void Scene::InsertRoot(std::unique_ptr<GameObject> object, size_t index) {
  index = std::min(index, roots_.size());
  roots_.insert(roots_.begin() + static_cast<long>(index), std::move(object));
}

size_t Scene::RootIndex(const GameObject* object) const {
  for (size_t i = 0; i < roots_.size(); ++i) {
    if (roots_[i].get() == object) return i;
  }
  // Not a root: the result is one past the last index, which InsertRoot would take as append.
  return roots_.size();
}

void Scene::RequestAwake(Component* component) {
  if (construction_depth_ > 0) {
    pending_awake_.emplace_back(component);
    return;
  }
  RunAwake(component);
}

void Scene::RunAwake(Component* component) {
  if (component->awoken_ || component->destroying()) return;
  if (!component->gameObject().activeInHierarchy()) return;  // waits for activation
  // Set before the hooks, so a repeated request from inside Awake returns early. The inactive case
  // above leaves it false, so a later request can still succeed.
  component->awoken_ = true;
  if (auto* behaviour = dynamic_cast<Behaviour*>(component)) {
    behaviours_.emplace_back(behaviour);
    behaviour->start_queued_ = true;
    start_queue_.emplace_back(behaviour);
  }
  component->Awake();
  // Awake may have requested its own destruction, and then OnEnable is skipped.
  if (!component->destroying()) component->OnEnable();
}

// Takes the whole queue first, so a behaviour awoken by another's Start waits for the next call.
void Scene::RunStarts() {
  auto due = std::move(start_queue_);
  start_queue_.clear();
  for (auto& entry : due) {
    Behaviour* behaviour = entry.get();
    if (!behaviour || behaviour->started_ || behaviour->destroying()) continue;
    if (!behaviour->isActiveAndEnabled()) {
      start_queue_.push_back(entry);  // starts on the first frame it is active
      continue;
    }
    // Marked before the call, so a Start that throws is reported once and not retried.
    behaviour->started_ = true;
    behaviour->start_queued_ = false;
    try {
      behaviour->Start();
    } catch (const std::exception& error) {
      ReportFault(behaviour->gameObject().PathName(), error);
    }
  }
}

void Scene::RunUpdates() {
  std::erase_if(behaviours_, [](const Ref<Behaviour>& b) { return !b; });
  // Update may awaken new behaviours and make behaviours_ reallocate; the copy keeps the loop
  // valid, and the newcomers wait for the next call.
  const auto snapshot = behaviours_;
  for (const auto& entry : snapshot) {
    Behaviour* behaviour = entry.get();
    if (!behaviour || !behaviour->started_ || behaviour->destroying() ||
        !behaviour->isActiveAndEnabled()) {
      continue;
    }
    // Resting must be asked for again in each Update. Left at 0, the behaviour counts as due at
    // once in NextFrameDueUs.
    behaviour->rest_until_us_ = 0;
    try {
      behaviour->Update();
    } catch (const std::exception& error) {
      ReportFault(behaviour->gameObject().PathName(), error);
    }
  }
}

// Takes the minimum over all waits: with now at 1000, a rest until 5000 and a coroutine due at
// 3000 give 3000.
int64_t Scene::NextFrameDueUs(int64_t now) const {
  if (!destroy_objects_.empty() || !destroy_components_.empty()) return now;
  // Inactive entries do not demand a frame, since RunStarts would only queue them again.
  for (const auto& entry : start_queue_) {
    const Behaviour* behaviour = entry.get();
    if (behaviour && !behaviour->destroying() && behaviour->isActiveAndEnabled()) return now;
  }
  int64_t due = Behaviour::kRestForever;
  for (const auto& entry : behaviours_) {
    const Behaviour* behaviour = entry.get();
    if (!behaviour || behaviour->destroying()) continue;
    // As its last Update said; one activated since then updates on the next frame as it said.
    if (behaviour->started_ && behaviour->isActiveAndEnabled())
      due = std::min(due, behaviour->rest_until_us_);
    // Checked apart from the active test because RunCoroutines resumes coroutines of inactive
    // behaviours too.
    if (!behaviour->coroutines_.empty()) due = std::min(due, behaviour->NextCoroutineDueUs(now));
    if (due <= now) return now;
  }
  return due;
}

void Scene::RunCoroutines() {
  const auto snapshot = behaviours_;
  for (const auto& entry : snapshot) {
    Behaviour* behaviour = entry.get();
    if (behaviour && !behaviour->coroutines_.empty()) behaviour->ResumeDue();
  }
}

void Scene::QueueDestroy(GameObject* object) {
  destroy_objects_.emplace_back(object);
}
void Scene::QueueDestroy(Component* component) {
  destroy_components_.emplace_back(component);
}

// Components go before objects in each round. An object queued twice, or already freed with its
// parent, has an empty Ref the second time. Whatever is left after 64 rounds stays queued for the
// next call.
void Scene::RunDestruction() {
  // A destroy step may destroy more; keep going until nothing is left for this frame.
  for (int round = 0; round < 64 && (!destroy_objects_.empty() || !destroy_components_.empty());
       ++round) {
    auto components = std::move(destroy_components_);
    destroy_components_.clear();
    for (auto& entry : components) {
      if (Component* component = entry.get()) DestroyComponentNow(component);
    }
    auto objects = std::move(destroy_objects_);
    destroy_objects_.clear();
    for (auto& entry : objects) {
      if (GameObject* object = entry.get()) DestroyNow(object);
    }
  }
}

void Scene::DestroyComponentNow(Component* component) {
  // OnDestroy pairs with Awake: a component that never awoke is freed without it.
  if (component->awoken_) {
    try {
      component->OnDestroy();
    } catch (const std::exception& error) {
      ReportFault(component->gameObject().PathName(), error);
    }
  }
  if (auto* behaviour = dynamic_cast<Behaviour*>(component)) behaviour->StopAllCoroutines();
  auto& list = component->gameObject().components_;
  // Looked up only after OnDestroy, which may have changed the list. The erase frees the
  // component, so the pointer is dead afterwards.
  auto it =
      std::find_if(list.begin(), list.end(), [component](auto& c) { return c.get() == component; });
  if (it != list.end()) list.erase(it);
}

// Marks the whole subtree before the first OnDestroy, then runs the hooks parent first while every
// object is still in place. Memory is released only at the end.
void Scene::DestroyNow(GameObject* object) {
  std::vector<Component*> steps;
  object->Traverse([&](GameObject& o) {
    o.destroy_requested_ = true;
    for (auto& component : o.components_) steps.push_back(component.get());
    return true;
  });
  Ref<GameObject> handle(object);
  for (Component* component : steps) {
    if (auto* behaviour = dynamic_cast<Behaviour*>(component)) behaviour->StopAllCoroutines();
    if (!component->awoken_) continue;
    try {
      component->OnDestroy();
    } catch (const std::exception& error) {
      ReportFault(component->gameObject().PathName(), error);
    }
  }
  // A hook may have led to the object being freed already; then there is nothing left to detach.
  if (!handle) return;
  std::unique_ptr<GameObject> owned = object->Detach();
  owned.reset();
}

// Only requests destruction, so the roots remain until RunDestruction.
void Scene::Unload() {
  for (auto& root : roots_) {
    if (!root->persistent_) GameObject::Destroy(root.get());
  }
}

// Includes persistent roots, unlike Unload. OnDestroy hooks may create new roots, hence the
// repeated rounds, limited to 16 so that the loop ends.
void Scene::Clear() {
  for (int round = 0; round < 16 && !roots_.empty(); ++round) {
    for (GameObject* root : roots()) GameObject::Destroy(root);
    RunDestruction();
  }
  roots_.clear();
  behaviours_.clear();
  start_queue_.clear();
  pending_awake_.clear();
}

}  // namespace engine
