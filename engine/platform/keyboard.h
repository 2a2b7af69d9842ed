#pragma once
// Keys as the game reads them: held, went down this frame, went up this frame. The backend
// reports keys whenever they happen; they count from the frame that begins next, so every update
// of one frame sees the same keys.
#include <set>
#include <vector>

#include "engine/platform/key_code.h"

namespace engine {

class Keyboard {
 public:
  void Press(KeyCode key) { reported_.push_back({key, true}); }
  void Release(KeyCode key) { reported_.push_back({key, false}); }

  // Takes the keys reported since the last call into the new frame; the frame loop calls it.
  void BeginFrame();

  bool held(KeyCode key) const { return held_.count(key) > 0; }
  bool wentDown(KeyCode key) const { return down_.count(key) > 0; }
  bool wentUp(KeyCode key) const { return up_.count(key) > 0; }

 private:
  struct Report {
    KeyCode key;
    bool pressed;
  };
  std::vector<Report> reported_;
  std::set<KeyCode> held_, down_, up_;
};

}  // namespace engine
