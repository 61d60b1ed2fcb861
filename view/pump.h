// Drives a scheduler in real time: sleeps until the beat on which the next
// tick falls due, reads a monotonic clock, and runs what is due, dropping
// ticks it missed as a desktop timer does.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>

#include "toolkit/timer.h"

namespace view {

// What the pump needs of the world: a monotonic clock in milliseconds and
// one wake-up at a time on it. The app's is the steady clock with a
// precise single-shot timer; a test hands the pump one it moves by hand.
class PumpClock {
 public:
  virtual ~PumpClock() = default;
  virtual int64_t now() const = 0;
  // Calls onWake once, no sooner than `at`; a new call replaces the last.
  virtual void wakeAt(int64_t at) = 0;
  virtual void cancel() = 0;
  std::function<void()> onWake;
};

class SteadyClock : public PumpClock {
 public:
  SteadyClock();
  int64_t now() const override { return clock_.elapsed(); }
  void wakeAt(int64_t at) override;
  void cancel() override { timer_.stop(); }

 private:
  QElapsedTimer clock_;
  QTimer timer_;
};

class Pump : public QObject {
 public:
  // Timers share wake-ups on a beat of this many milliseconds, as the
  // desktop's own timers do on its system tick: whatever falls due within
  // one beat runs at its end, in the usual order, in one wake-up.
  static constexpr int64_t kBeatMs = 15;

  // Without a clock the pump runs on the steady clock.
  Pump(toolkit::Scheduler& scheduler, std::function<void()> afterTicks,
       std::unique_ptr<PumpClock> clock = nullptr);

  // The scheduler's clock goes on from where it stands now.
  void start();
  // Sets the wake-up for the beat of the earliest due tick; call it after
  // anything may have switched a timer on.
  void reschedule();
  // The scheduler's time that the clock reads now.
  int64_t nowMs() const { return base_ + clock_->now() - origin_; }
  // Brings the scheduler's clock up to now before input is handled.
  void catchUp() {
    if (running_) scheduler_.catchUp(nowMs());
  }
  bool running() const { return running_; }
  // How often the pump woke up; a test can see it does not spin.
  int64_t wakeUps() const { return wakeUps_; }

 private:
  void run();

  toolkit::Scheduler& scheduler_;
  std::function<void()> afterTicks_;
  std::unique_ptr<PumpClock> clock_;
  int64_t base_ = 0;    // the scheduler's time when the pump started
  int64_t origin_ = 0;  // the clock's reading then
  int64_t wakeUps_ = 0;
  bool running_ = false;
  bool inTicks_ = false;
};

}  // namespace view
