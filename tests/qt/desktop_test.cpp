// The real-time pump on a clock the test moves, the Qt message box and the
// desktop's handling of shown and unloaded forms.
#include "view/desktop.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "toolkit/form.h"
#include "toolkit/platform.h"
#include "view/pump.h"
#include "view/services.h"

namespace {

using Log = std::vector<std::string>;

// Time moves only when the test says so, and the pump's wake-ups come when
// it asked for them, or late by `lateBy` as on a loaded machine.
class VirtualClock : public view::PumpClock {
 public:
  int64_t now() const override { return now_; }
  void wakeAt(int64_t at) override {
    wake_ = at;
    asked.push_back({now_, at});
  }
  void cancel() override { wake_.reset(); }

  void runUntil(int64_t to, int64_t lateBy = 0) {
    for (int n = 0; wake_ && *wake_ + lateBy <= to; ++n) {
      ASSERT_LT(n, 1000000) << "the pump never lets time pass";
      now_ = std::max(now_, *wake_ + lateBy);
      wake_.reset();
      onWake();
    }
    now_ = std::max(now_, to);
  }
  // The thread is busy for ms: time passes without a wake-up.
  void hold(int64_t ms) { now_ += ms; }
  bool waiting() const { return wake_.has_value(); }

  struct Ask {
    int64_t when, at;
  };
  std::vector<Ask> asked;

 private:
  int64_t now_ = 0;
  std::optional<int64_t> wake_;
};

// Virtual time, real event loop: each wake-up comes through the event loop
// of the thread, whichever loop runs it, and time jumps to the moment it
// was asked for. Once the pump asks for nothing before `limit`, atLimit
// runs.
class EventLoopClock : public view::PumpClock {
 public:
  EventLoopClock(int64_t limit, std::function<void()> atLimit)
      : limit_(limit), atLimit_(std::move(atLimit)) {}
  int64_t now() const override { return now_; }
  void wakeAt(int64_t at) override {
    wake_ = at;
    if (posted_) return;
    posted_ = true;
    QTimer::singleShot(0, &context_, [this] { deliver(); });
  }
  void cancel() override { wake_.reset(); }
  void hold(int64_t ms) { now_ += ms; }

 private:
  void deliver() {
    posted_ = false;
    if (wake_ && *wake_ <= limit_) {
      now_ = std::max(now_, *wake_);
      wake_.reset();
      onWake();
    }
    if (!posted_ && !(wake_ && *wake_ <= limit_) && atLimit_) std::exchange(atLimit_, nullptr)();
  }

