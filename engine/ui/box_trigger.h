#pragma once
// 2D trigger boxes on UI elements. The box is the element's rectangle (its axis-aligned world
// bounds), or a box of a set size centred on the rectangle. In the trigger phase of each frame,
// two boxes that start to overlap are reported once to both sides: OnTriggerEnter2D on every
// component of each object that implements TriggerListener. The pair is reported again only
// after the boxes have separated. Boxes of objects that are inactive or being destroyed take no
// part.
#include <cstdint>
#include <optional>

#include "engine/ui/widget.h"

namespace engine::ui {

class BoxTrigger;

class TriggerListener {
 public:
  virtual ~TriggerListener() = default;
  virtual void OnTriggerEnter2D(BoxTrigger& other) = 0;
};

class BoxTrigger final : public Widget {
 public:
  // The box's size in units of the element; unset means the element's rectangle.
  std::optional<Vec2> size() const { return size_; }
  void set_size(Vec2 size) { size_ = size; }
  bool enabled() const { return enabled_; }
  void set_enabled(bool on) { enabled_ = on; }

  // The box in world space.
  Rect WorldBox() const;
  // Taking part in contacts now: enabled, awake, active and not being destroyed.
  bool Live() const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::optional<Vec2> size_;
  bool enabled_ = true;
  uint64_t id_ = 0;
};

}  // namespace engine::ui
