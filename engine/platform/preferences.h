#pragma once
// Persistent key-value preferences: int, float and string values in one small file of the data
// directory, rewritten atomically. Changes are kept in memory until flushed, so that the changes
// of one frame cost one write: the engine hands them to a writing thread at the end of every
// frame (FlushInBackground, so that the frame does not wait for the disk), and writes them and
// waits for the disk when the system warns that it may stop the game and when it ends (Flush);
// destruction flushes too. A file that cannot
// be read, or is larger than kMaxFileBytes, is set aside under a numbered name (nothing in it is
// lost, no file set aside before is overwritten) and the game goes on with defaults. A float that
// is not finite is refused: the key reads its default.
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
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

  // Waits for the write handed to the writing thread, then writes the file when a change since
  // the last write is not in it yet; false when that write failed (logged, and tried again at
  // the next flush).
  bool Flush();
  // Hands the changes since the last write to the writing thread and returns at once; a write
  // of it that fails is logged at the next flush, which tries again.
  void FlushInBackground();
  // A change is not handed to a write yet.
  bool unwritten() const { return unwritten_; }

 private:
  // The writing thread: the newest text handed over, written one at a time.
  class Writer {
   public:
    explicit Writer(std::shared_ptr<Files> files);
    // Writes what was handed over, then stops.
    ~Writer();
    void Hand(std::string text);
    // Waits until everything handed over is written.
    void Wait();
    // Whether a write failed since the last call.
    bool TakeFailure();

   private:
    void Run();
    std::shared_ptr<Files> files_;
    std::mutex lock_;
    std::condition_variable changed_;
    std::optional<std::string> pending_;
    bool writing_ = false, failed_ = false, stopping_ = false;
    std::thread thread_;
  };

  void Set(const std::string& key, Value value);
  void Load();
  void SetAside(const std::string& reason);
  std::string Text() const;
  // A failed background write is logged, and its changes count as unwritten.
  void TakeFailure();

  std::shared_ptr<Files> files_;
  Log& log_;
  std::map<std::string, Value> values_;
  bool unwritten_ = false;
  std::unique_ptr<Writer> writer_;  // made on the first background flush
};

}  // namespace engine
