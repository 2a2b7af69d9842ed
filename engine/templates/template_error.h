#pragma once
// A template that cannot be loaded: the message names the file, the line, the element and, when
// one is at fault, the attribute ("预制体/弹条.xml:12: <Text> attribute \"fontSize\": ...").
#include <string>

#include "engine/core/content_error.h"

namespace engine {

class TemplateError : public ContentError {
 public:
  TemplateError(std::string file, int line, std::string attribute, const std::string& message)
      : ContentError(message),
        file_(std::move(file)),
        line_(line),
        attribute_(std::move(attribute)) {}
  const std::string& file() const { return file_; }
  int line() const { return line_; }
  const std::string& attribute() const {
    return attribute_;
  }  // empty when no attribute is at fault

 private:
  std::string file_;
  int line_;
  std::string attribute_;
};

}  // namespace engine
