#pragma once
// A sound resource: where its file lies and how long it plays. Backends decode the file
// themselves; the headless backend needs only the duration, read from the file's header.
#include <filesystem>
#include <memory>

#include "engine/resources/resources.h"

namespace engine {

class AudioClip : public Asset {
 public:
  std::filesystem::path file;
  double duration = 0;  // seconds
};

// Reads a clip: the duration of a PCM .wav from its header, of an .ogg (Vorbis) from its last
// page's granule position; a file whose length cannot be read plays for kFallbackSeconds.
// Null when the file cannot be opened.
std::shared_ptr<Asset> ReadAudioClip(const std::filesystem::path& file);
inline constexpr double kFallbackClipSeconds = 1.0;

// Registers the clip kind for .wav and .ogg.
void RegisterAudioClipKind(Resources& resources);

}  // namespace engine
