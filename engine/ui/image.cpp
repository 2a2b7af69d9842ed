/*
 * Turns a loaded picture, or a flat colour when there is none, into one draw command per Draw, and
 * gives layout the picture's pixel size, or 0 without a picture.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace engine::ui {

void Image::set_sprite(const std::string& path) {
  sprite_ = path.empty() ? nullptr : Engine::current().resources().Load<ImageAsset>(path);
}

void Image::set_fillAmount(float fill) {
  fill_ = std::clamp(fill, 0.f, 1.f);
}

void Image::SetNativeSize() {
  if (sprite_)
    rectTransform().SetSize(
        {static_cast<float>(sprite_->width), static_cast<float>(sprite_->height)});
}

float Image::PreferredSize(int axis) {
  if (!sprite_) return 0;
  return static_cast<float>(axis == 0 ? sprite_->width : sprite_->height);
}

void Image::Draw(DrawList& list, const Placement& placement) {
  const auto kind = sprite_ ? DrawCommand::Kind::Image : DrawCommand::Kind::Rect;
  DrawCommand command = placement.Command(kind, gameObject(), rectTransform().rect(), color());
  // An image whose final colour is fully transparent adds no command, unless its object has an
  // outline that may still need drawing.
  if (command.color.a <= 0 && !rectTransform().parts().outline) return;
  command.image = sprite_.get();
  command.fill = fill_;
  ApplyOutline(command, placement);
  list.commands.push_back(command);
}

}  // namespace engine::ui
