/*
 * Parses scenario scripts into steps and runs them against a driver. One table maps the built-in
 * step names to their argument types and actions; parsing checks the words against those types, so
 * the actions can convert them without checking again. A step signals failure by throwing
 * StepFailed, which the retrying wait step catches and a run turns into its error line. Names
 * outside the table are looked up among the hooks' steps, at parsing and again at running, so the
 * driver's setup must still have the hooks the script was parsed with.
 */
#include "engine/automation/script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <ostream>
#include <sstream>

namespace engine::automation {
namespace {

// What a step's arguments look like.
enum class Arg { Path, Int, Number, Bool, Word, Text };

// Optional arguments are listed in args like the others, so an action must look at words.size()
// before it reads one that may have been left out.
struct StepKind {
  std::vector<Arg> args;  // a Text argument, if any, comes last and may be empty
  std::function<void(Driver&, const ScriptStep&, std::ostream&)> run;
  size_t optional = 0;  // how many of the last arguments may be left out
};

// Works from the lead byte, which gives a length of 1 to 4, and from the top bits of the bytes
// that follow; the code point itself is not computed.
bool ValidUtf8(std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    const size_t length = c < 0x80             ? 1
                          : (c & 0xE0) == 0xC0 ? 2
                          : (c & 0xF0) == 0xE0 ? 3
                          : (c & 0xF8) == 0xF0 ? 4
                                               : 0;
    // The length test comes before the following bytes are read: a lead byte 0xE4 in last place
    // asks for 3 bytes and is rejected without reading past the end.
    if (length == 0 || i + length > text.size()) return false;
    for (size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    }
    i += length;
  }
  return true;
}

// The whole word must be a number, so "5s" gives nothing. from_chars also reads "inf" and "nan",
// which the finiteness test turns away, and it uses a decimal point whatever the locale.
std::optional<double> ParseNumber(const std::string& word) {
  double value = 0;
  auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (word.empty() || error != std::errc() || end != word.data() + word.size() ||
      !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

// Follows the same whole-word rule as ParseNumber; "5.0" gives nothing, and so does a value too
// large for long long. A leading "+" is refused too.
std::optional<long long> ParseInt(const std::string& word) {
  long long value = 0;
  auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (word.empty() || error != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return value;
}

// Only a backslash followed by "n" is special. Any other backslash, also one at the very end, is
// kept as it stands.
std::string Unescape(std::string_view text) {
  std::string result;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      result += '\n';
      ++i;
    } else {
      result += text[i];
    }
  }
  return result;
}

// Writes line breaks back as scripts spell them, so a failure message about a text with several
// lines stays on one line.
std::string Quote(const std::string& text) {
  std::string quoted = "\"";
  for (char c : text) quoted += c == '\n' ? std::string("\\n") : std::string(1, c);
  return quoted + "\"";
}

// Gives the same two spellings that ValidWord accepts for Arg::Bool, which lets the expect steps
// compare plain strings.
std::string Bool(bool value) {
  return value ? "true" : "false";
}

// Values are compared as numbers when both read as numbers ("5" and "5.0"), as text otherwise.
bool SameValue(const std::string& actual, const std::string& expected) {
  if (actual == expected) return true;
  // An empty string is not a number, so an empty value matches only an empty expectation and never
  // "0".
  auto a = ParseNumber(actual), e = ParseNumber(expected);
  return a && e && *a == *e;
}

void Expect(bool ok, const std::string& what, const std::string& actual) {
  if (!ok) throw StepFailed("expected " + what + ", found " + actual);
}

// Built at the first call and shared by parser and runner. An action may dereference ParseInt and
// ParseNumber directly because ValidWord has already accepted the word at that position for the
// listed type; a ScriptStep put together by hand lacks that guarantee. When an entry's argument
// list changes, the word indexes in its action must change with it.
const std::map<std::string, StepKind>& Kinds() {
  using A = Arg;
  static const std::map<std::string, StepKind> kinds = {
      {"frames",
       {{A::Int},
        [](Driver& d, const ScriptStep& s, std::ostream&) {
          d.Frames(static_cast<int>(*ParseInt(s.words[0])));
        }}},
      {"seconds",
       {{A::Number},
        [](Driver& d, const ScriptStep& s, std::ostream&) {
          d.Seconds(*ParseNumber(s.words[0]));
        }}},
      {"clock",
       {{A::Word},
        [](Driver& d, const ScriptStep& s, std::ostream&) {
          std::string word = s.words[0];
          // ParseInt refuses a plus sign, so "+3600" is read as "3600". The argument is declared
          // as a Word, so a bad number is found when the step runs, not when the script is parsed.
          if (!word.empty() && word[0] == '+') word.erase(0, 1);
          auto seconds = ParseInt(word);
          if (!seconds) throw StepFailed("not a whole number of seconds: " + s.words[0]);
          d.AdvanceClock(*seconds);
        }}},
      {"restart", {{}, [](Driver& d, const ScriptStep&, std::ostream&) { d.Restart(); }}},
      {"expect-active",
       {{A::Path, A::Bool},
        [](Driver& d, const ScriptStep& s, std::ostream&) {
          const bool active = d.Active(s.words[0]);
          Expect(Bool(active) == s.words[1], "active " + s.words[1], Bool(active));
        }}},
      {"expect-exists",
       {{A::Path, A::Bool},
        [](Driver& d, const ScriptStep& s, std::ostream&) {
          const bool exists = d.Exists(s.words[0]);
          // On a mismatch the expectation is the opposite of what was found, so exists alone picks
          // the wording: a missing element gives "expected the element, found none".
          Expect(Bool(exists) == s.words[1], exists ? "no such element" : "the element",
                 exists ? "one" : "none");
        }}},
      {"expect-count",
       {{A::Path, A::Int},
        [](Driver& d, const ScriptStep& s, std::ostream&) {
          const int count = d.Count(s.words[0]);
          Expect(count == *ParseInt(s.words[1]), s.words[1] + " active children",
                 std::to_string(count));
        }}},
      {"expect-pref",
       {{A::Word, A::Text},
        [](Driver& d, const ScriptStep& s, std::ostream&) {
          const std::string value = d.Preference(s.words[0]);
          Expect(SameValue(value, s.words[1]), s.words[0] + " = " + s.words[1], value);
        }}},
      {"expect-player",
       {{A::Word, A::Text},
        [](Driver& d, const ScriptStep& s, std::ostream&) {
          const std::string value = d.PlayerField(s.words[0]);
          Expect(SameValue(value, s.words[1]), s.words[0] + " = " + s.words[1], value);
        }}},
      {"expect-log",
       {{A::Text},
        [](Driver& d, const ScriptStep& s, std::ostream&) {
          if (!d.Logged(s.words[0]))
            throw StepFailed("no logged line contains " + Quote(s.words[0]));
        }}},
      {"advert",
       {{A::Word},
        [](Driver& d, const ScriptStep& s, std::ostream&) {
          // The word is checked here, at run time; the parser only makes sure that it is not
          // empty.
          static const std::map<std::string, AdvertAnswer> answers = {
              {"reward", AdvertAnswer::Reward},
              {"close", AdvertAnswer::Close},
              {"unready", AdvertAnswer::Unready}};
          auto answer = answers.find(s.words[0]);
          if (answer == answers.end())
            throw StepFailed("the advert answers reward, close or unready, not " + s.words[0]);
          d.Advert(answer->second);
        }}},
      {"click",
       {{A::Path}, [](Driver& d, const ScriptStep& s, std::ostream&) { d.Click(s.words[0]); }}},
      {"press",
       {{A::Path}, [](Driver& d, const ScriptStep& s, std::ostream&) { d.Press(s.words[0]); }}},
      {"tap",
       {{A::Number, A::Number},
        [](Driver& d, const ScriptStep& s, std::ostream&) {
          d.Tap(static_cast<float>(*ParseNumber(s.words[0])),
                static_cast<float>(*ParseNumber(s.words[1])));
        }}},
      {"hold",
       {{A::Number, A::Number},
        [](Driver& d, const ScriptStep& s, std::ostream&) {
          d.Hold(static_cast<float>(*ParseNumber(s.words[0])),
                 static_cast<float>(*ParseNumber(s.words[1])));
        }}},
      {"hold-on",
       {{A::Path}, [](Driver& d, const ScriptStep& s, std::ostream&) { d.HoldOn(s.words[0]); }}},
      {"release", {{}, [](Driver& d, const ScriptStep&, std::ostream&) { d.Release(); }}},
      {"drag",
       {{A::Number, A::Number, A::Number, A::Number, A::Number},
        [](Driver& d, const ScriptStep& s, std::ostream&) {
          auto at = [&](size_t i) { return static_cast<float>(*ParseNumber(s.words[i])); };
          // The duration is the one optional argument, so four words are valid and the fifth may
          // be read only after the size test.
          d.Drag(at(0), at(1), at(2), at(3),
                 s.words.size() > 4 ? *ParseNumber(s.words[4]) : Driver::kDragSeconds);
        },
        1}},
      {"type",
       {{A::Path, A::Text},
        [](Driver& d, const ScriptStep& s, std::ostream&) { d.Type(s.words[0], s.words[1]); }}},
      {"expect-text",
       {{A::Path, A::Text},
        [](Driver& d, const ScriptStep& s, std::ostream&) {
          const std::string text = d.Text(s.words[0]);
          // Compared character by character, without the numeric leniency of SameValue: "5" does
          // not match "5.0" here.
          Expect(text == s.words[1], "text " + Quote(s.words[1]), Quote(text));
        }}},
      {"expect-contains",
       {{A::Path, A::Text},
        [](Driver& d, const ScriptStep& s, std::ostream&) {
          const std::string text = d.Text(s.words[0]);
          // An empty TEXT is found in every string, so the step then passes whatever the element's
          // text is.
          Expect(text.find(s.words[1]) != std::string::npos,
                 "a text containing " + Quote(s.words[1]), Quote(text));
        }}},
      {"expect-interactable",
       {{A::Path, A::Bool},
        [](Driver& d, const ScriptStep& s, std::ostream&) {
          const bool interactable = d.Interactable(s.words[0]);
          Expect(Bool(interactable) == s.words[1], "interactable " + s.words[1],
                 Bool(interactable));
        }}},
      {"expect-covered",
       {{A::Path, A::Bool},
        [](Driver& d, const ScriptStep& s, std::ostream&) {
          const bool covered = d.Covered(s.words[0]);
          Expect(Bool(covered) == s.words[1], "covered " + s.words[1], Bool(covered));
        }}},
      {"expect-scroll",
       {{A::Path, A::Word},
        [](Driver& d, const ScriptStep& s, std::ostream&) {
          static const char* const kPlaces[] = {"none", "start", "middle", "end"};
          // The expected word is checked before the driver is asked, so a misspelt place is
          // reported as such and not as a mismatch.
          if (std::find(std::begin(kPlaces), std::end(kPlaces), s.words[1]) == std::end(kPlaces))
            throw StepFailed("the indicator stands at none, start, middle or end, not " +
                             s.words[1]);
          const std::string place = d.ScrollIndicator(s.words[0]);
          Expect(place == s.words[1], "the indicator at " + s.words[1], place);
        }}},
      {"expect-alpha",
       {{A::Path, A::Number},
        [](Driver& d, const ScriptStep& s, std::ostream&) {
          char actual[32], expected[32];
          // Both sides are rounded to two decimals and compared as text, so small float errors do
          // not count: 0.499 and 0.5 both become "0.50".
          std::snprintf(actual, sizeof actual, "%.2f", d.Alpha(s.words[0]));
          std::snprintf(expected, sizeof expected, "%.2f", *ParseNumber(s.words[1]));
          Expect(std::string(actual) == expected, std::string("alpha ") + expected, actual);
        }}},
      {"print",
       {{A::Path},
        [](Driver& d, const ScriptStep& s, std::ostream& out) { out << d.Print(s.words[0]); }}},
      {"state",
       {{}, [](Driver& d, const ScriptStep&, std::ostream& out) { out << d.State() << "\n"; }}},
  };
  return kinds;
}

// For a Path only emptiness is tested; a malformed "[k]" passes at this stage. Text accepts
// anything, the empty string included.
bool ValidWord(Arg arg, const std::string& word) {
  switch (arg) {
    case Arg::Path:
    case Arg::Word:
      return !word.empty();
    case Arg::Int:
      return ParseInt(word).has_value();
    case Arg::Number:
      return ParseNumber(word).has_value();
    case Arg::Bool:
      return word == "true" || word == "false";
    case Arg::Text:
      return true;
  }
  return false;
}

// Declared ahead because the two functions call each other: ParseLine hands a wait line to
// ParseWait, which parses the inner step with ParseLine. An inner step may therefore be a wait
// itself.
std::optional<ScriptStep> ParseLine(int number, const std::string& line, const Hooks& hooks,
                                    std::string& why);

// "wait SECONDS STEP": the step to wait for is kept as written, as the second word, and parsed
// again when it runs.
std::optional<ScriptStep> ParseWait(ScriptStep step, const std::string& rest, const Hooks& hooks,
                                    std::string& why) {
  // In "5 click Menu/Play" the first space parts the seconds, "5", from the inner step, "click
  // Menu/Play". Without a space the whole rest counts as seconds, and the inner step is reported
  // as missing.
  const size_t space = rest.find(' ');
  const std::string seconds = rest.substr(0, space);
  const auto value = ParseNumber(seconds);
  if (seconds.empty() || space == std::string::npos) {
    why = seconds.empty() ? "missing argument 1" : "missing the step to wait for";
    return std::nullopt;
  }
  // Zero is allowed and means a single attempt with no frame in between.
  if (!value || *value < 0) {
    why = "argument 1 is not valid: \"" + seconds + "\"";
    return std::nullopt;
  }
  const std::string inner = rest.substr(space + 1);
  // The parsed inner step is dropped; this call makes a mistake in it show up when the script is
  // read instead of in the middle of a run.
  if (!ParseLine(step.line, inner, hooks, why)) {
    why = "the step to wait for: " + why;
    return std::nullopt;
  }
  step.text = step.name + " " + rest;
  step.words = {seconds, inner};
  return step;
}

// Runs the step again after every frame until it passes; once the time is up, its last failure
// is the wait's.
void RunWait(Driver& d, const ScriptStep& s, std::ostream& out) {
  std::string why;
  // Uses the hooks of the driver's setup, not those given to the parser, so an inner step added by
  // a layer must be known there as well.
  const auto inner = ParseLine(s.line, s.words[1], d.setup().hooks, why);
  if (!inner) throw StepFailed(why);
  // Adding 0.5 before the cast rounds to the nearest microsecond: 0.25 s gives 250000.5, cut to
  // 250000. The deadline is on the engine's clock.
  const auto until =
      d.engine().timeUs() + static_cast<int64_t>(*ParseNumber(s.words[0]) * 1e6 + 0.5);
  for (;;) {
    // The step is tried before the clock is looked at, so it gets at least one attempt. Each
    // attempt runs it in full, and whatever it did before failing is done again. Exceptions other
    // than StepFailed are not retried and leave the wait at once.
    try {
      RunStep(d, *inner, out);
      return;
    } catch (const StepFailed& failure) {
      if (d.engine().timeUs() >= until) {
        throw StepFailed("still after " + s.words[0] + " s: " + failure.what());
      }
    }
    // A frame is run only after a failure, so the script goes on in the very frame in which the
    // step passed.
    d.Frames(1);
  }
}

// Splits the line into a step; nothing, with the reason in why, when it is malformed.
std::optional<ScriptStep> ParseLine(int number, const std::string& line, const Hooks& hooks,
                                    std::string& why) {
  ScriptStep step;
  step.line = number;
  const size_t space = line.find(' ');
  step.name = line.substr(0, space);
  std::string rest = space == std::string::npos ? std::string() : line.substr(space + 1);
  // The rest is handed over before comments are stripped, because the inner step may take free
  // text, where "#" is an ordinary character.
  if (step.name == "wait") return ParseWait(std::move(step), rest, hooks, why);

  // The table is searched before the hooks, here and in RunStep, so a hook step with the name of a
  // built-in one is not reached.
  auto known = Kinds().find(step.name);
  if (known == Kinds().end()) {
    if (!hooks.steps.count(step.name)) {
      why = "unknown step \"" + step.name + "\"";
      return std::nullopt;
    }
    // A step added by a layer: it reads the rest of the line itself.
    step.text = line;
    // The rest stays one word, with spaces and any "#" kept; only "\n" is converted.
    step.words = {Unescape(rest)};
    return step;
  }
  const auto& args = known->second.args;
  const size_t required = args.size() - known->second.optional;
  const bool free_text = !args.empty() && args.back() == Arg::Text;
  if (!free_text) {
    // Without free text, " #" starts a comment and trailing blanks do not count.
    if (size_t comment = rest.find('#');
        comment != std::string::npos && (comment == 0 || rest[comment - 1] == ' ')) {
      rest.erase(comment);
    }
    // For a rest of blanks alone find_last_not_of gives npos, and npos + 1 wraps to 0, so
    // everything is erased.
    rest.erase(rest.find_last_not_of(' ') + 1);
  }
  step.text = rest.empty() && !free_text ? step.name : step.name + " " + rest;

  size_t at = 0;  // start of the next word in rest; past its end once every word is taken
  // "type " with a trailing space has a rest, though an empty one: at stays 0 and the empty path
  // is reported as not valid. A bare "type" is reported as missing argument 1.
  const bool has_rest = !rest.empty() || (free_text && space != std::string::npos);
  if (!has_rest) at = std::string::npos;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == Arg::Text) {
      // Takes everything that is left, spaces included. A missing text still adds an empty word,
      // so actions can read that position without a size test.
      step.words.push_back(at == std::string::npos ? std::string() : Unescape(rest.substr(at)));
      at = std::string::npos;
      break;
    }
    // Must stand before the missing-argument test. For drag, required is 5 - 1 = 4: with four
    // words the loop ends here at i = 4, with three it fails at i = 3 as missing argument 4.
    if (at == std::string::npos && i >= required) break;
    if (at == std::string::npos) {
      why = "missing argument " + std::to_string(i + 1);
      return std::nullopt;
    }
    const size_t end = rest.find(' ', at);
    std::string word = rest.substr(at, end == std::string::npos ? std::string::npos : end - at);
    // Exactly one space is skipped, so a doubled space yields an empty word, which ValidWord
    // refuses for every type that reaches it.
    at = end == std::string::npos ? std::string::npos : end + 1;
    if (!ValidWord(args[i], word)) {
      why = "argument " + std::to_string(i + 1) + " is not valid: \"" + word + "\"";
      return std::nullopt;
    }
    step.words.push_back(std::move(word));
  }
  // Words are left over: after the 5 in "frames 5 6", at is 2 and no argument remains to take the
  // 6.
  if (at != std::string::npos) {
    why = "too many arguments";
    return std::nullopt;
  }
  return step;
}

}  // namespace

