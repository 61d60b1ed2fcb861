// The order of ticks is what every whole-match result rests on: due time
// first, ties to the older timer, whatever the handlers switch on, off or
// re-time inside their ticks, in virtual time and in the real-time batches.
#include "toolkit/timer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using toolkit::Scheduler;
using toolkit::Timer;

namespace {

using Log = std::vector<std::string>;

std::string at(const std::string& name, int64_t ms) { return name + "@" + std::to_string(ms); }

struct Timers {
  Scheduler s;
  std::vector<std::unique_ptr<Timer>> t;
  Log log;
  Timer& add(const std::string& name, int interval, bool enabled) {
    t.push_back(std::make_unique<Timer>(s, name, interval, enabled));
    Timer& x = *t.back();
    x.onTick = [this, &x] { log.push_back(at(x.name(), s.now())); };
    return x;
  }
};

// Timers that nobody touches tick at start + k * interval; the log must be
// those ticks sorted by time, ties in creation order, however the clock is
// advanced.
TEST(Scheduler, UntouchedTimersTickInDueOrderTiesToTheOlderHoweverTheClockIsAdvanced) {
  struct Spec {
    const char* name;
    int interval;
    int64_t enabledAt;  // -1: never
  } specs[] = {{"Timi", 15, 0},   {"TimTeam", 1000, 0}, {"TimB", 15, 7}, {"TimSc", 250, 3},
               {"TimAI", 500, 7}, {"TimBan", 15, 11},   {"Odd", 7, 2},   {"Off", 15, -1},
               {"Zero", 0, 0},    {"Late", 45, 1000}};
  constexpr int64_t kEnd = 3100;

  Log expected;
  for (int64_t ms = 1; ms <= kEnd; ++ms)
    for (const Spec& k : specs)
      if (k.enabledAt >= 0 && k.interval > 0 && ms > k.enabledAt && (ms - k.enabledAt) % k.interval == 0)
        expected.push_back(at(k.name, ms));

  const int64_t steps[] = {1, 2, 7, 15, 16, 333, 1000, kEnd};
  for (int64_t step : steps) {
    Timers x;
    for (const Spec& k : specs) x.add(k.name, k.interval, false);
    // Enable each at its moment, stepping the clock in `step`-sized chunks
    // between those moments.
    auto runTo = [&](int64_t to) {
      while (x.s.now() < to) x.s.advance(std::min(step, to - x.s.now()));
    };
    std::vector<int64_t> moments;
    for (const Spec& k : specs)
      if (k.enabledAt >= 0) moments.push_back(k.enabledAt);
    std::sort(moments.begin(), moments.end());
    for (int64_t m : moments) {
      runTo(m);
      for (size_t i = 0; i < std::size(specs); ++i)
        if (specs[i].enabledAt == m) x.t[i]->setEnabled(true);
    }
    runTo(kEnd);
    EXPECT_EQ(x.log, expected) << "advancing " << step << " ms at a time";
    EXPECT_EQ(x.s.now(), kEnd);
  }
}

TEST(Scheduler, TiesGoByCreationNotByTheOrderOfEnabling) {
  Timers x;
  Timer& older = x.add("older", 10, false);
  x.add("younger", 20, true);
  x.s.advance(10);
  older.setEnabled(true);  // due at 20, with the younger one
  x.s.advance(10);
  EXPECT_EQ(x.log, (Log{"older@20", "younger@20"}));
}

TEST(Scheduler, HandlersSwitchAndRetimeTimersInsideTheirTicks) {
  struct Case {
    const char* what;
    // What A's tick at 30 does to the timers A (15), B (15), C (40, off).
    std::function<void(Timer& a, Timer& b, Timer& c)> at30;
    bool bTicksAt30;
    Log expected;  // ticks from 31 to 100
  } cases[] = {
      {"A stops itself",
       [](Timer& a, Timer&, Timer&) { a.setEnabled(false); },
       true,
       {"B@45", "B@60", "B@75", "B@90"}},
      {"A stops B, due in the same instant: B does not tick at 30 either",
       [](Timer&, Timer& b, Timer&) { b.setEnabled(false); },
       false,
       {"A@45", "A@60", "A@75", "A@90"}},
      {"A stops and restarts itself: a fresh interval from now, the same beat",
       [](Timer& a, Timer&, Timer&) {
         a.setEnabled(false);
         a.setEnabled(true);
       },
       true,
       {"A@45", "B@45", "A@60", "B@60", "A@75", "B@75", "A@90", "B@90"}},
      {"A starts C: one interval from now, and a running timer is left alone",
       [](Timer& a, Timer& b, Timer& c) {
         c.setEnabled(true);
         a.setEnabled(true);
         b.setEnabled(true);
       },
       true,
       {"A@45", "B@45", "A@60", "B@60", "C@70", "A@75", "B@75", "A@90", "B@90"}},
      {"A re-times itself to 25: counts from now",
       [](Timer& a, Timer&, Timer&) { a.setInterval(25); },
       true,
       {"B@45", "A@55", "B@60", "B@75", "A@80", "B@90"}},
      {"A sets its own interval again unchanged: nothing moves",
       [](Timer& a, Timer&, Timer&) { a.setInterval(15); },
       true,
       {"A@45", "B@45", "A@60", "B@60", "A@75", "B@75", "A@90", "B@90"}},
      {"A re-times B, due in the same instant, to 20: B leaves this instant",
       [](Timer&, Timer& b, Timer&) { b.setInterval(20); },
       false,
       {"A@45", "B@50", "A@60", "B@70", "A@75", "A@90", "B@90"}},
      {"A sets B's interval to 0: B stops until given one again",
       [](Timer&, Timer& b, Timer&) { b.setInterval(0); },
       false,
       {"A@45", "A@60", "A@75", "A@90"}},
      {"A re-times the stopped C: it stays stopped",
       [](Timer&, Timer&, Timer& c) { c.setInterval(5); },
       true,
       {"A@45", "B@45", "A@60", "B@60", "A@75", "B@75", "A@90", "B@90"}},
  };
  for (const Case& k : cases) {
    Timers x;
    Timer& a = x.add("A", 15, true);
    Timer& b = x.add("B", 15, true);
    Timer& c = x.add("C", 40, false);
    a.onTick = [&] {
      x.log.push_back(at("A", x.s.now()));
      if (x.s.now() == 30) k.at30(a, b, c);
    };
    x.s.advance(30);
    EXPECT_EQ(x.log, k.bTicksAt30 ? (Log{"A@15", "B@15", "A@30", "B@30"}) : (Log{"A@15", "B@15", "A@30"}))
        << k.what;
    x.log.clear();
    x.s.advance(70);
    EXPECT_EQ(x.log, k.expected) << k.what;
  }
}

TEST(Scheduler, AnIntervalOfZeroNeverTicksAndAGivenIntervalCountsFromThen) {
  Timers x;
  Timer& z = x.add("Z", 0, true);
  x.s.advance(100);
  EXPECT_TRUE(z.enabled());
  EXPECT_EQ(x.s.nextDue(), -1);
  z.setInterval(15);
  EXPECT_EQ(x.s.nextDue(), 115);
  x.s.advance(30);
  EXPECT_EQ(x.log, (Log{"Z@115", "Z@130"}));
}

TEST(Scheduler, HaltInsideATickEndsEverythingThere) {
  Timers x;
  Timer& a = x.add("A", 15, true);
  Timer& b = x.add("B", 15, true);
  a.onTick = [&] {
    x.log.push_back(at("A", x.s.now()));
    if (x.s.now() == 30) x.s.halt();
  };
  x.s.advance(1000);
  EXPECT_EQ(x.log, (Log{"A@15", "B@15", "A@30"}));
  EXPECT_TRUE(x.s.halted());
  EXPECT_FALSE(a.enabled());
  EXPECT_FALSE(b.enabled());
  b.setEnabled(true);
  EXPECT_FALSE(b.enabled()) << "nothing starts again after the end";
  EXPECT_EQ(x.s.nextDue(), -1);
  x.s.runDueDroppingMissed(5000);
  EXPECT_EQ(x.log.size(), 3u);
}

TEST(Scheduler, ATimerDestroyedByAnotherHandlerNeverTicksAgain) {
  Timers x;
  x.add("A", 15, true);
  x.add("B", 15, true);
  x.add("C", 15, true);
  x.t[0]->onTick = [&] {
    x.log.push_back(at("A", x.s.now()));
    if (x.s.now() == 30) x.t[1].reset();
  };
  x.s.advance(45);
  EXPECT_EQ(x.log, (Log{"A@15", "B@15", "C@15", "A@30", "C@30", "A@45", "C@45"}));
}

TEST(Scheduler, ARealTimeBatchRunsEachDueTimerOnceInOrderAndKeepsItsBeat) {
  Timers x;
  Timer& a = x.add("A", 15, true);  // due 15
  x.add("B", 10, true);             // due 10
  x.add("C", 250, true);            // due 250
  Timer& d = x.add("D", 20, false);
  a.onTick = [&] {
    x.log.push_back(at("A", x.s.now()));
    d.setEnabled(true);  // due one interval after the batch's time: not in it
  };
  x.s.runDueDroppingMissed(9);
  EXPECT_TRUE(x.log.empty());
  // Late by many intervals: one tick each, the older first on equal due
  // times, the earlier due first otherwise.
  x.s.runDueDroppingMissed(100);
  EXPECT_EQ(x.log, (Log{"B@100", "A@100"}));
  EXPECT_EQ(x.s.now(), 100);
  x.log.clear();
  // Each kept its own phase: A at 105, B at 110; D counts from the batch
  // that started it, and equal due times go to the older timer.
  x.s.runDueDroppingMissed(105);
  x.s.runDueDroppingMissed(110);
  x.s.runDueDroppingMissed(120);
  EXPECT_EQ(x.log, (Log{"A@105", "B@110", "A@120", "B@120", "D@120"}));
  x.log.clear();
  // A clock behind the scheduler's (input caught it up already) runs
  // nothing and moves nothing back.
  x.s.catchUp(128);
  x.s.runDueDroppingMissed(125);
  EXPECT_EQ(x.s.now(), 128);
  EXPECT_EQ(x.log, (Log{}));
  x.s.runDueDroppingMissed(260);
  EXPECT_EQ(x.log, (Log{"B@260", "A@260", "D@260", "C@260"}));
}

TEST(Scheduler, InABatchAHandlerThatStopsOrRetimesALaterDueTimerKeepsItOutOfTheBatch) {
  Timers x;
  Timer& a = x.add("A", 15, true);
  Timer& b = x.add("B", 15, true);
  Timer& c = x.add("C", 15, true);
  a.onTick = [&] {
    x.log.push_back(at("A", x.s.now()));
    b.setEnabled(false);
    c.setInterval(40);
  };
  x.s.runDueDroppingMissed(20);
  EXPECT_EQ(x.log, (Log{"A@20"}));
  EXPECT_EQ(x.s.nextDue(), 30);
  x.s.runDueDroppingMissed(60);
  EXPECT_EQ(x.log, (Log{"A@20", "A@60", "C@60"}));
}

// A plain model of the rules, every timer looked at on every step: the
// earliest due first, ties to the older timer. The scheduler must agree
// with it tick for tick while handlers switch and re-time timers at random.
struct Model {
  struct T {
    int interval = 0;
    bool enabled = false;
    int64_t due = 0;
  };
  std::vector<T> t;
  int64_t now = 0;
  bool halted = false;
  std::function<void(int)> onTick;

