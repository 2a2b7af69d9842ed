/*
 * Keeps the reset callbacks added by 登记; 全部 runs them in that order and leaves them registered.
 */
#include "core/单例.h"

namespace 单例重置 {
namespace {
std::vector<std::function<void()>>& Resets() {
  static std::vector<std::function<void()>> resets;
  return resets;
}
}  // namespace

void 登记(std::function<void()> reset) {
  Resets().push_back(std::move(reset));
}

void 全部() {
  for (auto& reset : Resets()) reset();
}
}  // namespace 单例重置
