/*
 * Turns the argument list into a CommandLine, or prints the reason with the usage text and yields
 * nothing. One loop reads the options in the order given, flags alone and the rest with the
 * argument after them; a repeated option overwrites its earlier value. Rules about which options
 * go together are checked after the loop, so their order on the line doesn't matter.
 */
#include "app/game/command_line.h"

#include <charconv>

#include "engine/platform/font_choice.h"

namespace {
constexpr const char* kUsage =
    "usage: lingxu [--data-dir DIR] [--seed N] [--font FILE[:INDEX]] [--resources DIR]\n"
    "              [--script FILE] [--frame-log FILE]\n"
    "       lingxu --headless --script FILE [--data-dir DIR] [--seed N] [--resources DIR]\n"
    "       lingxu --headless --monkey N [--data-dir DIR] [--seed N] [--resources DIR]\n"
    "       lingxu --headless --bot [--bot-years Y] [--data-dir DIR] [--seed N] [--resources DIR]\n"
    "       lingxu --screenshot FILE.png [--script FILE] [--data-dir DIR] [--seed N]\n"
    "              [--font FILE[:INDEX]] [--resources DIR]\n";
}

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& arguments,
                                            std::ostream& errors) {
  CommandLine line;
  // Returning nullopt lets each failing check report and leave the parser in one statement.
  auto fail = [&](const std::string& why) {
    errors << "lingxu: " << why << "\n" << kUsage;
    return std::nullopt;
  };
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& option = arguments[i];
    if (option == "--headless") {
      line.headless = true;
      continue;
    }
    if (option == "--bot") {
      line.bot = true;
      continue;
    }
    // Rejected before a value is looked for, so a mistyped last option is reported as unknown, not
    // as lacking a value. A new option with a value must be added here and given its own branch
    // below, or it ends up in the final else and is read as a seed.
    if (option != "--script" && option != "--monkey" && option != "--data-dir" &&
        option != "--seed" && option != "--screenshot" && option != "--font" &&
        option != "--resources" && option != "--frame-log" && option != "--bot-years") {
      return fail("unknown option " + option);
    }
    if (i + 1 == arguments.size()) return fail(option + " needs a value");
    // The next argument is taken whatever it looks like: in "--script --bot", "--bot" becomes the
    // script's name and the bot stays off.
    const std::string& value = arguments[++i];
    if (option == "--script") {
      // Going through u8string makes the path read the bytes as UTF-8; a plain string would be
      // read in the system's narrow encoding, which on Windows can garble non-ASCII names.
      line.script = std::filesystem::path(std::u8string(value.begin(), value.end()));
    } else if (option == "--screenshot") {
      line.screenshot = std::filesystem::path(std::u8string(value.begin(), value.end()));
    } else if (option == "--frame-log") {
      line.frame_log = std::filesystem::path(std::u8string(value.begin(), value.end()));
    } else if (option == "--font") {
      std::string why;
      // Parsed here only to reject a bad choice early; the text itself is what gets stored.
      if (!engine::ParseFontChoice(value, why)) return fail("--font FILE[:INDEX]: " + why);
      line.font = value;
    } else if (option == "--resources") {
      line.resources = std::filesystem::path(std::u8string(value.begin(), value.end()));
      std::error_code error;
      // The error_code overload doesn't throw, so a path that can't be examined ends in the same
      // message as one that is no folder.
      if (!std::filesystem::is_directory(line.resources, error))
        return fail("--resources needs a folder, and " + value + " is none");
    } else if (option == "--monkey") {
      auto [end, error] =
          std::from_chars(value.data(), value.data() + value.size(), line.monkey_taps);
      // from_chars stops at the first character that doesn't fit, so "12x" yields 12 without an
      // error; comparing end with the end of the text catches the leftover. A number too large for
      // the field comes back as an error.
      if (value.empty() || error != std::errc() || end != value.data() + value.size() ||
          line.monkey_taps < 1) {
        return fail("--monkey needs a number of taps of at least 1, not " + value);
      }
    } else if (option == "--bot-years") {
      auto [end, error] =
          std::from_chars(value.data(), value.data() + value.size(), line.bot_years);
      if (value.empty() || error != std::errc() || end != value.data() + value.size() ||
          line.bot_years < 1 || line.bot_years > 10000) {
        return fail("--bot-years needs a number of years from 1 to 10000, not " + value);
      }
    } else if (option == "--data-dir") {
      line.data_dir = std::filesystem::path(std::u8string(value.begin(), value.end()));
    } else {
      // Only --seed can reach this branch, as the list above has turned away every unknown name.
      auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), line.seed);
      if (value.empty() || error != std::errc() || end != value.data() + value.size()) {
        return fail("--seed needs a whole number, not " + value);
      }
      line.seed_given = true;
    }
  }
  // The parser accepts no count below 1, so a positive count here stands for --monkey having been
  // given.
  if (line.monkey_taps > 0 && !line.headless) return fail("--monkey runs --headless");
  if (line.monkey_taps > 0 && !line.script.empty())
    return fail("--monkey taps at random; it takes no --script");
  if (line.bot && !line.headless) return fail("--bot runs --headless");
  if (line.bot && (line.monkey_taps > 0 || !line.script.empty()))
    return fail("--bot plays by itself; it takes no --monkey or --script");
  if (line.headless && !line.screenshot.empty())
    return fail("--screenshot draws a window; it cannot be --headless");
  return line;
}
