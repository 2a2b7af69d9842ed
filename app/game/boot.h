#pragma once
// The starting scene of the game, built on a fresh engine whatever the backend: the UI, the canvas
// "画布" with its layers, and what the game shows first.
#include "engine/core/engine.h"

void BootGame(engine::Engine& engine);
