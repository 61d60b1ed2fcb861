#include "view/pump.h"

#include <algorithm>
#include <climits>
#include <exception>

namespace view {

SteadyClock::SteadyClock() {
  clock_.start();
  timer_.setSingleShot(true);
  // A coarse timer may fire early; this one never does, so a wake-up finds
  // the tick it was set for already due.
  timer_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer_, &QTimer::timeout, [this] {
    if (onWake) onWake();
  });
}

void SteadyClock::wakeAt(int64_t at) { timer_.start(int(std::clamp<int64_t>(at - now(), 0, INT_MAX))); }

Pump::Pump(toolkit::Scheduler& scheduler, std::function<void()> afterTicks, std::unique_ptr<PumpClock> clock)
    : scheduler_(scheduler),
      afterTicks_(std::move(afterTicks)),
      clock_(clock ? std::move(clock) : std::make_unique<SteadyClock>()) {
  clock_->onWake = [this] { run(); };
}

void Pump::start() {
  base_ = scheduler_.now();
  origin_ = clock_->now();
  running_ = true;
  reschedule();
}

void Pump::reschedule() {
  if (!running_ || inTicks_) return;
  const int64_t next = scheduler_.nextDue();
  if (next < 0) {
    clock_->cancel();
    return;
  }
  // The end of the beat the tick falls in, or at once when that has
  // passed already.
  const int64_t beat = (std::max<int64_t>(next, 0) + kBeatMs - 1) / kBeatMs * kBeatMs;
  clock_->wakeAt(std::max(beat, nowMs()) - base_ + origin_);
}

void Pump::run() {
  // A handler of this batch that opens a modal box spins an event loop of
  // its own; the batch it interrupted must end before another begins, so
  // the timers wait for that box.
  if (inTicks_) return;
  ++wakeUps_;
  inTicks_ = true;
  try {
    scheduler_.runDueDroppingMissed(nowMs());
  } catch (const std::exception& e) {
    // One failed tick must not stop every timer of the program.
    qWarning("brellow: a timer's handler failed: %s", e.what());
  }
  inTicks_ = false;
  if (afterTicks_) afterTicks_();
  reschedule();
}

}  // namespace view