  QObject context_;
  int64_t now_ = 0;
  std::optional<int64_t> wake_;
  bool posted_ = false;
  int64_t limit_;
  std::function<void()> atLimit_;
};

struct Ticking {
  toolkit::Scheduler s;
  std::vector<std::unique_ptr<toolkit::Timer>> timers;
  Log log;
  toolkit::Timer& add(const std::string& name, int interval, bool enabled = true) {
    timers.push_back(std::make_unique<toolkit::Timer>(s, name, interval, enabled));
    toolkit::Timer& t = *timers.back();
    t.onTick = [this, &t] { log.push_back(t.name() + "@" + std::to_string(s.now())); };
    return t;
  }
  Log ticksOf(const std::string& name) const {
    Log out;
    for (const std::string& e : log)
      if (e.starts_with(name + "@")) out.push_back(e);
    return out;
  }
};

// The game's timers: three at 15 ms, each at its own phase, and two slow
// ones. Every tick that falls due within a beat runs at the end of that
// beat, all in one wake-up, by due time and then creation.
TEST(Pump, TicksDueWithinOneBeatRunInOneWakeUpInTheirOrder) {
  Ticking x;
  struct Spec {
    const char* name;
    int interval;
    int64_t enabledAt;
  } specs[] = {{"C", 15, 11}, {"A", 15, 0}, {"Team", 1000, 0}, {"B", 15, 4}, {"AI", 500, 11}};
  for (const Spec& k : specs) x.add(k.name, k.interval, false);
  for (int64_t t : {0, 4, 11}) {
    x.s.advance(t - x.s.now());
    for (size_t i = 0; i < std::size(specs); ++i)
      if (specs[i].enabledAt == t) x.timers[i]->setEnabled(true);
  }
  auto clock = std::make_unique<VirtualClock>();
  VirtualClock& c = *clock;
  view::Pump pump(x.s, nullptr, std::move(clock));
  pump.start();  // at 11 on the scheduler's clock

  c.runUntil(15 - 11);
  EXPECT_EQ(x.log, (Log{"A@15"}));
  x.log.clear();
  c.runUntil(45 - 11);
  EXPECT_EQ(x.log, (Log{"B@30", "C@30", "A@30", "B@45", "C@45", "A@45"}))
      << "due at 19, 26, 30, then 34, 41, 45";
  x.log.clear();
  c.runUntil(3011 - 11);

  // What ran, worked out from the rule: each tick at the end of its beat.
  Log expected;
  for (int64_t beat = 60; beat <= 3000; beat += 15) {
    struct Due {
      int64_t due;
      size_t order;
    };
    std::vector<Due> due;
    for (size_t i = 0; i < std::size(specs); ++i)
      for (int64_t d = specs[i].enabledAt + specs[i].interval; d <= beat; d += specs[i].interval)
        if (d > beat - 15) due.push_back({d, i});
    std::sort(due.begin(), due.end(),
              [](const Due& a, const Due& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
    for (const Due& d : due)
      expected.push_back(std::string(specs[d.order].name) + "@" + std::to_string(beat));
  }
  EXPECT_EQ(x.log, expected);
  // Around the slow ones: the computer's tick due at 511 and the second's
  // at 1000 share the wake-up of the 15-ms timers.
  const Log at1005{"B@1005", "Team@1005", "C@1005", "A@1005"};
  EXPECT_NE(std::search(x.log.begin(), x.log.end(), at1005.begin(), at1005.end()), x.log.end());
  EXPECT_EQ(pump.wakeUps(), 3000 / 15) << "one wake-up a beat, however many timers";
  for (const VirtualClock::Ask& a : c.asked) EXPECT_EQ((a.at + 11) % 15, 0) << "every wake-up on a beat";
}

TEST(Pump, DropsTheTicksItMissedAndKeepsTheBeat) {
  struct Case {
    const char* what;
    bool holdInTick;  // else the wake-up itself comes late
  } cases[] = {{"a handler holds the thread for 100 ms", true}, {"a wake-up comes 100 ms late", false}};
  for (const Case& k : cases) {
    Ticking x;
    toolkit::Timer& a = x.add("A", 15);
    x.add("B", 40);
    auto clock = std::make_unique<VirtualClock>();
    VirtualClock& c = *clock;
    view::Pump pump(x.s, nullptr, std::move(clock));
    a.onTick = [&] {
      x.log.push_back("A@" + std::to_string(x.s.now()));
      if (k.holdInTick && x.s.now() == 15) c.hold(100);
    };
    pump.start();
    if (k.holdInTick) {
      c.runUntil(150);
    } else {
      c.runUntil(14);
      c.runUntil(115, 100);  // the wake-up for 15 comes at 115
      c.runUntil(150);
    }
    // Caught up, A would tick at 30, 45, ... 105 too; it ticks once for
    // them and then goes on at its own beat, 120, 135, 150. B, due at 40
    // and 80, ticks once and is next due at 120.
    const Log expected = k.holdInTick ? Log{"A@15", "A@115", "B@115", "A@120", "B@120", "A@135", "A@150"}
                                      : Log{"A@115", "B@115", "A@120", "B@120", "A@135", "A@150"};
    EXPECT_EQ(x.log, expected) << k.what;
  }
}

TEST(Pump, SleepsUntilTheNextBeatAndNotAtAllWhenNoTimerRuns) {
  Ticking x;
  toolkit::Timer& a = x.add("A", 15);
  auto clock = std::make_unique<VirtualClock>();
  VirtualClock& c = *clock;
  view::Pump pump(x.s, nullptr, std::move(clock));
  int ticks = 0;
  a.onTick = [&] {
    if (++ticks == 66) a.setEnabled(false);
  };
  pump.start();
  c.runUntil(10000);
  EXPECT_EQ(ticks, 66);
  EXPECT_EQ(pump.wakeUps(), 66);
  for (const VirtualClock::Ask& k : c.asked) EXPECT_GT(k.at, k.when) << "it sleeps between ticks";
  EXPECT_FALSE(c.waiting()) << "nothing runs, so nothing wakes it";

  // Input switches the timer on at 10003: it counts from the input, and the
  // pump wakes at the end of the beat in which it falls due.
  c.runUntil(10003);
  pump.catchUp();
  a.setEnabled(true);
  pump.reschedule();
  a.onTick = [&] { x.log.push_back("A@" + std::to_string(x.s.now())); };
  c.runUntil(10050);
  EXPECT_EQ(x.log, (Log{"A@10020", "A@10035", "A@10050"})) << "due at 10018, 10033, 10048";
}

TEST(Pump, AFailingHandlerStopsNoOtherTick) {
  Ticking x;
  toolkit::Timer& a = x.add("A", 15);
  x.add("B", 15);
  auto clock = std::make_unique<VirtualClock>();
  VirtualClock& c = *clock;
  view::Pump pump(x.s, nullptr, std::move(clock));
  a.onTick = [&] {
    x.log.push_back("A@" + std::to_string(x.s.now()));
    if (x.s.now() == 30) throw std::runtime_error("a broken tick");
  };
  pump.start();
  c.runUntil(60);
  EXPECT_EQ(x.log, (Log{"A@15", "B@15", "A@30", "B@30", "A@45", "B@45", "A@60", "B@60"}));
}

// A modal box spins an event loop of its own; the pump's wake-ups come
// through it, so the timers go on while the box is open.
TEST(Pump, KeepsTickingWhileAModalBoxIsOpen) {
  Ticking x;
  toolkit::Timer& a = x.add("A", 15);
  QMessageBox box;
  auto clock = std::make_unique<EventLoopClock>(300, [&] { box.accept(); });
  view::Pump pump(x.s, nullptr, std::move(clock));
  int ticks = 0, inBox = 0;
  a.onTick = [&] {
    ++ticks;
    if (box.isVisible()) ++inBox;
  };
  QTimer::singleShot(0, &box, [&] { pump.start(); });
  box.exec();
  EXPECT_EQ(ticks, 20) << "every tick due in 300 ms";
  EXPECT_EQ(inBox, 20);
  EXPECT_EQ(pump.wakeUps(), 20);
}

// A box opened by a tick handler holds every other tick until it closes:
// each handler runs to its end before the next tick.
TEST(Pump, ABoxOpenedInATickHoldsTheOtherTicksUntilItCloses) {
  Ticking x;
  toolkit::Timer& a = x.add("A", 15);
  x.add("B", 15);
  QEventLoop loop;
  auto clock = std::make_unique<EventLoopClock>(150, [&] { loop.quit(); });
  EventLoopClock& c = *clock;
  view::Pump pump(x.s, nullptr, std::move(clock));
  a.onTick = [&] {
    x.log.push_back("A@" + std::to_string(x.s.now()));
    if (x.s.now() != 30) return;
    QMessageBox box;
    QTimer::singleShot(0, &box, [&] {
      // 100 ms in the box, with input that would set the pump going again.
      c.hold(100);
      pump.reschedule();
      QTimer::singleShot(0, &box, [&] {
        x.log.push_back("box closes");
        box.accept();
      });
    });
    box.exec();
  };
  pump.start();
  loop.exec();
  // B, due with A at 30, waits for the box; then both drop what they
  // missed and keep their beat.
  EXPECT_EQ(x.log, (Log{"A@15", "B@15", "A@30", "box closes", "B@30", "A@130", "B@130", "A@135", "B@135",
                        "A@150", "B@150"}));
}

// The one test on the real clock: it ticks at all and it does not spin.
// Its only bound is a guard against a hang, far beyond any load.
TEST(Pump, TicksOnTheSteadyClockWithoutSpinning) {
  toolkit::Scheduler s;
  toolkit::Timer t(s, "t", 15, true);
  view::Pump pump(s, nullptr);
  QMessageBox box;
  int ticks = 0;
  t.onTick = [&] {
    if (++ticks == 5) box.accept();
  };
  QTimer::singleShot(0, &box, [&] { pump.start(); });
  QTimer::singleShot(60000, &box, [&] { box.reject(); });
  box.exec();
  EXPECT_EQ(ticks, 5);
  // A pump that did not sleep until the next tick would wake many times for
  // each one.
  EXPECT_LE(pump.wakeUps(), 2 * ticks);
}

TEST(QtMessageBox, CarriageReturnsBreakLinesAndTheStyleChoosesTheIcon) {
  struct Case {
    int style;
    QMessageBox::Icon icon;
  } cases[] = {{0, QMessageBox::NoIcon}, {16, QMessageBox::Critical}};
  for (const Case& k : cases) {
    auto box = view::QtMessageBox::build("one \r\rthree<b>", "Free Brellow", k.style);
    EXPECT_EQ(box->text(), "one \n\nthree<b>");
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    EXPECT_EQ(box->windowTitle(), "Free Brellow");
    EXPECT_EQ(box->icon(), k.icon) << k.style;
    EXPECT_EQ(box->buttons().size(), 1);
    EXPECT_EQ(box->standardButton(box->buttons().front()), QMessageBox::Ok);
  }
}

TEST(Desktop, ShowsUnloadsAndRunsTheFormsTimers) {
  toolkit::TestPlatform platform;
  toolkit::Form form(platform, "Promo");
  form.width = 11025;
  form.height = 8250;
  form.centred = true;
  int activations = 0, ticks = 0;
  form.onActivate = [&] { ++activations; };
  toolkit::Control& box = form.add(toolkit::Kind::PictureBox, "box");
  box.move(0, 0, 300, 300);
  toolkit::Timer& t = form.addTimer("t", 20, true);
  t.onTick = [&] {
    ++ticks;
    box.setLeft(box.left() + 15);
  };

  auto clock = std::make_unique<VirtualClock>();
  VirtualClock& c = *clock;
  view::Desktop desktop(platform, std::move(clock));
  form.show();
  view::FormWindow* w = desktop.windowOf(form);
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
  EXPECT_EQ(activations, 1);
  const QRect screen = w->screen()->geometry();
  EXPECT_EQ(w->geometry(), QRect(screen.x() + (screen.width() - 735) / 2,
                                 screen.y() + (screen.height() - 550) / 2, 735, 550));

  // The pump syncs after its ticks: the box moves one pixel a tick.
  desktop.pump().start();
  c.runUntil(110);
  EXPECT_EQ(ticks, 5);
  EXPECT_EQ(w->widgetOf(box)->x(), 5);

  form.unload();
  EXPECT_EQ(desktop.windowOf(form), nullptr);
  c.runUntil(10000);
  EXPECT_EQ(ticks, 5);
  EXPECT_FALSE(c.waiting());
}

}  // namespace
