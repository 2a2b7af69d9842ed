/*
 * Calls from the game become timed jobs in a mailbox that one worker thread empties, and events go
 * out from those jobs. A placement becomes ready when its load job runs, Show uses that readiness
 * up, and the close of the break or a failed presentation schedules the next load. The mailbox
 * mutex covers the queue and state_ covers the service's own fields; neither is held while a job
 * or the presenter runs, so both may call back into the service.
 */
#include "engine/platform/desktop_advert_service.h"

#include <cstdio>

namespace engine {

void DesktopAdvertService::Mailbox::Post(std::chrono::steady_clock::duration delay,
                                         std::function<void()> run) {
  {
    std::lock_guard lock(mutex);
    if (stopped) return;
    // The clock is read under the lock, so jobs posted with equal delays keep their order. An
    // immediate job posted just after a 1500 ms load still runs before it.
    jobs.insert({std::chrono::steady_clock::now() + delay, next_order++, std::move(run)});
  }
  // The worker may be sleeping until a later due time, so it has to look at the front of the queue
  // again.
  wake.notify_one();
}

DesktopAdvertService::DesktopAdvertService(Timing timing)
    : timing_(timing), worker_([this] { Work(); }) {}

// Jobs not yet begun are dropped, and one that is running finishes before join returns.
// Destruction must happen on another thread, since the worker cannot join itself.
DesktopAdvertService::~DesktopAdvertService() {
  {
    std::lock_guard lock(mailbox_->mutex);
    mailbox_->stopped = true;
  }
  mailbox_->wake.notify_one();
  worker_.join();
}

void DesktopAdvertService::Work() {
  Mailbox& box = *mailbox_;
  std::unique_lock lock(box.mutex);
  while (!box.stopped) {
    if (box.jobs.empty()) {
      box.wake.wait(lock);
      continue;
    }
    const auto due = box.jobs.begin()->due;
    // The due time is a copy because waiting releases the mutex and the queue may change. After
    // any wake the loop reads the front again, which also covers spurious wakes.
    if (std::chrono::steady_clock::now() < due) {
      box.wake.wait_until(lock, due);
      continue;
    }
    // Extracting the node takes the job out of the set, so it can run unlocked while other threads
    // insert, and can itself post.
    auto node = box.jobs.extract(box.jobs.begin());
    lock.unlock();
    node.value().run();
    lock.lock();
  }
}

void DesktopAdvertService::Post(std::function<void()> run,
                                std::chrono::steady_clock::duration delay) {
  mailbox_->Post(delay, std::move(run));
}

void DesktopAdvertService::Trace(const std::string& line) const {
  if (debug_) std::fprintf(stderr, "[advert] %s\n", line.c_str());
}

void DesktopAdvertService::set_presenter(Presenter presenter) {
  std::lock_guard lock(state_);
  presenter_ = std::move(presenter);
}

void DesktopAdvertService::RequestUserLocation(std::function<void(int region)> listener) {
  if (!listener) return;
  // The desktop build is not sold in a region that needs the consent dialog.
  Post([listener = std::move(listener)] { listener(kRegionElsewhere); });
}

AdvertService::Consent DesktopAdvertService::ConsentLevel() const {
  std::lock_guard lock(state_);
  return consent_;
}

void DesktopAdvertService::ShowConsentDialog() {
  // No personal data is collected here: the dialog's only possible answer is recorded at once.
  std::lock_guard lock(state_);
  consent_ = Consent::NonPersonalised;
}

void DesktopAdvertService::Initialize(const std::string& app_id, const std::string&) {
  Trace("initialised for application " + app_id);
}

void DesktopAdvertService::AddAutoLoadPlacements(const std::vector<std::string>& placements) {
  for (const auto& placement : placements) {
    bool added;
    {
      std::lock_guard lock(state_);
      // A name registered before gives false here, so it does not start a second chain of loads.
      added = placements_.insert(placement).second;
    }
    if (added) ScheduleLoad(placement);
  }
}

void DesktopAdvertService::ScheduleLoad(const std::string& placement) {
  Post(
      [this, placement] {
        {
          std::lock_guard lock(state_);
          ready_.insert(placement);
        }
        EmitLoaded(placement);
      },
      timing_.load);
}

bool DesktopAdvertService::IsReady(const std::string& placement) {
  std::lock_guard lock(state_);
  return ready_.count(placement) > 0;
}

void DesktopAdvertService::Show(const std::string& placement) {
  Presenter presenter;
  uint64_t id = 0;
  {
    std::lock_guard lock(state_);
    // Erasing both tests and consumes the loaded video. Break numbers start at 1, so 0 means not
    // ready: of two quick calls after the first load, one gets break 1 and the other gets 0 and
    // fails.
    if (ready_.erase(placement) > 0) {
      presenter = presenter_;
      id = next_break_++;
    }
  }
  const AdvertInfo info{
      {"placement", placement}, {"network", "desktop"}, {"break", std::to_string(id)}};
  if (id == 0) {
    Post([this, placement, info] {
      EmitPlayFailed(placement, {"not-ready", "no video is loaded for this placement"}, info);
    });
    return;
  }

  // What the worker knows of each break; touched only on the worker thread.
  struct State {
    bool rewarded = false;
    bool closed = false;
  };
  auto state = std::make_shared<State>();
  // Posted before the presenter is called, so the start is reported ahead of a reward, a close or
  // a failure.
  Post([this, placement, info] { EmitVideoStarted(placement, info); });

  // The break's callbacks may outlive the service. Once the mailbox is gone lock() gives null, and
  // during destruction a stopped mailbox refuses the job, so no job touches a dead service.
  std::weak_ptr<Mailbox> box = mailbox_;
  Break shown;
  shown.seconds = timing_.break_seconds;
  shown.watched = [this, box, state, placement, info] {
    if (auto mailbox = box.lock()) {
      mailbox->Post({}, [this, state, placement, info] {
        if (state->rewarded || state->closed) return;
        state->rewarded = true;
        EmitRewarded(placement, info);
        EmitVideoEnded(placement, info);
      });
    }
  };
  shown.closed = [this, box, state, placement, info] {
    if (auto mailbox = box.lock()) {
      mailbox->Post({}, [this, state, placement, info] {
        if (state->closed) return;
        state->closed = true;
        EmitClosed(placement, info);
        ScheduleLoad(placement);  // the next video loads only once this one is gone
      });
    }
  };
  // The presenter runs on the thread that called Show. An empty presenter counts as a refusal, and
  // since the video is already used up, the failure job loads another.
  if (!presenter || !presenter(std::move(shown))) {
    Trace("no break could be shown for " + placement);
    Post([this, placement, info] {
      EmitPlayFailed(placement, {"no-display", "the break could not be shown"}, info);
      ScheduleLoad(placement);
    });
  }
}

}  // namespace engine
