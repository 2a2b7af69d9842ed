#pragma once
// Element paths as scripts and tests write them: names joined by "/". The first name is matched
// among all objects of the scene, each further name among all descendants of the previous match,
// the first match in depth-first order; "name[k]" takes the k-th match, counting from 0.
// Objects already being destroyed do not count.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace engine::automation {

// Why a step could not be done; the message says it for a person reading a failed run.
class StepFailed : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct PathSegment {
  std::string name;
  int index = 0;
};

// Throws StepFailed on an empty path or a malformed "[k]".
std::vector<PathSegment> ParsePath(std::string_view path);

// The object at path, or null when some segment has no match.
GameObject* Find(std::string_view path);
// The object at path; throws StepFailed naming the first segment that has no match.
GameObject& Require(std::string_view path);

}  // namespace engine::automation
