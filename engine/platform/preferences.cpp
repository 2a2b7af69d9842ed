/*
 * The values live in a map that the owner's thread reads and changes, while the writing thread
 * receives finished texts and never sees the map, which therefore needs no lock. Load fills the
 * map at construction, setters mark it unwritten, and a flush turns it into text and writes it
 * directly or hands it over. A failed background write leaves a flag that the next flush collects,
 * which marks the map unwritten again.
 */
#include "engine/platform/preferences.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

// One line per key: a type letter, a tab, the key, a tab, the value; tab, line break and
// backslash escaped in key and value.
std::string Escape(const std::string& text) {
  // The backslash is escaped too, so that a backslash followed by the letter t in a value is not
  // read back as a tab.
  std::string out;
  for (char c : text) {
    if (c == '\\')
      out += "\\\\";
    else if (c == '\t')
      out += "\\t";
    else if (c == '\n')
      out += "\\n";
    else
      out += c;
  }
  return out;
}

std::string Unescape(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    // Steps onto the letter after the backslash; a text that ends right there is damaged. Load
    // catches what is thrown here and sets the file aside.
    if (++i == text.size()) throw std::runtime_error("dangling escape");
    switch (text[i]) {
      case '\\':
        out += '\\';
        break;
      case 't':
        out += '\t';
        break;
      case 'n':
        out += '\n';
        break;
      default:
        throw std::runtime_error("unknown escape");
    }
  }
  return out;
}

std::string FormatFloat(float value) {
  char buffer[32];
  // Nine significant digits are enough to read back exactly the same float.
  std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(value));
  return buffer;
}

}  // namespace

Preferences::Preferences(std::shared_ptr<Files> files, Log& log)
    : files_(std::move(files)), log_(log) {
  Load();
}

Preferences::~Preferences() {
  Flush();
}

bool Preferences::Flush() {
  // The wait comes first for two reasons: both writes use the same temporary file, and an older
  // text finishing late would replace the newer one. Only after it can TakeFailure know how the
  // background write ended.
  if (writer_) writer_->Wait();
  TakeFailure();
  if (!unwritten_) return true;
  unwritten_ = !files_->WriteAtomic(kFileName, Text());
  if (unwritten_) log_.Error(std::string("could not write ") + kFileName);
  return !unwritten_;
}

void Preferences::FlushInBackground() {
  TakeFailure();
  if (!unwritten_) return;
  if (!writer_) writer_ = std::make_unique<Writer>(files_);
  // The text is built on the calling thread, so later changes to the map cannot reach a write in
  // progress.
  writer_->Hand(Text());
  // Cleared at the handover, not when the file is written; TakeFailure sets it again if the write
  // fails.
  unwritten_ = false;
}

void Preferences::TakeFailure() {
  if (!writer_ || !writer_->TakeFailure()) return;
  log_.Error(std::string("could not write ") + kFileName);
  unwritten_ = true;
}

Preferences::Writer::Writer(std::shared_ptr<Files> files)
    : files_(std::move(files)), thread_([this] { Run(); }) {}

Preferences::Writer::~Writer() {
  {
    std::lock_guard held(lock_);
    stopping_ = true;
  }
  // The worker and callers of Wait share this one condition variable with different conditions, so
  // all are woken and each checks its own.
  changed_.notify_all();
  thread_.join();
}

void Preferences::Writer::Hand(std::string text) {
  {
    std::lock_guard held(lock_);
    pending_ = std::move(text);  // a text not started on yet is out of date
  }
  changed_.notify_all();
}

void Preferences::Writer::Wait() {
  std::unique_lock held(lock_);
  // Both are needed: Run empties pending_ before it starts writing, and during the write only
  // writing_ shows that work is left.
  changed_.wait(held, [this] { return !pending_ && !writing_; });
}

bool Preferences::Writer::TakeFailure() {
  std::lock_guard held(lock_);
  // Reading clears the flag, so one failure is logged once.
  return std::exchange(failed_, false);
}

void Preferences::Writer::Run() {
  std::unique_lock held(lock_);
  for (;;) {
    changed_.wait(held, [this] { return stopping_ || pending_; });
    // A stop request ends the thread only when no text is pending, so the last text handed over is
    // still written.
    if (!pending_) return;
    const std::string text = std::move(*pending_);
    // Moving the string out leaves the optional engaged; without the reset the loop would write
    // again and Wait would not return.
    pending_.reset();
    writing_ = true;
    // Unlocked during the write, so that Hand does not wait for the disk.
    held.unlock();
    const bool written = files_->WriteAtomic(kFileName, text);
    held.lock();
    writing_ = false;
    // A failure stays recorded even if a later write succeeds, until TakeFailure collects it.
    failed_ = failed_ || !written;
    changed_.notify_all();
  }
}

