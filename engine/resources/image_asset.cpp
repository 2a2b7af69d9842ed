#include "engine/resources/image_asset.h"

#include <array>
#include <cstdint>
#include <fstream>

namespace engine {
namespace {

uint32_t BigEndian(const unsigned char* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

}  // namespace

std::shared_ptr<Asset> ReadImageHeader(const std::filesystem::path& file) {
  // Signature (8 bytes), then the IHDR chunk: length (4), type (4), width (4), height (4).
  static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::array<unsigned char, 24> header{};
  std::ifstream in(file, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return nullptr;
  for (size_t i = 0; i < 8; ++i) {
    if (header[i] != kSignature[i]) return nullptr;
  }
  if (header[12] != 'I' || header[13] != 'H' || header[14] != 'D' || header[15] != 'R')
    return nullptr;
  auto image = std::make_shared<ImageAsset>();
  image->width = static_cast<int>(BigEndian(&header[16]));
  image->height = static_cast<int>(BigEndian(&header[20]));
  return image;
}

void RegisterImageKind(Resources& resources) {
  resources.RegisterKind<ImageAsset>({".png"}, ReadImageHeader);
}

}  // namespace engine
