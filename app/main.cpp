// lingxu: the game. Reads the command line, picks the backend and runs.
#include <iostream>
#include <string>
#include <vector>

#include "app/desktop/desktop_run.h"
#include "app/game/bot_run.h"
#include "app/game/command_line.h"
#include "app/game/headless_run.h"
#include "app/game/monkey_run.h"
#include "engine/automation/script.h"

// The order decides when several options are set: a bot or monkey run is chosen before the plain
// headless one, since their command lines carry --headless too and would otherwise go to
// RunHeadless, which needs a script. With no mode given, the window opens.
int main(int argc, char** argv) {
  const auto line = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), std::cerr);
  if (!line) return engine::automation::kScriptUnreadable;
  if (line->bot) return RunBot(*line, std::cout, std::cerr);
  if (line->monkey_taps > 0) return RunMonkey(*line, std::cout, std::cerr);
  if (line->headless) return RunHeadless(*line, std::cout, std::cerr);
  if (!line->screenshot.empty()) return RunScreenshot(*line, std::cout, std::cerr);
  return RunWindow(*line, std::cerr);
}
