/*
 * Passes advert events to the one current set of handlers and writes event information as JSON.
 * Subscribing and emitting take the same lock, so a new subscription waits for a handler running
 * on another thread. The mutex is recursive, so a handler that causes another event on its own
 * thread does not deadlock.
 */
#include "engine/platform/advert_service.h"

#include <cstdio>

namespace engine {

// Replaces the whole set: a member left empty silences that event, even if the earlier
// subscription handled it.
void AdvertService::SubscribeRewardedVideo(RewardedVideoHandlers handlers) {
  std::lock_guard lock(delivery_);
  handlers_ = std::move(handlers);
}

// The guard lives until the enclosing function returns, so the lock covers the handler call. The
// macro expands to several statements and must stand alone in a function body. The test matters
// because calling an empty std::function throws.
#define LINGXU_EMIT(member, ...)   \
  std::lock_guard lock(delivery_); \
  if (handlers_.member) handlers_.member(__VA_ARGS__)

void AdvertService::EmitLoaded(const std::string& placement) {
  LINGXU_EMIT(loaded, placement);
}
void AdvertService::EmitLoadFailed(const std::string& placement, const AdvertError& error) {
  LINGXU_EMIT(loadFailed, placement, error);
}
void AdvertService::EmitVideoStarted(const std::string& placement, const AdvertInfo& info) {
  LINGXU_EMIT(videoStarted, placement, info);
}
void AdvertService::EmitVideoEnded(const std::string& placement, const AdvertInfo& info) {
  LINGXU_EMIT(videoEnded, placement, info);
}
void AdvertService::EmitPlayFailed(const std::string& placement, const AdvertError& error,
                                   const AdvertInfo& info) {
  LINGXU_EMIT(playFailed, placement, error, info);
}
void AdvertService::EmitClicked(const std::string& placement, const AdvertInfo& info) {
  LINGXU_EMIT(clicked, placement, info);
}
void AdvertService::EmitRewarded(const std::string& placement, const AdvertInfo& info) {
  LINGXU_EMIT(rewarded, placement, info);
}
void AdvertService::EmitClosed(const std::string& placement, const AdvertInfo& info) {
  LINGXU_EMIT(closed, placement, info);
}

#undef LINGXU_EMIT

namespace {

void AppendJsonString(std::string& out, const std::string& text) {
  out += '"';
  // Unsigned, so UTF-8 bytes from 0x80 up do not turn negative and fall under the control
  // character test below.
  for (unsigned char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
          out += escaped;
        } else {
          out += static_cast<char>(c);  // UTF-8 bytes pass through
        }
    }
  }
  out += '"';
}

}  // namespace

// Values are written as strings even when they look like numbers: a=1 and b=2 give
// {"a":"1","b":"2"}. An empty dictionary gives {}.
std::string AdvertJson(const AdvertInfo& info) {
  std::string out = "{";
  bool first = true;
  for (const auto& [key, value] : info) {
    if (!first) out += ',';
    first = false;
    AppendJsonString(out, key);
    out += ':';
    AppendJsonString(out, value);
  }
  out += '}';
  return out;
}

}  // namespace engine
