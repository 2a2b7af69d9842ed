/*
 * Turns an element's local rectangle and colour into a draw command by applying its placement, and
 * adds an outline where the element has one.
 */
#include "engine/ui/graphic.h"

#include "engine/ui/outline.h"

namespace engine::ui {

DrawCommand Placement::Command(DrawCommand::Kind kind, const GameObject& source, const Rect& local,
                               Color color) const {
  DrawCommand command;
  command.kind = kind;
  command.source = &source;
  command.rect = Map(local);
  command.color = {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a * alpha};
  command.rotation = rotation;
  command.pivot = pivot;
  command.clipped = clipped;
  command.clip = clip;
  return command;
}

void Graphic::ApplyOutline(DrawCommand& command, const Placement& placement) const {
  const Outline* outline = rectTransform().parts().outline;
  if (!outline) return;
  const Color c = outline->effectColor();
  command.outline = true;
  // The outline takes the placement's alpha but not its tint, so it fades with the element and
  // keeps its own colour.
  command.outlineColor = {c.r, c.g, c.b, c.a * placement.alpha};
  command.outlineDistance = outline->effectDistance() * placement.scale;
}

}  // namespace engine::ui
