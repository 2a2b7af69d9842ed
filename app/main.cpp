// lingxu: the game. Reads the command line, picks the backend and runs.
#include <iostream>
#include <string>
#include <vector>

#include "app/game/command_line.h"
#include "app/game/headless_run.h"
#include "engine/automation/script.h"

int main(int argc, char** argv) {
  const auto line = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), std::cerr);
  if (!line) return engine::automation::kScriptUnreadable;
  if (line->headless) return RunHeadless(*line, std::cout, std::cerr);
  std::cerr << "lingxu: this build has no window backend; run it with --headless --script FILE\n";
  return engine::automation::kScriptUnreadable;
}
