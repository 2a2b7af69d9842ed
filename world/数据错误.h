#pragma once
// The world builds everything from the shipped tables and trusts them. When a table breaks one of
// the conditions the generators rely on (an empty candidate list, a missing level row), they stop
// with this error naming the condition instead of reading out of range.
#include <stdexcept>
#include <string>

struct 数据错误 : std::runtime_error {
  explicit 数据错误(const std::string& 说明) : std::runtime_error("content error: " + 说明) {}
};
