#pragma once
// Log stream: every message with its type, kept in order and passed to subscribers.
// Subscribers (the error overlay, tests, the scenario runner) read it; stderr gets a copy.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class LogType { Info, Warning, Error, Exception, Assert };

const char* ToString(LogType type);

struct LogMessage {
  LogType type;
  std::string text;
  std::string stack;
};

class Log {
 public:
  using Subscriber = std::function<void(const LogMessage&)>;

  void Write(LogType type, std::string text, std::string stack = {});
  void Info(std::string text) { Write(LogType::Info, std::move(text)); }
  void Warning(std::string text) { Write(LogType::Warning, std::move(text)); }
  void Error(std::string text) { Write(LogType::Error, std::move(text)); }
  void Exception(std::string text, std::string stack = {}) {
    Write(LogType::Exception, std::move(text), std::move(stack));
  }

  // Returns an id for Unsubscribe. Subscribers added during a write see the next message.
  int Subscribe(Subscriber subscriber);
  void Unsubscribe(int id);

  const std::vector<LogMessage>& messages() const { return messages_; }
  bool Contains(const std::string& fragment) const;
  void set_echo(bool echo) { echo_ = echo; }

 private:
  std::vector<LogMessage> messages_;
  std::vector<std::pair<int, Subscriber>> subscribers_;
  int next_id_ = 1;
  bool echo_ = true;
};

// The log of the running engine, or a process-wide one when no engine exists.
Log& log();

}  // namespace engine