// The result is all or nothing: the first malformed line ends parsing, and the steps already read
// are dropped. An empty text is a valid script without steps.
std::optional<Script> ParseScript(std::string_view text, const Hooks& hooks, std::ostream& errors) {
  if (!ValidUtf8(text)) {
    errors << "the script is not UTF-8 text\n";
    return std::nullopt;
  }
  // Editors may put a byte-order mark before the first line.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  Script script;
  int number = 0;
  size_t start = 0;
  // The last line needs no line break; start is then set to size + 1, which ends the loop. After a
  // final line break one more, empty line is read and skipped.
  while (start <= text.size()) {
    const size_t end = text.find('\n', start);
    std::string line(
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    start = end == std::string_view::npos ? text.size() + 1 : end + 1;
    ++number;
    // Accepts files with CR LF line ends, since only the LF was used for splitting.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const size_t first = line.find_first_not_of(" \t");
    // Skipped lines have already been counted, so reported numbers match the file as an editor
    // shows it.
    if (first == std::string::npos || line[first] == '#') continue;
    // ParseLine expects the step's name at position 0, so indentation has to go first.
    line.erase(0, first);
    std::string why;
    auto step = ParseLine(number, line, hooks, why);
    if (!step) {
      errors << "line " << number << ": " << line << ": " << why << "\n";
      return std::nullopt;
    }
    script.steps.push_back(std::move(*step));
  }
  return script;
}

std::optional<Script> ReadScript(const std::filesystem::path& file, const Hooks& hooks,
                                 std::ostream& errors) {
  // Binary mode passes the bytes on unchanged; ParseScript deals with CR and the byte-order mark
  // itself.
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    errors << "cannot read the script " << file.string() << "\n";
    return std::nullopt;
  }
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return ParseScript(text, hooks, errors);
}

