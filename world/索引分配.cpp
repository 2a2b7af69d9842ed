/*
 * Hands out identities from one process-wide counter that holds the next value to give.
 */
#include "world/索引分配.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace {
int 计数 = 1;
}

int 索引分配::新索引() {
  if (计数 == std::numeric_limits<int>::max()) {
    throw std::overflow_error("identity counter exhausted");
  }
  return 计数++;
}

void 索引分配::至少(int 下限) {
  计数 = std::max(计数, 下限);
}
