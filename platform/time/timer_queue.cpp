/*
 * Keeps timers in two maps, one by id that owns them and one ordered by due time and id that picks
 * the next to fire. Adding, cancelling and rescheduling must keep both in step. The caller passes
 * in the current time, and callbacks run inside runDue, where they may add or cancel timers.
 */
#include "platform/time/timer_queue.h"

#include <algorithm>
#include <cmath>

namespace eq {

void TimerHandle::cancel() {
  // The queue holds the only lasting shared_ptr to its own address, so once it is destroyed the
  // lock fails and this does nothing.
  if (auto q = queue_.lock()) (*q)->cancel(id_);
}

bool TimerHandle::active() const {
  auto q = queue_.lock();
  return q && (*q)->active(id_);
}

TimerQueue::TimerQueue() : self_(std::make_shared<TimerQueue*>(this)) {}
TimerQueue::~TimerQueue() = default;

TimerHandle TimerQueue::once(TimeMs now, TimeMs delayMs, std::function<void()> fn, uint64_t group,
                             const Tracked* owner) {
  return add(now + std::max<TimeMs>(1, delayMs), 0, std::move(fn), group, owner);
}

TimerHandle TimerQueue::every(TimeMs now, TimeMs intervalMs, std::function<void()> fn, uint64_t group,
                              const Tracked* owner) {
  TimeMs interval = std::max<TimeMs>(1, intervalMs);
  return add(now + interval, interval, std::move(fn), group, owner);
}

TimerHandle TimerQueue::add(TimeMs due, TimeMs interval, std::function<void()> fn, uint64_t group,
                            const Tracked* owner) {
  uint64_t id = nextId_++;
  Timer timer{id, due, interval, group, std::move(fn), owner != nullptr, {}};
  if (owner) timer.owner = owner->aliveToken();
  timers_.emplace(id, std::move(timer));
  byDue_.emplace(std::make_pair(due, id), id);
  return TimerHandle(self_, id);
}

void TimerQueue::cancel(uint64_t id) {
  auto it = timers_.find(id);
  if (it == timers_.end()) return;
  // Finds the entry by the due time stored in the timer, so that field must change together with
  // the byDue_ key.
  byDue_.erase(std::make_pair(it->second.due, id));
  timers_.erase(it);
}

void TimerQueue::cancelGroup(uint64_t group) {
  if (group == 0) return;
  // Ids are gathered first because cancel() erases from timers_, which would invalidate the
  // iterator of a loop still walking it.
  std::vector<uint64_t> doomed;
  for (const auto& [id, t] : timers_) {
    if (t.group == group) doomed.push_back(id);
  }
  for (uint64_t id : doomed) cancel(id);
}

bool TimerQueue::active(uint64_t id) const {
  auto it = timers_.find(id);
  return it != timers_.end() && !(it->second.owned && it->second.owner.expired());  // a dead owner's never fires
}

TimeMs TimerQueue::nextDue() const { return byDue_.empty() ? -1 : byDue_.begin()->first.first; }

void TimerQueue::runDue(TimeMs now) {
  // A bound on firings per call, so an interval timer cannot spin forever.
  for (int guard = 0; guard < 100000 && !byDue_.empty(); ++guard) {
    auto first = byDue_.begin();
    if (first->first.first > now) break;
    uint64_t id = first->second;
    byDue_.erase(first);
    auto it = timers_.find(id);
    if (it == timers_.end()) continue;
    Timer& t = it->second;
    // The owned flag is needed because an empty weak_ptr also reads as expired; without it, timers
    // with no owner would be dropped.
    if (t.owned && t.owner.expired()) {
      timers_.erase(it);
      continue;
    }
    std::function<void()> fn;
    if (t.interval > 0) {
      fn = t.fn;  // the callback may cancel its own timer
      TimeMs next = t.due + t.interval;
      if (now - t.due > stallLimitMs_) {
        // Skip owed ticks but keep the phase.
        next = t.due + std::floor((now - t.due) / t.interval + 1) * t.interval;
      }
      t.due = next;
      byDue_.emplace(std::make_pair(next, id), id);
    } else {
      fn = std::move(t.fn);
      timers_.erase(it);
    }
    // Both maps are settled by now and fn is a local, so the callback may cancel this timer; t and
    // it must not be used after the call.
    if (fn) fn();
  }
}

}  // namespace eq
