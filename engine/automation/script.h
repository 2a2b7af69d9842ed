#pragma once
// Scenario scripts: UTF-8 text, one step a line, words separated by one space. A line whose
// first non-blank character is "#" is a comment, as is the rest of a line after " #" for steps
// that take no free text; a free TEXT argument runs to the end of the line, where "\n" stands
// for a line break. The steps:
//
//   frames N | seconds S | clock +SECONDS | restart
//   click PATH | tap X Y | hold X Y | hold-on PATH | release | type PATH TEXT
//   drag X1 Y1 X2 Y2 [SECONDS] (press, move a frame at a time, release; 0.25 s when left out)
//   expect-text PATH TEXT | expect-contains PATH TEXT | expect-active PATH true|false
//   expect-exists PATH true|false | expect-interactable PATH true|false | expect-alpha PATH A
//   expect-count PATH N | expect-pref KEY VALUE | expect-player FIELD VALUE | expect-log TEXT
//   advert reward|close|unready | print PATH | state
//   wait SECONDS STEP (runs STEP after every frame until it passes, at most SECONDS of game time)
//
// Steps that need game state (expect-player, state, advert) use the hooks of the game's setup,
// which may also add steps of their own.
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/automation/driver.h"

namespace engine::automation {

struct ScriptStep {
  int line = 0;
  std::string text;  // the line as written, without comment
  std::string name;
  std::vector<std::string> words;  // the arguments, a free TEXT last
};

struct Script {
  std::vector<ScriptStep> steps;
};

// Exit codes of a run.
inline constexpr int kScriptPassed = 0;
inline constexpr int kScriptFailed = 1;
inline constexpr int kScriptUnreadable = 2;
// The game's content could not be used (the engine's content error): the same code as a script
// or command line that cannot be used, since the run cannot test anything.
inline constexpr int kContentUnusable = 2;

// The engine's content error as a run reports it ("lingxu: the content cannot be used: ...") and
// kContentUnusable; kScriptPassed, writing nothing, while there is none.
int CheckContent(Driver& driver, std::ostream& errors);

// Nothing when the text is not a script (not UTF-8, an unknown step, a malformed argument); the
// reason, with its line, goes to errors. Steps added by hooks are known steps.
std::optional<Script> ParseScript(std::string_view text, const Hooks& hooks, std::ostream& errors);
// Reads and parses a file; nothing when it cannot be read or parsed.
std::optional<Script> ReadScript(const std::filesystem::path& file, const Hooks& hooks,
                                 std::ostream& errors);

// Runs the steps in order. The first failing step ends the run: "line N: STEP: why" goes to
// errors and the result is kScriptFailed. A content error, before the first step or after any,
// ends it too, with CheckContent's message and code. print and state write to out.
int RunScript(Driver& driver, const Script& script, std::ostream& out, std::ostream& errors);

// One step, as RunScript does it; throws StepFailed.
void RunStep(Driver& driver, const ScriptStep& step, std::ostream& out);

}  // namespace engine::automation
