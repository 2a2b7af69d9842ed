#pragma once
// The starting scene of the game, built on a fresh engine whatever the backend: the canvas "画布"
// with its layers, and what the game shows first. Every layer that puts something into the
// starting scene (panel scripts registered by class name, the boot component, the title page)
// does it from here, so that the window, the scenario runner and the test harness all start the
// same game.
#include "engine/core/engine.h"

void BootGame(engine::Engine& engine);
