#pragma once
// An image element: a picture (an ImageAsset resource by path) or a flat colour, with a
// horizontal fill amount (the left fraction shown).
#include <memory>
#include <string>

#include "engine/resources/image_asset.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

class Image final : public Graphic {
 public:
  // Loads the picture through the resources; an empty or missing path shows the flat colour.
  void set_sprite(const std::string& path);
  void set_sprite(std::shared_ptr<const ImageAsset> sprite) { sprite_ = std::move(sprite); }
  const std::shared_ptr<const ImageAsset>& sprite() const { return sprite_; }

  float fillAmount() const { return fill_; }
  void set_fillAmount(float fill);  // clamped to [0, 1]

  // Sizes the rectangle to the picture's pixels (as units of the element).
  void SetNativeSize();

  float PreferredSize(int axis) override;
  void Draw(DrawList& list, const Placement& placement) override;

 private:
  std::shared_ptr<const ImageAsset> sprite_;
  float fill_ = 1;
};

}  // namespace engine::ui
