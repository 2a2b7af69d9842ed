#pragma once
// The command line of lingxu:
//   lingxu [--data-dir DIR] [--seed N] [--font FILE[:INDEX]] [--resources DIR]
//          [--script FILE] [--frame-log FILE]                              the window
//   lingxu --headless --script FILE [--data-dir DIR] [--seed N] [--resources DIR]
//   lingxu --headless --monkey N [--data-dir DIR] [--seed N] [--resources DIR]
//   lingxu --headless --bot [--bot-years Y] [--data-dir DIR] [--seed N] [--resources DIR]
//   lingxu --screenshot FILE.png [--script FILE] [--data-dir DIR] [--seed N] [--font FILE]
//          [--resources DIR]
// --resources runs the game on a content folder laid out as the shipped resources/ (tables,
// templates, configuration) in place of the built one.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

struct CommandLine {
  bool headless = false;
  std::filesystem::path script;    // empty when not given
  int64_t monkey_taps = 0;         // --monkey N: taps of a monkey run; 0 when not given
  bool bot = false;                // --bot: the balance bot plays (app/game/bot_run.h)
  int bot_years = 3000;            // --bot-years Y: the bot's cap of game years
  std::filesystem::path data_dir;  // empty: a new temporary directory
  uint64_t seed = 1;
  bool seed_given = false;           // the window draws a fresh seed otherwise
  std::filesystem::path screenshot;  // empty when not given
  std::string font;                  // a font file in place of fontconfig's choice
  std::filesystem::path resources;   // a content folder; empty: the built one
  // The window writes a line for every frame it runs here (when it ended, how long the frame
  // thread worked, whether it presented), for measurements.
  std::filesystem::path frame_log;
};

// Nothing, with the reason and the usage on errors, when the arguments are not understood.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& arguments,
                                            std::ostream& errors);
