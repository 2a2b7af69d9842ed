#pragma once
// Application services: quit, open a URI in another application, version, screen size and the
// multi-touch switch. The base records what it was asked, which is all the headless backend
// needs; the SDL2 backend overrides the parts that touch the window.
#include <functional>
#include <string>
#include <vector>

namespace engine {

struct ScreenSize {
  int width;
  int height;
};

class App {
 public:
  virtual ~App() = default;

  virtual void Quit() { quit_requested_ = true; }
  bool quitRequested() const { return quit_requested_; }
  // True when the platform accepted the URI.
  virtual bool OpenUri(const std::string& uri) {
    opened_uris_.push_back(uri);
    return true;
  }
  const std::vector<std::string>& openedUris() const { return opened_uris_; }

  virtual std::string Version() const;
  virtual ScreenSize Screen() const { return screen_; }
  void set_screen(ScreenSize size) { screen_ = size; }

  virtual void SetMultiTouch(bool enabled) { multi_touch_ = enabled; }
  bool multiTouch() const { return multi_touch_; }

  // The desktop resolution: a window of that size, or full screen. Phones have no such choice.
  struct WindowMode {
    int width = 0, height = 0;
    bool windowed = true;
  };
  virtual void SetWindowMode(int width, int height, bool windowed) {
    window_mode_ = {width, height, windowed};
  }
  const WindowMode& windowMode() const { return window_mode_; }

  // The system may end the process without another frame: it sends the game to the background
  // or terminates it. Listeners keep what must not be lost before WarnStop returns; they run in
  // the order added. AddStopListener returns an id for RemoveStopListener.
  int AddStopListener(std::function<void()> listener);
  void RemoveStopListener(int id);
  void WarnStop();

 protected:
  bool quit_requested_ = false;

 private:
  std::vector<std::string> opened_uris_;
  ScreenSize screen_{1080, 2160};
  bool multi_touch_ = true;
  WindowMode window_mode_;
  std::vector<std::pair<int, std::function<void()>>> stop_listeners_;
  int next_stop_listener_ = 1;
};

}  // namespace engine
