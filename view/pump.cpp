#include "view/pump.h"

#include <algorithm>
#include <climits>
#include <exception>

namespace view {

Pump::Pump(toolkit::Scheduler& scheduler, std::function<void()> afterTicks)
    : scheduler_(scheduler), afterTicks_(std::move(afterTicks)) {
  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, [this] { run(); });
}

void Pump::start() {
  base_ = scheduler_.now();
  clock_.start();
  reschedule();
}

void Pump::reschedule() {
  if (!running() || inTicks_) return;
  const int64_t next = scheduler_.nextDue();
  if (next < 0) {
    timer_.stop();
    return;
  }
  const int64_t wait = std::clamp<int64_t>(next - nowMs(), 0, INT_MAX);
  timer_.start(int(wait));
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
