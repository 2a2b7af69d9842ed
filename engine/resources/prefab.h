#pragma once
// A template of a scene object tree. Loading one gives the shared, parsed template; each
// Instantiate builds a fresh tree (as a scene root) whose creation steps run once it is complete.
#include "engine/core/object.h"
#include "engine/resources/resources.h"

namespace engine {

class Prefab : public Asset {
 public:
  virtual GameObject* Instantiate() const = 0;
};

}  // namespace engine
