#pragma once
// The advertising service of the desktop build, standing in for a mediation network: a video is
// "loaded" a short while after a placement is registered and again after each show; showing one
// asks the game to cover the screen with a rewarded break (a countdown and a close button).
// Watched to the end, the break reports the reward and then the close; closed early, only the
// close. Like a real network it reports every event from its own worker thread.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/advert_service.h"

namespace engine {

class DesktopAdvertService : public AdvertService {
 public:
  // One break as the game shows it. Both calls come from the main thread; each counts once and
  // anything after the close is ignored. They stay safe to call after the service is gone.
  struct Break {
    float seconds = 5;              // length of the countdown
    std::function<void()> watched;  // the countdown ran out
    std::function<void()> closed;   // the player closed the break
  };
  // Shows a break on the main thread; false when it cannot, which fails the play.
  using Presenter = std::function<bool(Break)>;

  struct Timing {
    std::chrono::milliseconds load{1500};
    float break_seconds = 5;
  };

  DesktopAdvertService() : DesktopAdvertService(Timing{}) {}
  explicit DesktopAdvertService(Timing timing);
  ~DesktopAdvertService() override;
  DesktopAdvertService(const DesktopAdvertService&) = delete;
  DesktopAdvertService& operator=(const DesktopAdvertService&) = delete;

  void set_presenter(Presenter presenter);
  std::thread::id workerThread() const { return worker_.get_id(); }

  void SetDebugLogging(bool on) override { debug_ = on; }
  void RequestUserLocation(std::function<void(int region)> listener) override;
  Consent ConsentLevel() const override;
  void ShowConsentDialog() override;

  void Initialize(const std::string& app_id, const std::string& app_key) override;
  void AddAutoLoadPlacements(const std::vector<std::string>& placements) override;
  bool IsReady(const std::string& placement) override;
  void Show(const std::string& placement) override;

 private:
  // Jobs for the worker thread, run in order of due time, then of posting.
  struct Mailbox {
    struct Job {
      std::chrono::steady_clock::time_point due;
      uint64_t order;
      std::function<void()> run;
      bool operator<(const Job& other) const {
        return due != other.due ? due < other.due : order < other.order;
      }
    };
    std::mutex mutex;
    std::condition_variable wake;
    std::multiset<Job> jobs;
    uint64_t next_order = 0;
    bool stopped = false;
    void Post(std::chrono::steady_clock::duration delay, std::function<void()> run);
  };

  void Work();
  void Post(std::function<void()> run, std::chrono::steady_clock::duration delay = {});
  void ScheduleLoad(const std::string& placement);
  void Trace(const std::string& line) const;

  Timing timing_;
  std::shared_ptr<Mailbox> mailbox_ = std::make_shared<Mailbox>();

  mutable std::mutex state_;  // guards the fields below
  std::set<std::string> placements_;
  std::set<std::string> ready_;
  Presenter presenter_;
  Consent consent_ = Consent::Unknown;
  uint64_t next_break_ = 1;

  std::atomic<bool> debug_{false};
  std::thread worker_;  // last: it starts once everything above exists
};

}  // namespace engine