void Preferences::Load() {
  // The size is checked before reading so that a huge file is not pulled into memory; exactly
  // 1048576 bytes is still accepted.
  if (const auto size = files_->Size(kFileName); size && *size > kMaxFileBytes) {
    SetAside("larger than " + std::to_string(kMaxFileBytes) + " bytes");
    return;
  }
  const auto text = files_->Read(kFileName);
  if (!text) return;
  // Lines are collected apart from values_, so an error at any line leaves the defaults and not
  // half of a file.
  std::map<std::string, Value> loaded;
  try {
    std::istringstream lines(*text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
      ++number;
      if (line.empty()) continue;
      const size_t first = line.find('\t');
      const size_t second = first == std::string::npos ? first : line.find('\t', first + 1);
      // The type must be exactly one letter. In "i", tab, "volume", tab, "7" the tabs are at 1 and
      // 8, so the key is the 6 characters from 2 and the value starts at 9.
      if (first != 1 || second == std::string::npos) {
        throw std::runtime_error("line " + std::to_string(number) + " is malformed");
      }
      const std::string key = Unescape(std::string_view(line).substr(2, second - 2));
      const std::string value = Unescape(std::string_view(line).substr(second + 1));
      switch (line[0]) {
        case 'i': {
          int parsed = 0;
          auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), parsed);
          // Parsing must use up the whole value: "12x" stops after two characters and is refused,
          // as is a number too large for an int.
          if (error != std::errc() || end != value.data() + value.size()) {
            throw std::runtime_error("line " + std::to_string(number) + " has a bad integer");
          }
          loaded[key] = parsed;
          break;
        }
        case 'f': {
          size_t used = 0;
          float parsed;
          try {
            parsed = std::stof(value, &used);
          } catch (const std::out_of_range&) {
            parsed = HUGE_VALF;  // beyond a float: refused below like infinity
            used = value.size();
          }
          // "1.5x" uses 3 of its 4 characters and is refused. A value with no number at all makes
          // stof throw, which the outer handler catches.
          if (used != value.size())
            throw std::runtime_error("line " + std::to_string(number) + " has a bad float");
          // This drops a single key and loading goes on, unlike a malformed line, which rejects
          // the file.
          if (!std::isfinite(parsed)) {
            log_.Warning("preference " + key + " is not a finite number; its default is used");
            break;
          }
          loaded[key] = parsed;
          break;
        }
        case 's':
          loaded[key] = value;
          break;
        default:
          throw std::runtime_error("line " + std::to_string(number) + " has an unknown type");
      }
    }
  } catch (const std::exception& error) {
    SetAside(error.what());
    return;
  }
  values_ = std::move(loaded);
}

void Preferences::SetAside(const std::string& reason) {
  // preferences.txt.unreadable, then -2, -3...: a file set aside before is never overwritten.
  std::string aside = std::string(kFileName) + ".unreadable";
  for (int number = 2; files_->Exists(aside); ++number) {
    aside = std::string(kFileName) + ".unreadable-" + std::to_string(number);
  }
  // The file is moved, not copied, so its bytes stay as they were for inspection.
  if (!files_->Move(kFileName, aside)) {
    log_.Error(std::string("preferences file ") + kFileName + " could not be read (" + reason +
               ") nor set aside; starting with defaults");
    return;
  }
  log_.Warning(std::string("preferences file ") + kFileName + " could not be read (" + reason +
               "); kept as " + aside + ", starting with defaults");
}

std::string Preferences::Text() const {
  std::string text;
  // The map is sorted by key, so equal values give the same text whatever order they were set in.
  for (const auto& [key, value] : values_) {
    if (const int* i = std::get_if<int>(&value)) {
      text += "i\t" + Escape(key) + "\t" + std::to_string(*i) + "\n";
    } else if (const float* f = std::get_if<float>(&value)) {
      text += "f\t" + Escape(key) + "\t" + FormatFloat(*f) + "\n";
    } else {
      text += "s\t" + Escape(key) + "\t" + Escape(std::get<std::string>(value)) + "\n";
    }
  }
  return text;
}

const Preferences::Value* Preferences::Find(const std::string& key) const {
  auto it = values_.find(key);
  // The pointer is valid until the key is deleted; adding other keys does not move it.
  return it == values_.end() ? nullptr : &it->second;
}

int Preferences::GetInt(const std::string& key, int fallback) const {
  const Value* value = Find(key);
  // Types are not converted: a key stored as a float gives the fallback here, just as a missing
  // one does.
  if (const int* i = value ? std::get_if<int>(value) : nullptr) return *i;
  return fallback;
}

float Preferences::GetFloat(const std::string& key, float fallback) const {
  const Value* value = Find(key);
  if (const float* f = value ? std::get_if<float>(value) : nullptr) return *f;
  return fallback;
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
  const Value* value = Find(key);
  if (const std::string* s = value ? std::get_if<std::string>(value) : nullptr) return *s;
  return fallback;
}

void Preferences::Set(const std::string& key, Value value) {
  // A refused value leaves what was stored under the key before, if anything, in place.
  if (const float* f = std::get_if<float>(&value); f && !std::isfinite(*f)) {
    log_.Warning("preference " + key + " refused a value that is not a finite number");
    return;
  }
  auto it = values_.find(key);
  // Setting an equal value costs no write. The comparison includes the type, so replacing the int
  // 1 by the float 1 counts as a change.
  if (it != values_.end() && it->second == value) return;
  values_[key] = std::move(value);
  unwritten_ = true;
}

void Preferences::DeleteKey(const std::string& key) {
  if (values_.erase(key)) unwritten_ = true;
}

void Preferences::DeleteAll() {
  values_.clear();
  unwritten_ = true;
}

std::string Preferences::Describe(const std::string& key) const {
  const Value* value = Find(key);
  // A missing key and an empty string look the same here; HasKey tells them apart.
  if (!value) return "";
  if (const int* i = std::get_if<int>(value)) return std::to_string(*i);
  if (const float* f = std::get_if<float>(value)) {
    char buffer[32];
    // Seven digits hide the rounding of a float: 0.1 prints as 0.1, where the nine digits of the
    // file give 0.100000001.
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(*f));
    return buffer;
  }
  return std::get<std::string>(*value);
}

}  // namespace engine
