#pragma once
// What the window benchmarks share: a private X server (Xvfb), the optimised game and our SDL
// floor program started in it, and what /proc says of a running process (CPU time, peak memory).
// The game writes a line per frame (--frame-log); the floor program writes when it presented.
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace bench {

// A private X server for the run, on a display number nobody uses; stopped when destroyed.
class XServer {
 public:
  XServer();
  ~XServer();
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;
  const std::string& display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

// A folder of its own for one program run, removed when destroyed.
class Scratch {
 public:
  Scratch();
  ~Scratch();
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

struct FrameLine {
  int64_t end_ns = 0;  // steady clock
  int64_t work_us = 0;
  bool presented = false;
  int64_t cpu_us = 0;      // the frame thread's processor time in the frame
  int64_t process_us = 0;  // all threads' processor time since the start, at the frame's end
};

// One started program; stopped (asked to quit, then killed) when destroyed.
class Process {
 public:
  // Starts argv[0] with the X server's display, the X11 video driver and no sound device.
  Process(const std::vector<std::string>& argv, const XServer& x);
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  pid_t pid() const { return pid_; }
  int64_t started_ns() const { return started_ns_; }
  bool running();
  // User and system CPU seconds so far.
  double CpuSeconds() const;
  // The most resident memory so far, in kilobytes (VmHWM).
  long PeakKb() const;
  void Stop();

 private:
  pid_t pid_ = -1;
  int64_t started_ns_ = 0;
};

int64_t NowNs();
void SleepSeconds(double seconds);

// The game (optimised build) in a window: a fresh data folder, optionally a script first.
std::vector<std::string> GameCommand(const Scratch& scratch, const std::string& script_text = {});
// The frames the game logged so far.
std::vector<FrameLine> ReadFrames(const Scratch& scratch);
// Waits until the game presented its first frame; its steady-clock time, or 0 after timeout_s.
int64_t WaitFirstPresent(const Scratch& scratch, double timeout_s);

// Our SDL floor: the same window and renderer, presented once ("once") or every 1/60 s ("loop").
std::vector<std::string> FloorCommand(const Scratch& scratch, const std::string& mode);
// When the floor program presented its first frame, or 0 after timeout_s; process_us, when given,
// takes the processor time it had used by then.
int64_t WaitFloorPresent(const Scratch& scratch, double timeout_s, int64_t* process_us = nullptr);

// The script that leaves the game on the main page after a new game with the default character.
extern const char* const kToMainPage;

double Median(std::vector<double> values);

}  // namespace bench
