/*
 * Splits a font text at its last colon when only digits follow, and otherwise keeps the whole text
 * as the file with face 0. "a.ttc:2" gives file "a.ttc" and index 2, while "a.ttc:" stays a file
 * name.
 */
#include "engine/platform/font_choice.h"

#include <charconv>
#include <limits>

namespace engine {

std::optional<FontChoice> ParseFontChoice(const std::string& text, std::string& why) {
  FontChoice choice{std::filesystem::path(std::u8string(text.begin(), text.end())), 0};
  const auto colon = text.rfind(':');
  if (colon != std::string::npos && colon + 1 < text.size() &&
      text.find_first_not_of("0123456789", colon + 1) == std::string::npos) {
    const char* first = text.data() + colon + 1;
    const char* last = text.data() + text.size();
    // The characters are known to be digits, so what can fail here is the range: 2147483648 does
    // not fit a 32-bit int.
    auto [end, error] = std::from_chars(first, last, choice.index);
    if (error != std::errc() || end != last) {
      why = "the face index " + std::string(first, last) + " in \"" + text +
            "\" is too large: a face index is a number from 0 to " +
            std::to_string(std::numeric_limits<int>::max());
      return std::nullopt;
    }
    const std::string file = text.substr(0, colon);
    choice.file = std::filesystem::path(std::u8string(file.begin(), file.end()));
  }
  // Reached with an empty text or one such as ":3", where nothing stands before the colon.
  if (choice.file.empty()) {
    why = "no font file named in \"" + text + "\"";
    return std::nullopt;
  }
  return choice;
}

}  // namespace engine