  void setEnabled(int i, bool on) {
    if (t[i].enabled == on || (on && halted)) return;
    t[i].enabled = on;
    if (on) t[i].due = now + t[i].interval;
  }
  void setInterval(int i, int ms) {
    if (t[i].interval == ms) return;
    t[i].interval = ms;
    if (t[i].enabled) t[i].due = now + ms;
  }
  void halt() {
    halted = true;
    for (T& x : t) x.enabled = false;
  }
  int earliest(int64_t limit) const {
    int best = -1;
    for (int i = 0; i < int(t.size()); ++i)
      if (t[i].enabled && t[i].interval > 0 && t[i].due <= limit && (best < 0 || t[i].due < t[best].due))
        best = i;
    return best;
  }
  void advance(int64_t ms) {
    const int64_t target = now + ms;
    for (int i; !halted && (i = earliest(target)) >= 0;) {
      now = t[i].due;
      t[i].due += t[i].interval;
      onTick(i);
    }
    now = std::max(now, target);
  }
  void runDue(int64_t ms) {
    now = std::max(now, ms);
    std::vector<int> due;
    for (int i = 0; i < int(t.size()); ++i)
      if (t[i].enabled && t[i].interval > 0 && t[i].due <= now) due.push_back(i);
    std::stable_sort(due.begin(), due.end(), [&](int a, int b) { return t[a].due < t[b].due; });
    for (int i : due) {
      if (halted) return;
      if (!t[i].enabled || t[i].interval <= 0 || t[i].due > now) continue;
      t[i].due += t[i].interval;
      onTick(i);
      if (t[i].interval > 0)
        while (t[i].due <= now) t[i].due += t[i].interval;
    }
  }
};

// What the handler of timer i does on its n-th tick, the same for the
// scheduler and the model.
template <typename Do>
void script(uint64_t seed, int i, int n, int count, Do&& act) {
  uint64_t h = seed * 0x9E3779B97F4A7C15ull + uint64_t(i) * 0xBF58476D1CE4E5B9ull +
               uint64_t(n) * 0x94D049BB133111EBull;
  auto next = [&h] {
    h ^= h >> 31;
    h *= 0xD6E8FEB86659FD93ull;
    h ^= h >> 29;
    return h;
  };
  static constexpr int kIntervals[] = {0, 1, 7, 15, 15, 16, 30, 250};
  const int actions = int(next() % 3);
  for (int k = 0; k < actions; ++k) {
    const int j = next() % 4 == 0 ? i : int(next() % uint64_t(count));
    switch (next() % 9) {
      case 0:
      case 1:
        act.enable(j, false);
        break;
      case 2:
      case 3:
        act.enable(j, true);
        break;
      case 4:
        act.enable(j, false);
        act.enable(j, true);
        break;
      case 5:
      case 6:
      case 7:
        act.interval(j, kIntervals[next() % std::size(kIntervals)]);
        break;
      default:
        if (next() % 1000 == 0) act.halt();
    }
  }
}

TEST(Scheduler, AgreesTickForTickWithAPlainModelWhileHandlersSwitchAndRetimeAtRandom) {
  static constexpr int kIntervals[] = {15, 15, 1000, 15, 250, 15, 0, 500, 15, 7, 30};
  constexpr int n = int(std::size(kIntervals));
  size_t ticks = 0, halts = 0;
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    for (bool realTime : {false, true}) {
      Scheduler s;
      std::vector<std::unique_ptr<Timer>> timers;
      Log got, want;
      std::vector<int> ticksGot(n), ticksWant(n);
      Model m;
      struct OnScheduler {
        Scheduler& s;
        std::vector<std::unique_ptr<Timer>>& t;
        void enable(int j, bool on) { t[j]->setEnabled(on); }
        void interval(int j, int ms) { t[j]->setInterval(ms); }
        void halt() { s.halt(); }
      } onScheduler{s, timers};
      struct OnModel {
        Model& m;
        void enable(int j, bool on) { m.setEnabled(j, on); }
        void interval(int j, int ms) { m.setInterval(j, ms); }
        void halt() { m.halt(); }
      } onModel{m};
      for (int i = 0; i < n; ++i) {
        const bool on = i % 3 != 2;
        timers.push_back(std::make_unique<Timer>(s, "T" + std::to_string(i), kIntervals[i], on));
        timers.back()->onTick = [&, i] {
          got.push_back(at(timers[i]->name(), s.now()));
          script(seed, i, ticksGot[i]++, n, onScheduler);
        };
        m.t.push_back({kIntervals[i], on, kIntervals[i]});
      }
      m.onTick = [&](int i) {
        want.push_back(at("T" + std::to_string(i), m.now));
        script(seed, i, ticksWant[i]++, n, onModel);
      };
      // Uneven steps, as the pump's wake-ups and the tests' advances are.
      uint64_t h = seed;
      for (int step = 0; step < 400 && !m.halted; ++step) {
        h = h * 6364136223846793005ull + 1442695040888963407ull;
        const int64_t ms = int64_t(h >> 59);  // 0..31
        if (realTime) {
          s.runDueDroppingMissed(s.now() + ms);
          m.runDue(m.now + ms);
        } else {
          s.advance(ms);
          m.advance(ms);
        }
        // Stopped timers get started again now and then, as input would.
        if (step % 37 == 0)
          for (int i = 0; i < n; ++i) {
            timers[i]->setEnabled(true);
            m.setEnabled(i, true);
          }
      }
      ASSERT_EQ(got, want) << "seed " << seed << (realTime ? ", real-time batches" : ", virtual time");
      EXPECT_EQ(s.nextDue(), [&] {
        int i = m.halted ? -1 : m.earliest(INT64_MAX);
        return i < 0 ? int64_t(-1) : m.t[i].due;
      }());
      ticks += got.size();
      halts += m.halted;
    }
  }
  // The runs are long enough to mean something, and a few end in a halt.
  EXPECT_GT(ticks, 40000u);
  EXPECT_GT(halts, 0u);
  EXPECT_LT(halts, 40u);
}

}  // namespace
