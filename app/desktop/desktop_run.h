#pragma once
// The game on the desktop backend: the window (until the player closes it or the game quits),
// and screenshots taken offscreen after an optional script.
#include <ostream>

#include "app/game/command_line.h"

// Opens the window and plays; with a script, runs its steps first and plays on from where they
// leave the game. Returns the process exit code (0, 1 when the window or the fonts could not be
// opened or a step failed, 2 for a script that cannot be read).
int RunWindow(const CommandLine& line, std::ostream& errors);

// Boots the game on the offscreen video driver with the software renderer, runs the script if
// one is given, and writes the last frame to line.screenshot as PNG at the window's size.
// Returns the script's exit code (0 passed, 1 a step failed or the screenshot could not be
// written, 2 unreadable or the content could not be used); the screenshot is written even when
// a step failed.
int RunScreenshot(const CommandLine& line, std::ostream& out, std::ostream& errors);
