#pragma once
// The command line of lingxu:
//   lingxu --headless --script FILE [--data-dir DIR] [--seed N]
#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

struct CommandLine {
  bool headless = false;
  std::filesystem::path script;   // empty when not given
  std::filesystem::path data_dir;  // empty: a new temporary directory
  uint64_t seed = 1;
};

// Nothing, with the reason and the usage on errors, when the arguments are not understood.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& arguments, std::ostream& errors);
