#include "toolkit/timer.h"

#include <algorithm>

namespace toolkit {

Timer::Timer(Scheduler& s, std::string name, int interval, bool enabled)
    : sched_(s), name_(std::move(name)), interval_(interval) {
  order_ = sched_.created_++;
  sched_.timers_.push_back(this);
  setEnabled(enabled);
}

Timer::~Timer() {
  sched_.dequeue(*this);
  std::erase(sched_.timers_, this);
}

void Timer::setInterval(int ms) {
  if (ms == interval_) return;
  interval_ = ms;
  if (enabled_) due_ = sched_.now_ + interval_;
  sched_.requeue(*this);
}

void Timer::setEnabled(bool on) {
  if (on == enabled_) return;
  if (on && (retired_ || sched_.halted_)) return;
  enabled_ = on;
  if (on) due_ = sched_.now_ + interval_;
  sched_.requeue(*this);
}

void Scheduler::dequeue(Timer& t) {
  auto it = std::find(running_.begin(), running_.end(), &t);
  if (it != running_.end()) running_.erase(it);
}

bool Scheduler::dueBefore(const Timer* a, const Timer* b) {
  return a->due_ != b->due_ ? a->due_ < b->due_ : a->order_ < b->order_;
}

void Scheduler::requeue(Timer& t) {
  dequeue(t);
  if (!t.runs()) return;
  running_.insert(std::upper_bound(running_.begin(), running_.end(), &t, dueBefore), &t);
}

void Scheduler::fireFront(int64_t nextDue) {
  // Every tick comes through here, so the front timer slides back to its
  // new place in one pass instead of an erase and an insert.
  Timer* t = running_.front();
  t->due_ = nextDue;
  size_t i = 1;
  for (; i < running_.size() && dueBefore(running_[i], t); ++i) running_[i - 1] = running_[i];
  running_[i - 1] = t;
  if (t->onTick) t->onTick();
}

void Scheduler::advance(int64_t ms) {
  const int64_t target = now_ + std::max<int64_t>(ms, 0);
  while (!halted_ && !running_.empty() && running_.front()->due_ <= target) {
    Timer& t = *running_.front();
    now_ = t.due_;
    fireFront(t.due_ + t.interval_);
  }
  now_ = std::max(now_, target);
}

void Scheduler::runDueDroppingMissed(int64_t ms) {
  if (ms > now_) now_ = ms;
  // Each timer that is due ticks once, in time order; a timer that fell
  // more than an interval behind skips what it missed instead of catching
  // up, and keeps its beat. Every timer that has ticked, and every one a
  // handler starts or re-times, is due after now, so none ticks twice.
  while (!halted_ && !running_.empty() && running_.front()->due_ <= now_) {
    const Timer& t = *running_.front();
    const int64_t missed = (now_ - t.due_) / t.interval_;
    fireFront(t.due_ + (missed + 1) * t.interval_);
  }
}

int64_t Scheduler::nextDue() const {
  if (halted_ || running_.empty()) return -1;
  return running_.front()->due_;
}

void Scheduler::halt() {
  halted_ = true;
  for (Timer* t : timers_) t->enabled_ = false;
  running_.clear();
}

}  // namespace toolkit
