#pragma once
// Content the game ships (a table, a template) that it cannot use. The game cannot go on without
// that content, so such an error is more than a line in the log: wherever the frame loop catches
// one (a start step, an update, a click, a routine, a background load), it hands the message to
// the handler the game installed on the engine, which stops the game cleanly (an error page).
#include <stdexcept>
#include <string>

namespace engine {

class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Logs an error caught in the frame loop ("where: what") and reports it to the running engine
// when it is a ContentError.
void ReportFault(const std::string& where, const std::exception& error);

}  // namespace engine
