#pragma once
// A picture resource ("图片/3", a QOI or PNG file): its size in pixels. Headless runs read only
// the size from the file's header (RegisterImageKind); a renderer registers its own reader for
// ImageAsset, returning a subclass that also holds the decoded pixels, and finds them again through
// the draw list.
#include <filesystem>
#include <memory>

#include "engine/resources/resources.h"

namespace engine {

class ImageAsset : public Asset {
 public:
  int width = 0;
  int height = 0;
};

// Reads the width and height of a QOI or PNG file; null when the file is neither.
std::shared_ptr<Asset> ReadImageHeader(const std::filesystem::path& file);
// Registers ImageAsset under ".qoi" and ".png" with ReadImageHeader.
void RegisterImageKind(Resources& resources);

}  // namespace engine
