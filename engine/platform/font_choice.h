#pragma once
// A font named by the player: "FILE", or "FILE:INDEX" for one face of a collection (.ttc). The
// command line and the font preference both take this form.
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

struct FontChoice {
  std::filesystem::path file;
  int index = 0;
};

// Nothing, with the reason in why, when no file is named or the index does not fit an int. A
// text whose part after the last ':' is not all digits is a file name as it stands.
std::optional<FontChoice> ParseFontChoice(const std::string& text, std::string& why);

}  // namespace engine
