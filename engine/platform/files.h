#pragma once
// The application's data directory and the file operations the game needs. Names are relative
// to the data directory; a name that tries to leave it ("..", an absolute path) is refused.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Files {
 public:
  explicit Files(std::filesystem::path data_dir);

  const std::filesystem::path& dataDir() const { return dir_; }
  // Full path of a name inside the data directory; throws std::invalid_argument otherwise.
  std::filesystem::path PathOf(std::string_view name) const;

  bool Exists(std::string_view name) const;
  // Size in bytes of a regular file; nothing when there is none.
  std::optional<std::uintmax_t> Size(std::string_view name) const;
  std::optional<std::string> Read(std::string_view name) const;
  // Writes the bytes to name; with sync, flushes them to the device before returning.
  // Returns false (nothing thrown) when the write fails.
  bool Write(std::string_view name, std::string_view bytes, bool sync) const;
  // Writes to a temporary sibling, syncs it, then renames it over name: a reader sees the old
  // or the new content, never a mix.
  bool WriteAtomic(std::string_view name, std::string_view bytes) const;
  bool Delete(std::string_view name) const;
  // Replaces to if it exists.
  bool Move(std::string_view from, std::string_view to) const;
  // Move, then flushes the directory so that the rename itself survives a power loss.
  bool Replace(std::string_view from, std::string_view to) const;
  // Makes to hold what from holds now, replacing to: a second name of the same file (instant,
  // and a later replacement of from leaves to as it was), or a synced copy where the file system
  // has no such names.
  bool Keep(std::string_view from, std::string_view to) const;

 private:
  std::filesystem::path dir_;
};

}  // namespace engine
