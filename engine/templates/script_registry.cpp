/*
 * Keeps script factories by name in one map built on first use, so registering works even during
 * static initialisation.
 */
#include "engine/templates/script_registry.h"

#include <map>

namespace engine {
namespace {

std::map<std::string, ScriptRegistry::Factory, std::less<>>& registry() {
  static std::map<std::string, ScriptRegistry::Factory, std::less<>> scripts;
  return scripts;
}

}  // namespace

void ScriptRegistry::Add(std::string name, Factory factory) {
  registry()[std::move(name)] = std::move(factory);
}

const ScriptRegistry::Factory* ScriptRegistry::Find(std::string_view name) {
  auto it = registry().find(name);
  // Points into the map, whose entries stay put when others are added.
  return it == registry().end() ? nullptr : &it->second;
}

}  // namespace engine
