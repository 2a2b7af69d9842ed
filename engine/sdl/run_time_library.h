#pragma once
// A shared library opened while the game runs (dlopen) rather than with the program, and the
// functions found in it. It stays open for the rest of the run.
#include <dlfcn.h>

#include <string>

namespace engine::sdl {

class RunTimeLibrary {
 public:
  // name: the name the library is installed under (its ABI name, which the packages keep).
  explicit RunTimeLibrary(const char* name)
      : name_(name), handle_(dlopen(name, RTLD_LAZY | RTLD_LOCAL)) {
    if (!handle_) why_ = dlerror();
  }

  // Sets into to the function called symbol; false, with the reason in why(), when the library
  // did not open or lacks it (and after any earlier miss, so that a chain stops at the first).
  template <class Function>
  bool Find(const char* symbol, Function& into) {
    into = handle_ && why_.empty() ? reinterpret_cast<Function>(dlsym(handle_, symbol)) : nullptr;
    if (!into && why_.empty()) why_ = std::string(symbol) + " is missing from " + name_;
    return into != nullptr;
  }
  const std::string& why() const { return why_; }

 private:
  const char* name_;
  void* handle_;
  std::string why_;
};

// The table of a library's functions (Calls, filled by FindAll), the library opened and searched
// the first time it is asked for, from any thread; null when it cannot be, with the reason in why.
template <class Calls, bool (*FindAll)(RunTimeLibrary&, Calls&)>
const Calls* LoadOnce(const char* name, std::string& why) {
  struct Found {
    Calls calls{};
    bool all = false;
    std::string why;
  };
  static const Found found = [name] {
    Found result;
    RunTimeLibrary library(name);
    result.all = FindAll(library, result.calls);
    result.why = library.why();
    return result;
  }();
  if (found.all) return &found.calls;
  why = found.why;
  return nullptr;
}

}  // namespace engine::sdl
