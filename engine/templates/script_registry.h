#pragma once
// Scripts by class name, for templates: <Script class="弹条"/> adds the behaviour registered
// under that name. Higher layers register their behaviours before templates are loaded:
//
//   engine::ScriptRegistry::Register<弹条>("弹条");
//
// Registering a name again replaces the earlier entry.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/behaviour.h"

namespace engine {

class ScriptRegistry {
 public:
  using Factory = std::function<Behaviour*(GameObject&)>;

  template <class T>
  static void Register(std::string name) {
    Add(std::move(name), [](GameObject& object) -> Behaviour* { return object.AddComponent<T>(); });
  }
  static void Add(std::string name, Factory factory);
  // The factory of a name, or null.
  static const Factory* Find(std::string_view name);
};

}  // namespace engine
