#include "toolkit/timer.h"

#include <algorithm>

namespace toolkit {

Timer::Timer(Scheduler& s, std::string name, int interval, bool enabled)
    : sched_(s), name_(std::move(name)), interval_(interval) {
  order_ = sched_.created_++;
  sched_.timers_.push_back(this);
  setEnabled(enabled);
}

Timer::~Timer() { std::erase(sched_.timers_, this); }

void Timer::setInterval(int ms) {
  if (ms == interval_) return;
  interval_ = ms;
  if (enabled_) due_ = sched_.now_ + interval_;
}

void Timer::setEnabled(bool on) {
  if (on == enabled_) return;
  if (on && (retired_ || sched_.halted_)) return;
  enabled_ = on;
  if (on) due_ = sched_.now_ + interval_;
}

Timer* Scheduler::earliestDue(int64_t limit) const {
  Timer* best = nullptr;
  for (Timer* t : timers_) {
    if (!t->enabled_ || t->interval_ <= 0 || t->due_ > limit) continue;
    // The list is in creation order, so a strict comparison keeps the
    // older timer first on a tie.
    if (!best || t->due_ < best->due_) best = t;
  }
  return best;
}

void Scheduler::fire(Timer& t) {
  t.due_ += t.interval_;
  if (t.onTick) t.onTick();
}

void Scheduler::advance(int64_t ms) {
  const int64_t target = now_ + std::max<int64_t>(ms, 0);
  while (!halted_) {
    Timer* t = earliestDue(target);
    if (!t) break;
    now_ = t->due_;
    fire(*t);
  }
  now_ = std::max(now_, target);
}

void Scheduler::runDueDroppingMissed(int64_t ms) {
  if (ms > now_) now_ = ms;
  // Each timer that is due ticks once, in time order; a timer that fell
  // more than an interval behind skips what it missed instead of catching up.
  std::vector<Timer*> due;
  for (Timer* t : timers_)
    if (t->enabled_ && t->interval_ > 0 && t->due_ <= now_) due.push_back(t);
  std::stable_sort(due.begin(), due.end(), [](Timer* a, Timer* b) { return a->due_ < b->due_; });
  for (Timer* t : due) {
    if (halted_) return;
    // An earlier handler of this batch may have stopped, restarted or
    // removed it.
    if (std::find(timers_.begin(), timers_.end(), t) == timers_.end()) continue;
    if (!t->enabled_ || t->interval_ <= 0 || t->due_ > now_) continue;
    fire(*t);
    if (t->interval_ > 0)
      while (t->due_ <= now_) t->due_ += t->interval_;
  }
}

int64_t Scheduler::nextDue() const {
  int64_t best = -1;
  if (halted_) return best;
  for (Timer* t : timers_)
    if (t->enabled_ && t->interval_ > 0 && (best < 0 || t->due_ < best)) best = t->due_;
  return best;
}

void Scheduler::halt() {
  halted_ = true;
  for (Timer* t : timers_) t->enabled_ = false;
}

}  // namespace toolkit
