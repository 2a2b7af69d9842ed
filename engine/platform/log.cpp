/*
 * Write stores a message, echoes it to stderr unless it is plain information, then calls the
 * subscribers in the order they joined. Nothing here locks, so calls must not overlap between
 * threads.
 */
#include "engine/platform/log.h"

#include <cstdio>

namespace engine {

const char* ToString(LogType type) {
  switch (type) {
    case LogType::Info:
      return "info";
    case LogType::Warning:
      return "warning";
    case LogType::Error:
      return "error";
    case LogType::Exception:
      return "exception";
    case LogType::Assert:
      return "assert";
  }
  // Reached only by a value outside the enumerators.
  return "?";
}

void Log::Write(LogType type, std::string text, std::string stack) {
  messages_.push_back({type, std::move(text), std::move(stack)});
  const LogMessage& message = messages_.back();
  if (echo_ && type != LogType::Info) {
    std::fprintf(stderr, "[%s] %s\n", ToString(type), message.text.c_str());
  }
  // Looping over a copy lets a subscriber add or remove subscribers; one removed meanwhile still
  // gets this message.
  auto snapshot = subscribers_;
  LogMessage copy = message;  // a subscriber may log, which can move messages_
  for (auto& [id, subscriber] : snapshot) subscriber(copy);
}

int Log::Subscribe(Subscriber subscriber) {
  subscribers_.emplace_back(next_id_, std::move(subscriber));
  // Ids count up and are not reused, so an old id cannot remove a newer subscriber.
  return next_id_++;
}

void Log::Unsubscribe(int id) {
  std::erase_if(subscribers_, [id](const auto& entry) { return entry.first == id; });
}

bool Log::Contains(const std::string& fragment) const {
  for (const auto& message : messages_) {
    if (message.text.find(fragment) != std::string::npos) return true;
  }
  return false;
}

}  // namespace engine
