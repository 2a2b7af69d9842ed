/*
 * Operations on a named file resolve it through PathOf, so a bad name throws, while a disk error
 * comes back as false or an empty optional. Safe replacement is built in layers: WriteAtomic
 * writes and syncs a sibling, then Replace renames it and flushes the directory. Keep uses the
 * same last step on a hard link, or falls back to a copy through WriteAtomic.
 */
#include "engine/platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <stdexcept>
#include <system_error>

namespace engine {

Files::Files(std::filesystem::path data_dir) : dir_(std::move(data_dir)) {
  std::error_code error;
  // A folder that cannot be created is not reported here; later reads and writes fail instead.
  std::filesystem::create_directories(dir_, error);
}

std::filesystem::path Files::PathOf(std::string_view name) const {
  const std::filesystem::path relative{std::u8string(name.begin(), name.end())};
  if (name.empty() || relative.is_absolute()) {
    throw std::invalid_argument("not a data file name: \"" + std::string(name) + "\"");
  }
  // Comparing whole parts refuses "saves/../x" but lets a name such as "a..b" through.
  for (const auto& part : relative) {
    if (part == "..")
      throw std::invalid_argument("not a data file name: \"" + std::string(name) + "\"");
  }
  return dir_ / relative;
}

bool Files::Exists(std::string_view name) const {
  std::error_code error;
  return std::filesystem::is_regular_file(PathOf(name), error);
}

std::optional<std::uintmax_t> Files::Size(std::string_view name) const {
  std::error_code error;
  const auto path = PathOf(name);
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) return std::nullopt;
  return size;
}

std::optional<std::string> Files::Read(std::string_view name) const {
  std::FILE* file = std::fopen(PathOf(name).c_str(), "rb");
  if (!file) return std::nullopt;
  std::string bytes;
  char buffer[1 << 16];
  size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, got);
  // A read error also ends the loop, so it is told apart from the end of the file here; otherwise
  // a partial content would pass as complete. An empty file gives an empty string, not nothing.
  const bool failed = std::ferror(file);
  std::fclose(file);
  if (failed) return std::nullopt;
  return bytes;
}

bool Files::Write(std::string_view name, std::string_view bytes, bool sync) const {
  const std::filesystem::path path = PathOf(name);
  // O_TRUNC empties an existing file at once, so a write that fails later has already lost the old
  // content.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  size_t done = 0;
  while (done < bytes.size()) {
    // A signal may interrupt write() before anything is written (EINTR) or after some bytes
    // (a short count): carry on either way.
    const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) {
      ::close(fd);
      return false;
    }
    // If 6 of 10 bytes were taken, the next round writes the remaining 4 from offset 6.
    done += static_cast<size_t>(wrote);
  }
  bool ok = !sync || ::fsync(fd) == 0;
  // close() stands first so that the descriptor is released even after a failed fsync.
  ok = ::close(fd) == 0 && ok;
  return ok;
}

bool Files::WriteAtomic(std::string_view name, std::string_view bytes) const {
  const std::string temporary = std::string(name) + ".writing";
  // The bytes must reach the device before the rename, or a power loss could leave the final name
  // on incomplete content.
  if (!Write(temporary, bytes, true)) {
    Delete(temporary);
    return false;
  }
  return Replace(temporary, name);
}

bool Files::Delete(std::string_view name) const {
  std::error_code error;
  // False also when there was nothing to delete.
  return std::filesystem::remove(PathOf(name), error);
}

bool Files::Move(std::string_view from, std::string_view to) const {
  std::error_code error;
  std::filesystem::rename(PathOf(from), PathOf(to), error);
  return !error;
}

bool Files::Replace(std::string_view from, std::string_view to) const {
  if (!Move(from, to)) return false;
  const int dir = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // The rename has already happened, so a directory that cannot be opened or flushed does not turn
  // the result into a failure.
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

bool Files::Keep(std::string_view from, std::string_view to) const {
  const std::string temporary = std::string(to) + ".new";
  // A hard link cannot be made over an existing name, so a leftover from an interrupted run is
  // removed first.
  Delete(temporary);
  std::error_code error;
  std::filesystem::create_hard_link(PathOf(from), PathOf(temporary), error);
  if (error) {
    const auto bytes = Read(from);
    return bytes && WriteAtomic(to, *bytes);
  }
  return Replace(temporary, to);
}

}  // namespace engine
