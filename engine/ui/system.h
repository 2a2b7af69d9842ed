#pragma once
// The UI of an engine: the event system, the canvases and trigger boxes, and the phase hooks
// that run input delivery, trigger contacts and layout. The engine creates it with itself.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/event_system.h"

namespace engine {
class Engine;
}

namespace engine::ui {

class Canvas;
class BoxTrigger;

class System {
 public:
  // The UI of the running engine.
  static System& current();
  // The UI of the running engine, or null when there is none (or it is shutting down).
  static System* find();

  explicit System(Engine& engine);
  ~System();
  System(const System&) = delete;
  System& operator=(const System&) = delete;

  EventSystem& events() { return events_; }
  // Root canvases in drawing order (sorting order, then creation); later ones are on top.
  const std::vector<Canvas*>& canvases();

  // The phases, also callable directly by tests and tools.
  void RunLayout();
  void RunTriggers();
  // Rebuilds and returns the draw list of the current state (after layout).
  const DrawList& BuildDrawList();
  // The list built last.
  const DrawList& drawList() const { return draw_list_; }

 private:
  friend class Canvas;
  friend class BoxTrigger;
  void AddCanvas(Canvas* canvas);
  void RemoveCanvas(Canvas* canvas);
  uint64_t AddTrigger(BoxTrigger* trigger);
  void RemoveTrigger(uint64_t id);

  Engine& engine_;
  EventSystem events_;
  std::vector<Ref<Canvas>> all_canvases_;
  std::vector<Canvas*> canvases_;
  struct TriggerEntry {
    uint64_t id;
    Ref<BoxTrigger> trigger;
  };
  std::vector<TriggerEntry> triggers_;
  std::vector<std::pair<uint64_t, uint64_t>> contacts_;  // pairs touching last frame, sorted
  uint64_t next_trigger_id_ = 1;
  std::vector<int> hooks_;
  DrawList draw_list_;
};

}  // namespace engine::ui
