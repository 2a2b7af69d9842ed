/*
 * Resolves a textual element path to a live scene object in two stages: the text is split into
 * name and index segments, then each segment is searched below the object matched by the one
 * before. The whole path is parsed before the scene is read, so a malformed path throws even from
 * the lookup that returns null for a missing object. Both lookups share one walk and differ in
 * whether the failing segment is reported.
 */
#include "engine/automation/path.h"

#include <charconv>

#include "engine/core/scene.h"

namespace engine::automation {
namespace {

// The k-th object named name below the given roots (their descendants, roots included only when
// include_roots), depth-first.
GameObject* Match(const std::vector<GameObject*>& roots, bool include_roots,
                  const PathSegment& segment) {
  int seen = 0;
  GameObject* found = nullptr;
  for (GameObject* root : roots) {
    root->Traverse([&](GameObject& object) {
      // Visits that still come after a match return here, so they can neither replace it nor
      // advance seen.
      if (found) return false;
      if (object.destroying()) return false;
      // The count advances only on a name match and carries on across roots: for "Item[1]" the
      // first Item compares 0 with 1, the second 1 with 1.
      if ((include_roots || &object != root) && object.name() == segment.name &&
          seen++ == segment.index) {
        found = &object;
        return false;
      }
      return true;
    });
    if (found) break;
  }
  return found;
}

std::string Describe(const PathSegment& segment) {
  return segment.index == 0 ? segment.name
                            : segment.name + "[" + std::to_string(segment.index) + "]";
}

GameObject* Walk(std::string_view path, std::string* missing) {
  const auto segments = ParsePath(path);
  GameObject* current = nullptr;
  std::string so_far;
  for (const auto& segment : segments) {
    // There is no backtracking: if the first "A" has no "B" below it, "A/B" fails even when a
    // later "A" has one.
    current =
        current ? Match({current}, false, segment) : Match(Scene::current().roots(), true, segment);
    if (!current) {
      if (missing)
        *missing = so_far.empty() ? Describe(segment) : Describe(segment) + " under " + so_far;
      return nullptr;
    }
    if (!so_far.empty()) so_far += '/';
    so_far += Describe(segment);
  }
  return current;
}

}  // namespace

std::vector<PathSegment> ParsePath(std::string_view path) {
  if (path.empty()) throw StepFailed("empty element path");
  std::vector<PathSegment> segments;
  size_t start = 0;
  while (true) {
    const size_t slash = path.find('/', start);
    std::string_view part = path.substr(
        start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    PathSegment segment;
    if (!part.empty() && part.back() == ']') {
      const size_t open = part.rfind('[');
      // For "Item[12]" open is 4 and the size 8, so 8 - 4 - 2 = 2 digits are taken from position
      // 5.
      const std::string_view digits = open == std::string_view::npos
                                          ? std::string_view{}
                                          : part.substr(open + 1, part.size() - open - 2);
      auto [end, error] =
          std::from_chars(digits.data(), digits.data() + digits.size(), segment.index);
      // from_chars stops at the first character it cannot use, so comparing end rejects "1x"; "-1"
      // parses and falls to the sign test.
      if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() ||
          segment.index < 0) {
        throw StepFailed("bad index in path segment \"" + std::string(part) + "\"");
      }
      part = part.substr(0, open);
    }
    // Catches "a//b", a trailing slash and a bare "[0]".
    if (part.empty()) throw StepFailed("empty name in path \"" + std::string(path) + "\"");
    segment.name = std::string(part);
    segments.push_back(std::move(segment));
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return segments;
}

GameObject* Find(std::string_view path) {
  return Walk(path, nullptr);
}

GameObject& Require(std::string_view path) {
  std::string missing;
  GameObject* object = Walk(path, &missing);
  if (!object) throw StepFailed("no element " + missing);
  return *object;
}

}  // namespace engine::automation
