#pragma once
// The scene: root objects, the behaviours that get per-frame steps, and the deferred work of a
// frame (start steps, destruction). The frame loop (engine.h) drives it phase by phase.
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace engine {

class Scene {
 public:
  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // The scene of the running engine. Throws when there is none.
  static Scene& current();
  static bool exists();

  std::vector<GameObject*> roots() const;

  // While a construction scope is open, creation steps wait; they run, in the order the
  // components were added, when the outermost scope is closed with Close(). Template
  // instantiation uses it so that a panel's creation step sees the whole tree. A scope left
  // without Close() (an error while building) drops the waiting steps.
  class ConstructionScope {
   public:
    ConstructionScope();
    ~ConstructionScope();
    void Close();
    ConstructionScope(const ConstructionScope&) = delete;
    ConstructionScope& operator=(const ConstructionScope&) = delete;

   private:
    bool closed_ = false;
  };

  // Frame phases, called by the frame loop.
  void RunStarts();
  void RunUpdates();
  void RunCoroutines();
  void RunDestruction();
  // The game time at which the scene next needs a frame, given the time now: `now` when the
  // next frame has work (start steps, destruction, an Update that does not rest, a coroutine
  // waiting for frames or a condition), the earliest rest or timed wait otherwise, or
  // Behaviour::kRestForever when nothing waits.
  int64_t NextFrameDueUs(int64_t now) const;

  // Destroys every root that does not survive scene changes (end of frame).
  void Unload();
  // Destroys everything at once; used when the engine shuts down.
  void Clear();

 private:
  friend class GameObject;
  friend class Component;
  friend class Behaviour;

  void AddRoot(std::unique_ptr<GameObject> object);
  std::unique_ptr<GameObject> TakeRoot(GameObject* object);
  void InsertRoot(std::unique_ptr<GameObject> object, size_t index);
  size_t RootIndex(const GameObject* object) const;
  void RequestAwake(Component* component);
  void RunAwake(Component* component);
  void QueueDestroy(GameObject* object);
  void QueueDestroy(Component* component);
  void DestroyNow(GameObject* object);
  void DestroyComponentNow(Component* component);
  void Forget(Behaviour* behaviour);

  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<Ref<Behaviour>> behaviours_;
  std::vector<Ref<Behaviour>> start_queue_;
  std::vector<Ref<GameObject>> destroy_objects_;
  std::vector<Ref<Component>> destroy_components_;
  std::vector<Ref<Component>> pending_awake_;
  int construction_depth_ = 0;
  bool in_start_phase_ = false;
};

}  // namespace engine
