/*
 * Gets a picture's size from the first 24 bytes of its file, without decoding pixels.
 * ReadImageHeader tries the QOI signature, then the PNG one, and RegisterImageKind makes it the
 * reader for both extensions. The bytes decide the format, not the extension.
 */
#include "engine/resources/image_asset.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>

namespace engine {
namespace {

uint32_t BigEndian(const unsigned char* p) {
  // Each byte is widened before its shift, since 0x80 << 24 does not fit an int. Bytes 00 00 01 40
  // give 256 + 64 = 320.
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

}  // namespace

std::shared_ptr<Asset> ReadImageHeader(const std::filesystem::path& file) {
  // PNG: the signature (8 bytes), then the IHDR chunk: length (4), type (4), width (4), height
  // (4). QOI: "qoif", width (4), height (4).
  static constexpr unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  static constexpr unsigned char kQoi[4] = {'q', 'o', 'i', 'f'};
  std::array<unsigned char, 24> header{};
  std::ifstream in(file, std::ios::binary);
  in.read(reinterpret_cast<char*>(header.data()), header.size());
  // A short read is not yet a failure: QOI needs 12 bytes, PNG 24. A file that cannot be opened
  // counts 0 and ends as null.
  const std::streamsize read = in.gcount();
  auto image = std::make_shared<ImageAsset>();
  if (read >= 12 && std::equal(std::begin(kQoi), std::end(kQoi), header.begin())) {
    image->width = static_cast<int>(BigEndian(&header[4]));
    image->height = static_cast<int>(BigEndian(&header[8]));
    return image;
  }
  if (read < 24 || !std::equal(std::begin(kPng), std::end(kPng), header.begin())) return nullptr;
  if (header[12] != 'I' || header[13] != 'H' || header[14] != 'D' || header[15] != 'R')
    return nullptr;
  image->width = static_cast<int>(BigEndian(&header[16]));
  image->height = static_cast<int>(BigEndian(&header[20]));
  return image;
}

void RegisterImageKind(Resources& resources) {
  resources.RegisterKind<ImageAsset>({".qoi", ".png"}, ReadImageHeader);
}

}  // namespace engine
