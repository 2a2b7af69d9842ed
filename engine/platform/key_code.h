#pragma once
// A keyboard key as the platform reports it. The values are the backend's own key codes; the game
// only passes them on and compares them.
#include <cstdint>

namespace engine {

enum class KeyCode : int32_t {};

}  // namespace engine
