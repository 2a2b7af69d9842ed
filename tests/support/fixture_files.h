#pragma once
// Small content files written by tests into a resource root of their own: sounds of a chosen
// length and text files (templates, tables).
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace fixture_files {

// A mono 8-bit PCM .wav of the given length at 8000 samples per second.
inline void WriteWav(const std::filesystem::path& file, double seconds) {
  std::filesystem::create_directories(file.parent_path());
  const uint32_t rate = 8000;
  const auto samples = static_cast<uint32_t>(seconds * rate + 0.5);
  std::string bytes;
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>(v >> (8 * i)));
  };
  auto u16 = [&](uint16_t v) {
    bytes.push_back(static_cast<char>(v));
    bytes.push_back(static_cast<char>(v >> 8));
  };
  bytes += "RIFF";
  u32(36 + samples);
  bytes += "WAVEfmt ";
  u32(16);
  u16(1);     // PCM
  u16(1);     // mono
  u32(rate);  // sample rate
  u32(rate);  // byte rate
  u16(1);     // block align
  u16(8);     // bits per sample
  bytes += "data";
  u32(samples);
  bytes.append(samples, static_cast<char>(128));
  std::ofstream(file, std::ios::binary) << bytes;
}

inline void WriteText(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

}  // namespace fixture_files
