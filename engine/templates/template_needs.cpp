/*
 * Keeps one process-wide table of needs per template path, which Require adds to, Find reads and
 * Clear empties.
 */
#include "engine/templates/template_needs.h"

#include <map>

namespace engine {
namespace {
std::map<std::string, std::vector<TemplateNeed>>& Table() {
  static std::map<std::string, std::vector<TemplateNeed>> table;
  return table;
}
}  // namespace

void TemplateNeeds::Require(const std::string& path, const std::vector<TemplateNeed>& needs) {
  auto& list = Table()[path];
  // A repeated element and component pair is skipped; first-seen order stays.
  for (const TemplateNeed& need : needs) {
    bool known = false;
    for (const TemplateNeed& had : list) {
      known = known || (had.element == need.element && had.component == need.component);
    }
    if (!known) list.push_back(need);
  }
}

// The pointer leads into the table, so Clear makes it dangle.
const std::vector<TemplateNeed>* TemplateNeeds::Find(const std::string& path) {
  auto it = Table().find(path);
  return it == Table().end() ? nullptr : &it->second;
}

void TemplateNeeds::Clear() {
  Table().clear();
}

}  // namespace engine
