/*
 * Starts child programs for the window benchmarks, waits for their first presented frame by
 * polling the files they write, and reads their resource use from /proc. An XServer must exist
 * first, since Process passes its display to the child. A Scratch supplies the paths that the
 * command builders put on the command line and that the readers later open. Times on both sides
 * come from the steady clock, so a child's logged time can be subtracted from started_ns.
 */
#include "bench/window_run.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace bench {
namespace {

// Builds the child's environment as a copy of this process's, minus the variables that extra_env
// sets anew, and searches PATH for argv[0].
pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& extra_env) {
  std::vector<std::string> env_strings;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    const bool replaced = std::any_of(extra_env.begin(), extra_env.end(), [&](const auto& x) {
      // Compares up to and including the '=': "DISPLAY=:90" replaces "DISPLAY=:0" because the
      // first 8 characters match, while a longer name with the same beginning stays.
      return entry.compare(0, x.find('=') + 1, x, 0, x.find('=') + 1) == 0;
    });
    if (!replaced) env_strings.push_back(entry);
  }
  env_strings.insert(env_strings.end(), extra_env.begin(), extra_env.end());
  std::vector<char*> args, env;
  // The pointers refer to strings owned by argv and env_strings, so neither may change from here
  // until posix_spawnp has returned.
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  for (const auto& e : env_strings) env.push_back(const_cast<char*>(e.c_str()));
  env.push_back(nullptr);
  // What the programs print is not the benchmark's output.
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  // posix_spawnp returns the error number itself, so 0 means success.
  const int failed = posix_spawnp(&pid, args[0], &quiet, nullptr, args.data(), env.data());
  posix_spawn_file_actions_destroy(&quiet);
  if (failed != 0) throw std::runtime_error("cannot start " + argv[0]);
  return pid;
}

// Asks with SIGTERM, polls 300 times at 10 ms (about 3 s), then kills and reaps. Setting pid to -1
// makes a second call do nothing, so Stop followed by the destructor is harmless.
void StopPid(pid_t& pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  for (int i = 0; i < 300; ++i) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) {
      pid = -1;
      return;
    }
    SleepSeconds(0.01);
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  pid = -1;
}

// A file that does not exist yet gives an empty string, which lets the waiting functions poll
// before the child has written anything.
std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

int64_t NowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

void SleepSeconds(double seconds) {
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

XServer::XServer() {
  int number = 90;
  // Either a socket or a lock file marks a display number as taken.
  while (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(number)) ||
         std::filesystem::exists("/tmp/.X" + std::to_string(number) + "-lock")) {
    ++number;
  }
  display_ = ":" + std::to_string(number);
  pid_ = Spawn({"Xvfb", display_, "-screen", "0", "1280x1280x24", "-nolisten", "tcp"}, {});
  const auto socket = "/tmp/.X11-unix/X" + std::to_string(number);
  // The socket's appearance signals that the server is up; the wait lasts at most about 5 s.
  for (int i = 0; i < 500 && !std::filesystem::exists(socket); ++i) SleepSeconds(0.01);
  if (!std::filesystem::exists(socket)) throw std::runtime_error("Xvfb did not start");
  SleepSeconds(0.2);
}

XServer::~XServer() {
  StopPid(pid_);
}

Scratch::Scratch() {
  std::random_device random;
  path_ = std::filesystem::temp_directory_path() /
          ("lingxu-bench-" + std::to_string(getpid()) + "-" + std::to_string(random()));
  std::filesystem::create_directories(path_ / "data");
}

Scratch::~Scratch() {
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

Process::Process(const std::vector<std::string>& argv, const XServer& x) {
  // Read before the spawn, so that the cost of launching counts towards the start time.
  started_ns_ = NowNs();
  pid_ = Spawn(argv, {"DISPLAY=" + x.display(), "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"});
}

Process::~Process() {
  Stop();
}

bool Process::running() {
  return pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == 0;
}

double Process::CpuSeconds() const {
  // Fields 14 and 15 of /proc/PID/stat, after the command name in parentheses.
  const std::string stat = ReadFile("/proc/" + std::to_string(pid_) + "/stat");
  // The command name may itself contain spaces or parentheses, so counting begins after the last
  // ')'; the first word read is then field 3.
  std::istringstream rest(stat.substr(stat.rfind(')') + 2));
  std::string field;
  double ticks = 0;
  for (int i = 3; i <= 15 && rest >> field; ++i) {
    if (i >= 14) ticks += std::stod(field);
  }
  // With 100 ticks per second, 250 user and 50 system ticks give 3.0 s.
  return ticks / double(sysconf(_SC_CLK_TCK));
}

long Process::PeakKb() const {
  std::istringstream status(ReadFile("/proc/" + std::to_string(pid_) + "/status"));
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  }
  // Reached when the status text is empty or has no VmHWM line.
  return 0;
}

void Process::Stop() {
  StopPid(pid_);
}

const char* const kToMainPage =
    "frames 3\n"
    "click 首页/新建游戏\n"
    "frames 2\n"
    "click 创建角色页面/开始\n"
    "frames 10\n"
    "expect-player 主页类型 0\n";

std::vector<std::string> GameCommand(const Scratch& scratch, const std::string& script_text) {
  std::vector<std::string> argv = {LINGXU_EXECUTABLE, "--data-dir", (scratch.path() / "data"),
                                   "--frame-log", (scratch.path() / "frames.txt")};
  if (!script_text.empty()) {
    // The temporary stream closes at the end of this statement, so the script is complete before
    // the command is returned.
    std::ofstream(scratch.path() / "script.txt") << script_text;
    argv.push_back("--script");
    argv.push_back(scratch.path() / "script.txt");
  }
  return argv;
}

std::vector<FrameLine> ReadFrames(const Scratch& scratch) {
  std::vector<FrameLine> frames;
  std::istringstream lines(ReadFile(scratch.path() / "frames.txt"));
  std::string word;
  FrameLine frame;
  int presented = 0;
  // Six fields make a frame, the leading word being discarded; reading stops at the first line
  // that does not parse, such as one still missing fields.
  while (lines >> word >> frame.end_ns >> frame.work_us >> presented >> frame.cpu_us >>
         frame.process_us) {
    frame.presented = presented != 0;
    frames.push_back(frame);
  }
  return frames;
}

int64_t WaitFirstPresent(const Scratch& scratch, double timeout_s) {
  const int64_t until = NowNs() + int64_t(timeout_s * 1e9);
  while (NowNs() < until) {
    for (const FrameLine& frame : ReadFrames(scratch)) {
      // Returns the time the game logged, so the 5 ms polling interval adds nothing to the result.
      if (frame.presented) return frame.end_ns;
    }
    SleepSeconds(0.005);
  }
  return 0;
}

std::vector<std::string> FloorCommand(const Scratch& scratch, const std::string& mode) {
  return {BENCH_SDL_FLOOR, mode, scratch.path() / "floor.txt"};
}

int64_t WaitFloorPresent(const Scratch& scratch, double timeout_s, int64_t* process_us) {
  const int64_t until = NowNs() + int64_t(timeout_s * 1e9);
  while (NowNs() < until) {
    std::istringstream text(ReadFile(scratch.path() / "floor.txt"));
    int64_t ns = 0, cpu = 0;
    // An empty or unparsable file fails here and is read again after the pause.
    if (text >> ns >> cpu && ns > 0) {
      if (process_us) *process_us = cpu;
      return ns;
    }
    SleepSeconds(0.005);
  }
  return 0;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  // An even count averages the two middle values: {1, 2, 4, 9} gives (2 + 4) / 2 = 3.
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace bench
