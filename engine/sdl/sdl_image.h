#pragma once
// Pictures decoded by SDL_image. The pixels stay in memory as a surface; the renderer turns each
// picture into a texture once, the first time it is drawn.
#include <SDL.h>

#include <filesystem>
#include <memory>

#include "engine/resources/image_asset.h"

namespace engine::sdl {

class SdlImage final : public ImageAsset {
 public:
  explicit SdlImage(SDL_Surface* surface);
  ~SdlImage() override;
  SdlImage(const SdlImage&) = delete;
  SdlImage& operator=(const SdlImage&) = delete;
  SDL_Surface* surface() const { return surface_; }

 private:
  SDL_Surface* surface_;
};

// Decodes a PNG into an SdlImage; null (with a warning in the log) when it does not decode.
std::shared_ptr<Asset> ReadSdlImage(const std::filesystem::path& file);
// Registers pictures (ImageAsset, ".png") with the SDL reader, in place of the header reader.
void RegisterSdlImageKind(Resources& resources);

}  // namespace engine::sdl
