// Timers tick on one scheduler in virtual milliseconds. Tests advance the
// clock exactly; the app's real-time pump advances it from a monotonic
// clock and drops ticks it missed, as a desktop timer does. Only running
// timers are kept in the queue, so a tick costs nothing for the many that
// are stopped.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace toolkit {

class Scheduler;

class Timer {
 public:
  Timer(Scheduler& s, std::string name, int interval, bool enabled);
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;
  ~Timer();

  const std::string& name() const { return name_; }
  int interval() const { return interval_; }
  bool enabled() const { return enabled_; }
  // A new interval restarts the count from now; the same one changes nothing.
  void setInterval(int ms);
  // Enabling a running timer changes nothing; enabling a stopped one
  // makes it tick one interval from now.
  void setEnabled(bool on);

  std::function<void()> onTick;

 private:
  friend class Scheduler;
  friend class Form;
  Scheduler& sched_;
  std::string name_;
  int interval_;
  bool enabled_ = false;
  bool runs() const { return enabled_ && interval_ > 0; }
  int64_t due_ = 0;       // virtual ms of the next tick
  uint64_t order_ = 0;    // creation order settles ties
  bool retired_ = false;  // its form was unloaded: it never ticks again
};

class Scheduler {
 public:
  int64_t now() const { return now_; }
  // Runs every tick due up to now + ms, in time order (ties: creation
  // order), then leaves the clock at now + ms.
  void advance(int64_t ms);
  // Real time: runs the ticks due at `ms`, each timer at most once; a timer
  // that fell behind by more than its interval skips the missed ticks.
  void runDueDroppingMissed(int64_t ms);
  // Real time: moves the clock on to `ms` without running anything, so a
  // timer that input switches on counts its interval from the moment of
  // the input, not from the last tick.
  void catchUp(int64_t ms) {
    if (ms > now_) now_ = ms;
  }
  // Virtual ms of the earliest due tick, or -1 when no timer runs.
  int64_t nextDue() const;
  // Stops every timer for good (the program has ended).
  void halt();
  bool halted() const { return halted_; }

 private:
  friend class Timer;
  // Puts t where it belongs by due time, then creation order, if it runs;
  // takes it out otherwise.
  void requeue(Timer& t);
  void dequeue(Timer& t);
  // The next tick is the front one's; it moves to its next due time first,
  // so its handler finds it as any other running timer.
  void fireFront(int64_t nextDue);
  static bool dueBefore(const Timer* a, const Timer* b);
  std::vector<Timer*> timers_;   // every timer, in creation order
  std::vector<Timer*> running_;  // enabled with an interval, by due then creation
  int64_t now_ = 0;
  uint64_t created_ = 0;
  bool halted_ = false;
};

}  // namespace toolkit
