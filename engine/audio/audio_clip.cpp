#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
namespace {

uint32_t Le32(const unsigned char* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint64_t Le64(const unsigned char* p) {
  return uint64_t(Le32(p)) | uint64_t(Le32(p + 4)) << 32;
}

// RIFF/WAVE: the "fmt " chunk gives the byte rate, the "data" chunk the length of the samples.
std::optional<double> WavDuration(const std::string& bytes, size_t file_size) {
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  if (bytes.size() < 12 || std::memcmp(data, "RIFF", 4) != 0 ||
      std::memcmp(data + 8, "WAVE", 4) != 0) {
    return std::nullopt;
  }
  uint32_t byte_rate = 0;
  size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const uint32_t size = Le32(data + at + 4);
    const size_t body = at + 8;
    if (std::memcmp(data + at, "fmt ", 4) == 0 && size >= 16 && body + 16 <= bytes.size()) {
      byte_rate = Le32(data + body + 8);
    } else if (std::memcmp(data + at, "data", 4) == 0) {
      if (byte_rate == 0) return std::nullopt;
      // A streamed file may leave the size open (0xFFFFFFFF); count what is actually there.
      const size_t present = file_size - body;
      return double(std::min<size_t>(size, present)) / byte_rate;
    }
    at = body + size + (size & 1);  // chunks are padded to an even length
  }
  return std::nullopt;
}

// Ogg Vorbis: the identification header gives the sample rate, the granule position of the last
// page the number of samples.
std::optional<double> OggDuration(const std::string& head, const std::string& tail) {
  const std::string_view view(head);
  if (!view.starts_with("OggS")) return std::nullopt;
  const size_t id = view.find("\x01vorbis");
  if (id == std::string_view::npos || id + 16 > view.size()) return std::nullopt;
  const uint32_t rate = Le32(reinterpret_cast<const unsigned char*>(head.data()) + id + 12);
  const std::string_view end(tail);
  const size_t last = end.rfind("OggS");
  if (rate == 0 || last == std::string_view::npos || last + 14 > end.size()) return std::nullopt;
  const uint64_t granule = Le64(reinterpret_cast<const unsigned char*>(tail.data()) + last + 6);
  if (granule == ~uint64_t{0}) return std::nullopt;
  return double(granule) / rate;
}

// Headers lie at the start of a file, an Ogg stream's last page at its end: a clip's length is
// read from these pieces, not from the whole file (a music file is megabytes).
constexpr size_t kPiece = 64 * 1024;

std::string ReadAt(std::ifstream& in, size_t offset, size_t count) {
  std::string bytes(count, '\0');
  in.seekg(static_cast<std::streamoff>(offset));
  in.read(bytes.data(), static_cast<std::streamsize>(count));
  bytes.resize(static_cast<size_t>(std::max<std::streamsize>(in.gcount(), 0)));
  in.clear();
  return bytes;
}

}  // namespace

std::shared_ptr<Asset> ReadAudioClip(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) return nullptr;
  const auto size = static_cast<size_t>(std::max<std::streamoff>(in.tellg(), 0));
  const std::string head = ReadAt(in, 0, std::min(size, kPiece));
  auto clip = std::make_shared<AudioClip>();
  clip->file = file;
  const auto extension = file.extension().string();
  const auto duration =
      extension == ".wav"
          ? WavDuration(head, size)
          : OggDuration(head, ReadAt(in, size - std::min(size, kPiece), std::min(size, kPiece)));
  clip->duration = duration.value_or(kFallbackClipSeconds);
  return clip;
}

void RegisterAudioClipKind(Resources& resources) {
  resources.RegisterKind<AudioClip>({".wav", ".ogg"}, ReadAudioClip);
}

}  // namespace engine
