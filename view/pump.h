// Drives a scheduler in real time: wakes at the next due tick with a
// precise single-shot timer, reads a monotonic clock, and runs what is due,
// dropping ticks it missed as a desktop timer does.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>

#include "toolkit/timer.h"

namespace view {

class Pump : public QObject {
 public:
  Pump(toolkit::Scheduler& scheduler, std::function<void()> afterTicks);

  // The scheduler's clock goes on from where it stands now.
  void start();
  // Sets the wake-up for the earliest due tick; call it after anything may
  // have switched a timer on.
  void reschedule();
  int64_t nowMs() const { return base_ + clock_.elapsed(); }
  // Brings the scheduler's clock up to now before input is handled.
  void catchUp() {
    if (running()) scheduler_.catchUp(nowMs());
  }
  bool running() const { return clock_.isValid(); }
  // How often the pump woke up; a test can see it does not spin.
  int64_t wakeUps() const { return wakeUps_; }

 private:
  void run();

  toolkit::Scheduler& scheduler_;
  std::function<void()> afterTicks_;
  QTimer timer_;
  QElapsedTimer clock_;
  int64_t base_ = 0;
  int64_t wakeUps_ = 0;
  bool inTicks_ = false;
};

}  // namespace view