void RunStep(Driver& driver, const ScriptStep& step, std::ostream& out) {
  if (step.name == "wait") {
    RunWait(driver, step, out);
    return;
  }
  if (auto it = Kinds().find(step.name); it != Kinds().end()) {
    it->second.run(driver, step, out);
    return;
  }
  const auto& steps = driver.setup().hooks.steps;
  auto added = steps.find(step.name);
  if (added == steps.end()) throw StepFailed("unknown step \"" + step.name + "\"");
  // ParseLine stores the rest of the line as the only word; a step built without words passes an
  // empty string.
  added->second(driver, step.words.empty() ? std::string() : step.words[0]);
}

int CheckContent(Driver& driver, std::ostream& errors) {
  const std::string& error = driver.engine().contentError();
  if (error.empty()) return kScriptPassed;
  errors << "lingxu: the content cannot be used: " << error << "\n";
  return kContentUnusable;
}

int RunScript(Driver& driver, const Script& script, std::ostream& out, std::ostream& errors) {
  // kScriptPassed is 0, so the condition holds only for an error code. Checking before the loop
  // makes a script without steps report unusable content too.
  if (int code = CheckContent(driver, errors)) return code;
  for (const auto& step : script.steps) {
    try {
      RunStep(driver, step, out);
    } catch (const std::exception& failure) {
      // Output of earlier steps is pushed out before the error is written, which keeps the two in
      // order when both streams go to one place.
      out.flush();
      // Content errors take precedence over the step's own failure, which may be a mere
      // consequence: the run then ends with 2 instead of 1.
      if (int code = CheckContent(driver, errors)) return code;
      errors << "line " << step.line << ": " << step.text << ": " << failure.what() << "\n";
      return kScriptFailed;
    }
    // A step can pass and still leave a content error behind, so success is checked as well.
    if (int code = CheckContent(driver, errors)) {
      out.flush();
      return code;
    }
  }
  return kScriptPassed;
}

}  // namespace engine::automation
