#pragma once
// One-shot and interval timers with 1 ms resolution, run in due order between frames.
//
// Interval timers keep their rhythm: the next due time is the previous due time plus
// the interval, never "now plus the interval", so lateness does not accumulate.
// A timer found more than the stall limit late (the app was suspended) fires once and
// then skips the ticks it owes, keeping its phase.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/base/tracked.h"
#include "platform/time/clock.h"

namespace eq {

class TimerQueue;

// A cancellable handle. Copyable; cancelling any copy cancels the timer.
// Default-constructed handles refer to nothing.
class TimerHandle {
 public:
  TimerHandle() = default;
  void cancel();
  // True while the timer can still fire (one-shots: until they fire).
  bool active() const;

 private:
  friend class TimerQueue;
  TimerHandle(std::weak_ptr<TimerQueue*> queue, uint64_t id) : queue_(std::move(queue)), id_(id) {}
  std::weak_ptr<TimerQueue*> queue_;
  uint64_t id_ = 0;
};

class TimerQueue {
 public:
  static constexpr TimeMs kDefaultStallLimitMs = 1000;

  TimerQueue();
  ~TimerQueue();
  TimerQueue(const TimerQueue&) = delete;
  TimerQueue& operator=(const TimerQueue&) = delete;

  // Fires once, delayMs (clamped to at least 1) after `now`. `group` tags the
  // timer with the movie context that made it (0 for none); a timer with an `owner`
  // is dropped, unfired, once the owner is gone.
  TimerHandle once(TimeMs now, TimeMs delayMs, std::function<void()> fn, uint64_t group = 0,
                   const Tracked* owner = nullptr);
  // Fires every intervalMs (at least 1), first at now + intervalMs.
  TimerHandle every(TimeMs now, TimeMs intervalMs, std::function<void()> fn, uint64_t group = 0,
                    const Tracked* owner = nullptr);

  void cancel(uint64_t id);
  void cancelGroup(uint64_t group);
  bool active(uint64_t id) const;

  // Runs every timer due at or before `now`, in due order (ties in creation order).
  // Timers added while running fire in this call only if already due.
  void runDue(TimeMs now);
  // The earliest due time, or a negative value when nothing is scheduled.
  TimeMs nextDue() const;
  size_t size() const { return timers_.size(); }
  void setStallLimit(TimeMs ms) { stallLimitMs_ = ms; }

 private:
  struct Timer {
    uint64_t id;
    TimeMs due;
    TimeMs interval;  // 0 for one-shots
    uint64_t group;
    std::function<void()> fn;
    bool owned;
    std::weak_ptr<const void> owner;
  };
  TimerHandle add(TimeMs due, TimeMs interval, std::function<void()> fn, uint64_t group, const Tracked* owner);

  std::map<uint64_t, Timer> timers_;                 // by id (creation order)
  std::multimap<std::pair<TimeMs, uint64_t>, uint64_t> byDue_;  // (due, id) -> id
  uint64_t nextId_ = 1;
  TimeMs stallLimitMs_ = kDefaultStallLimitMs;
  std::shared_ptr<TimerQueue*> self_;  // handles watch this to outlive the queue safely
};

}  // namespace eq
