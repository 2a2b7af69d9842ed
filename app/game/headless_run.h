#pragma once
// A scripted run on the headless backend: boots the game, runs the script's steps and answers
// with the script's exit code (0 passed, 1 a step failed, 2 the script or the command line could
// not be used).
#include <ostream>

#include "app/game/command_line.h"

int RunHeadless(const CommandLine& line, std::ostream& out, std::ostream& errors);
