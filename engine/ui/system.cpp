#include "engine/ui/system.h"

#include <algorithm>
#include <map>

#include "engine/core/engine.h"
#include "engine/platform/log.h"
#include "engine/ui/box_trigger.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"

namespace engine::ui {
namespace {

struct DrawState {
  Affine world;
  Rect rect;  // the element's own rectangle; for its children, the parent's
  float alpha = 1;
  bool clipped = false;
  Rect clip;
  // The disabled tint of the controls above that cannot act now: a dimmed button dims its
  // labels and icons with it, so the whole button reads as disabled.
  Color disabled{1, 1, 1, 1};
};

Color operator*(Color a, Color b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

void DrawTree(GameObject& object, const DrawState& above, DrawList& list) {
  if (!object.activeSelf()) return;
  // A plain object put under a canvas by code becomes a UI element, as its children are.
  RectTransform* rt = &RectTransform::Of(object);
  const Parts& parts = rt->parts();
  DrawState state = above;
  state.rect = rt->RectIn(above.rect);
  state.world = above.world * Affine::Compose(rt->LocalPositionIn(above.rect), rt->localRotation(),
                                              rt->localScale());
  if (const CanvasGroup* group = parts.canvasGroup) {
    state.alpha = group->ignoreParentGroups() ? group->alpha() : above.alpha * group->alpha();
  }
  // Invisible graphics are left out; their children may still show (a group can ignore the
  // groups above it).
  // A control that cannot act shows its own disabled tint, once: a dimmed button inside a dimmed
  // one is not dimmed twice.
  const bool disabled = parts.selectable && !parts.selectable->IsInteractable();
  if (disabled) state.disabled = parts.selectable->disabledColor();
  if (parts.graphic && state.alpha > 0) {
    const Color tint = disabled           ? state.disabled
                       : parts.selectable ? above.disabled * parts.selectable->CurrentTint()
                                          : above.disabled;
    const Placement placement{state.rect,          state.world.Apply({}),
                              state.world.Scale(), state.world.RotationDegrees(),
                              state.clipped,       state.clip,
                              state.alpha,         tint};
    parts.graphic->Draw(list, placement);
  }
  const DrawState own = state;
  if (parts.mask) {
    const Rect bounds = state.world.Bounds(state.rect);
    state.clip = state.clipped ? state.clip.Intersect(bounds) : bounds;
    state.clipped = true;
  }
  for (size_t i = 0; i < object.childCount(); ++i) DrawTree(*object.child(i), state, list);
  if (parts.scroll) parts.scroll->DrawIndicators(list, own.alpha, own.clipped, own.clip);
}

}  // namespace

System& System::current() {
  return Engine::current().ui();
}

System* System::find() {
  return Engine::exists() ? Engine::current().uiIfRunning() : nullptr;
}

System::System(Engine& engine) : engine_(engine), events_(*this) {
  hooks_.push_back(engine.AddHook(Phase::Input, [this] { events_.Deliver(); }));
  hooks_.push_back(engine.AddHook(Phase::Triggers, [this] { RunTriggers(); }));
  hooks_.push_back(engine.AddHook(Phase::Layout, [this] { RunLayout(); }));
}

System::~System() {
  for (int id : hooks_) engine_.RemoveHook(id);
}

void System::AddCanvas(Canvas* canvas) {
  all_canvases_.emplace_back(canvas);
}

void System::RemoveCanvas(Canvas* canvas) {
  std::erase_if(all_canvases_, [canvas](const Ref<Canvas>& c) { return !c || c.get() == canvas; });
}

const std::vector<Canvas*>& System::canvases() {
  // Re-parenting can turn a root canvas into a nested one: recheck every time.
  canvases_.clear();
  for (const auto& ref : all_canvases_) {
    Canvas* canvas = ref.get();
    if (canvas && !canvas->gameObject().parent() && !canvas->destroying())
      canvases_.push_back(canvas);
  }
  std::stable_sort(canvases_.begin(), canvases_.end(),
                   [](Canvas* a, Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
  return canvases_;
}

void System::RunLayout() {
  for (Canvas* canvas : canvases()) {
    if (!canvas->gameObject().activeInHierarchy()) continue;
    canvas->Refresh();
    RebuildLayout(canvas->rectTransform());
  }
}

const DrawList& System::BuildDrawList() {
  draw_list_.Clear();
  for (Canvas* canvas : canvases()) {
    if (canvas->gameObject().activeInHierarchy()) DrawTree(canvas->gameObject(), {}, draw_list_);
  }
  return draw_list_;
}

uint64_t System::AddTrigger(BoxTrigger* trigger) {
  triggers_.push_back({next_trigger_id_, trigger});
  return next_trigger_id_++;
}

void System::RemoveTrigger(uint64_t id) {
  std::erase_if(triggers_, [id](const TriggerEntry& e) { return e.id == id; });
}

void System::RunTriggers() {
  struct Box {
    uint64_t id;
    Rect box;
  };
  std::vector<Box> boxes;
  std::map<uint64_t, Ref<BoxTrigger>> by_id;
  for (const TriggerEntry& entry : triggers_) {
    BoxTrigger* trigger = entry.trigger.get();
    if (!trigger || !trigger->Live()) continue;
    boxes.push_back({entry.id, trigger->WorldBox()});
    by_id.emplace(entry.id, entry.trigger);
  }
  // Sweep along x: only boxes whose x ranges meet are compared.
  std::sort(boxes.begin(), boxes.end(),
            [](const Box& a, const Box& b) { return a.box.x < b.box.x; });
  std::vector<std::pair<uint64_t, uint64_t>> touching;
  for (size_t i = 0; i < boxes.size(); ++i) {
    const Rect& a = boxes[i].box;
    for (size_t j = i + 1; j < boxes.size() && boxes[j].box.x <= a.xMax(); ++j) {
      const Rect& b = boxes[j].box;
      if (b.y <= a.yMax() && a.y <= b.yMax()) {
        touching.emplace_back(std::min(boxes[i].id, boxes[j].id),
                              std::max(boxes[i].id, boxes[j].id));
      }
    }
  }
  std::sort(touching.begin(), touching.end());
  std::vector<std::pair<uint64_t, uint64_t>> started;
  std::set_difference(touching.begin(), touching.end(), contacts_.begin(), contacts_.end(),
                      std::back_inserter(started));
  contacts_ = std::move(touching);

  const auto tell = [](const Ref<BoxTrigger>& to, const Ref<BoxTrigger>& other) {
    if (!to || !other) return;
    // By index: a listener may add components to its object meanwhile.
    const auto& components = to->gameObject().components();
    for (size_t i = 0; i < components.size() && to && other; ++i) {
      Component* component = components[i].get();
      auto* listener = dynamic_cast<TriggerListener*>(component);
      if (!listener || component->destroying()) continue;
      try {
        listener->OnTriggerEnter2D(*other);
      } catch (const std::exception& error) {
        ReportFault(to->gameObject().PathName(), error);
      }
    }
  };
  for (const auto& [first, second] : started) {
    const Ref<BoxTrigger> a = by_id[first], b = by_id[second];
    tell(a, b);
    tell(b, a);
  }
}

}  // namespace engine::ui
