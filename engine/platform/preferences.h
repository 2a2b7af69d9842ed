#pragma once
// Persistent key-value preferences: int, float and string values in one small file of the data
// directory, rewritten atomically. Changes are kept in memory until Flush, so that the changes
// of one frame cost one write: the engine flushes at the end of every frame, when the system
// warns that it may stop the game, and when it ends; destruction flushes too. A file that cannot
// be read, or is larger than kMaxFileBytes, is set aside under a numbered name (nothing in it is
// lost, no file set aside before is overwritten) and the game goes on with defaults. A float that
// is not finite is refused: the key reads its default.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>

#include "engine/platform/files.h"
#include "engine/platform/log.h"

namespace engine {

class Preferences {
 public:
  using Value = std::variant<int, float, std::string>;
  static constexpr const char* kFileName = "preferences.txt";
  // A handful of keys take a few hundred bytes.
  static constexpr std::uintmax_t kMaxFileBytes = 1u << 20;

  Preferences(std::shared_ptr<Files> files, Log& log);
  ~Preferences();
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;

  int GetInt(const std::string& key, int fallback = 0) const;
  float GetFloat(const std::string& key, float fallback = 0) const;
  std::string GetString(const std::string& key, const std::string& fallback = {}) const;
  bool HasKey(const std::string& key) const { return values_.count(key) > 0; }
  const Value* Find(const std::string& key) const;

  void SetInt(const std::string& key, int value) { Set(key, value); }
  void SetFloat(const std::string& key, float value) { Set(key, value); }
  void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }
  void DeleteKey(const std::string& key);
  void DeleteAll();

  // The value as text, for scripts and the state dump: ints in decimal, floats in the shortest
  // general form.
  std::string Describe(const std::string& key) const;

  // Writes the file when a change since the last write is not in it yet; false when that write
  // failed (logged, and tried again at the next Flush).
  bool Flush();
  bool unwritten() const { return unwritten_; }

 private:
  void Set(const std::string& key, Value value);
  void Load();
  void SetAside(const std::string& reason);
  bool Store() const;

  std::shared_ptr<Files> files_;
  Log& log_;
  std::map<std::string, Value> values_;
  bool unwritten_ = false;
};

}  // namespace engine
