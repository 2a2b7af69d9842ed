#pragma once
// The monkey on the headless backend (lingxu --headless --monkey N): boots the game, taps at
// random for N taps (engine/automation/monkey.h) and checks the world after every step. Exit
// code 0 when nothing broke, 1 at the first broken invariant (with the seed, the step, the
// invariant and the last steps on errors), 2 when the command line or the content cannot be used.
#include <filesystem>
#include <ostream>
#include <vector>

#include "app/game/command_line.h"
#include "engine/automation/monkey.h"

// The world's invariants over the current save data (world/世界不变量.h), and the save file of
// data_dir reloading to the state in memory.
std::vector<engine::automation::Invariant> WorldInvariants(const std::filesystem::path& data_dir);

int RunMonkey(const CommandLine& line, std::ostream& out, std::ostream& errors);
