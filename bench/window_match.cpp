// The real main window playing a match in real time, to see what a match
// costs on the desktop: side 1 plays by itself through the model, the
// computer plays side 2 at its shortest pause, every tick goes through the
// real pump, and the figures come from the operating system.
//
//   brellow_window_match [--seconds N | --match] [--skip N] [--think MS] [--seed N]
//
// --seconds N  stops after N seconds from "Start" (default 30)
// --match      plays to full time instead
// --skip N     plays the first N seconds from "Start" without counting them
//              (the walk to the line-up), then counts --seconds more
// --think MS   side 1 waits this long before each roll and each kick (250)
// --seed N     seeds side 1's choice of flag (1)
//
// It shows the window on $DISPLAY (Xvfb :99 -screen 0 1280x1024x24 will
// do), or offscreen when there is none. It prints, per second of match:
// the main thread's wake-ups in the event loop (it slept and was woken);
// all its waits (every voluntary sleep, waits inside painting included:
// X round trips, Qt's painting threads); the pump's wake-ups; the window's
// paint passes and the widgets painted; and the CPU of the whole process,
// user and system, as a share of one core over the wall time.
#include <dlfcn.h>
#include <poll.h>
#include <sys/resource.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "game/mavo.h"
#include "toolkit/platform.h"
#include "toolkit/random.h"
#include "toolkit/services.h"
#include "view/desktop.h"
#include "view/formwindow.h"
#include "view/style.h"

namespace {

struct Options {
  double seconds = 30;
  double skip = 0;
  bool wholeMatch = false;
  int64_t thinkMs = 250;
  unsigned seed = 1;
};

bool parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool hasValue = i + 1 < argc;
    if (a == "--match") {
      o.wholeMatch = true;
    } else if (a == "--seconds" && hasValue) {
      o.seconds = std::atof(argv[++i]);
    } else if (a == "--skip" && hasValue) {
      o.skip = std::atof(argv[++i]);
    } else if (a == "--think" && hasValue) {
      o.thinkMs = std::atoll(argv[++i]);
    } else if (a == "--seed" && hasValue) {
      o.seed = unsigned(std::atoll(argv[++i]));
    } else {
      return false;
    }
  }
  return o.seconds > 0 && o.skip >= 0 && o.thinkMs >= 0;
}

// What the operating system has counted so far.
struct Sample {
  double wallS = 0;
  double cpuS = 0;           // user + system, whole process
  long mainThreadWakes = 0;  // voluntary context switches of this thread
  long mainThreadPreempted = 0;
};

double seconds(const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) * 1e-6; }

Sample sample(const QElapsedTimer& wall) {
  Sample s;
  s.wallS = double(wall.nsecsElapsed()) * 1e-9;
  rusage self{};
  getrusage(RUSAGE_SELF, &self);
  s.cpuS = seconds(self.ru_utime) + seconds(self.ru_stime);
  rusage thread{};
  getrusage(RUSAGE_THREAD, &thread);
  s.mainThreadWakes = thread.ru_nvcsw;
  s.mainThreadPreempted = thread.ru_nivcsw;
  return s;
}

// Counts the times the event loop went to sleep and was woken: Qt's loop
// on Linux is glib's, whose poll can be replaced. Looked up at run time, so
// the bench needs no glib headers; 0 when the loop is another one.
long loopSleeps = 0;

long threadSwitches() {
  rusage r{};
  getrusage(RUSAGE_THREAD, &r);
  return r.ru_nvcsw;
}

extern "C" int countingPoll(pollfd* fds, unsigned n, int timeout) {
  const long before = timeout != 0 ? threadSwitches() : 0;
  const int rc = poll(fds, n, timeout);
  if (timeout != 0 && threadSwitches() != before) ++loopSleeps;
  return rc;
}

bool countLoopSleeps() {
  using PollFunc = int (*)(pollfd*, unsigned, int);
  auto context = reinterpret_cast<void* (*)()>(dlsym(RTLD_DEFAULT, "g_main_context_default"));
  auto setPoll =
      reinterpret_cast<void (*)(void*, PollFunc)>(dlsym(RTLD_DEFAULT, "g_main_context_set_poll_func"));
  if (!context || !setPoll || !QAbstractEventDispatcher::instance()->inherits("QEventDispatcherGlib"))
    return false;
  setPoll(context(), countingPoll);
  return true;
}

// Counts the paint passes of the top-level windows and the widgets painted.
struct PaintCounter : QObject {
  long passes = 0;
  long widgetPaints = 0;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++widgetPaints;
    if (e->type() == QEvent::UpdateRequest && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow())
      ++passes;
    return false;
  }
};

// Side 1's player: rolls whenever the dice is his, kicks to one of the
// shown flags, each after a moment's thought.
class Player {
 public:
  Player(game::Mavo& m, view::FormWindow& w, const Options& o)
      : m_(m), w_(w), think_(o.thinkMs), rng_(o.seed) {}

  void look(int64_t now) {
    const Action a = whatNow();
    if (a != pending_) {
      pending_ = a;
      since_ = now;
    }
    if (a == Action::None || now - since_ < think_) return;
    pending_ = Action::None;
    if (a == Action::Roll) {
      w_.act([this] { m_.Cdice.mouseClick(); });
      ++rolls;
    } else {
      std::vector<int> shown;
      for (int d = 0; d <= 7; ++d)
        if (m_.CDdest(d).visible()) shown.push_back(d);
      const int d = shown[rng_() % shown.size()];
      w_.act([this, d] { m_.CDdest(d).mouseClick(); });
      ++kicks;
    }
  }

  long rolls = 0, kicks = 0;

 private:
  enum class Action { None, Roll, Kick };

  Action whatNow() const {
    if (m_.Started == 0 || !m_.MatchEnd.empty() || m_.Turn != 1.0f || m_.KickDir != -1) return Action::None;
    if (m_.TimPlace.enabled() || m_.TimSub.enabled() || m_.TimSc.enabled()) return Action::None;
    if (m_.RollReady == 1.0f) return Action::Roll;
    for (int d = 0; d <= 7; ++d)
      if (m_.CDdest(d).visible()) return Action::Kick;
    return Action::None;
  }

  game::Mavo& m_;
  view::FormWindow& w_;
  int64_t think_;
  std::mt19937 rng_;
  Action pending_ = Action::None;
  int64_t since_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  Options opt;
  if (!parse(argc, argv, opt)) {
    std::fprintf(stderr, "usage: %s [--seconds N | --match] [--skip N] [--think MS] [--seed N]\n", argv[0]);
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  // As the game does.
  std::unique_ptr<QApplication> app;
  view::startQtWithSocketUpdates([&] { app = std::make_unique<QApplication>(argc, argv); });
  view::useClassicLook();
  QApplication::setQuitOnLastWindowClosed(false);

  // Nothing here clicks a banner or Help, but a box or a browser must not
  // stop the run if something did.
  toolkit::RecordingMessageBox msgBox;
  toolkit::RecordingProgramStart starter;
  toolkit::Random random;
  toolkit::Platform platform(random, msgBox, starter);
  view::Desktop desktop(platform);
  auto m = std::make_unique<game::Mavo>(platform);
  m->left = 0;
  m->top = 0;
  m->show();
  view::FormWindow& w = *desktop.windowOf(*m);
  desktop.pump().start();

  PaintCounter paints;
  app->installEventFilter(&paints);
  const bool sleepsCounted = countLoopSleeps();

  Player player(*m, w, opt);
  QElapsedTimer wall;
  Sample first;
  int64_t pumpFirst = 0;
  long passesFirst = 0, widgetPaintsFirst = 0, sleepsFirst = 0;
  bool measuring = false;

  auto finish = [&] {
    const Sample last = sample(wall);
    const double s = last.wallS - first.wallS;
    const auto rate = [s](double n) { return n / s; };
    std::printf("platform: %s\n", qPrintable(QApplication::platformName()));
    std::printf("seconds: %.1f\n", s);
    std::printf("match: clock %s, kicks by side 1: %ld, score %s-%s%s\n", m->TXtim.text().c_str(),
                player.kicks, m->Goals(1).text().c_str(), m->Goals(2).text().c_str(),
                m->MatchEnd.empty() ? "" : ", full time");
    if (sleepsCounted)
      std::printf("main-thread wake-ups/s (event loop): %.1f\n", rate(double(loopSleeps - sleepsFirst)));
    std::printf("main-thread waits/s (every sleep, painting's too): %.1f\n",
                rate(double(last.mainThreadWakes - first.mainThreadWakes)));
    std::printf("main-thread preemptions/s: %.1f\n",
                rate(double(last.mainThreadPreempted - first.mainThreadPreempted)));
    std::printf("pump wake-ups/s: %.1f\n", rate(double(desktop.pump().wakeUps() - pumpFirst)));
    std::printf("cpu %% of one core: %.2f\n", 100.0 * (last.cpuS - first.cpuS) / s);
    std::printf("window paint passes/s: %.1f\n", rate(double(paints.passes - passesFirst)));
    std::printf("widget paints/s: %.1f\n", rate(double(paints.widgetPaints - widgetPaintsFirst)));
    std::fflush(stdout);
    QCoreApplication::quit();
  };

  bool counting = false;
  auto startCounting = [&] {
    first = sample(wall);
    pumpFirst = desktop.pump().wakeUps();
    passesFirst = paints.passes;
    widgetPaintsFirst = paints.widgetPaints;
    sleepsFirst = loopSleeps;
    counting = true;
  };

  desktop.afterTicks = [&] {
    if (!measuring) return;
    player.look(platform.scheduler().now());
    const double now = double(wall.nsecsElapsed()) * 1e-9;
    if (!counting) {
      if (now < opt.skip) return;
      startCounting();
    }
    const bool over =
        opt.wholeMatch ? !m->MatchEnd.empty() && !m->TimSc.enabled() : now - first.wallS >= opt.seconds;
    if (over) {
      measuring = false;
      // Out of the pump's batch, so the figures are taken with it closed.
      QTimer::singleShot(0, app.get(), finish);
    }
  };

  // The first paint draws every picture once; the figures are for the
  // match, not for that.
  while (!w.windowHandle() || !w.windowHandle()->isExposed())
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  w.repaint();

  // The computer's shortest pause, then "Start".
  QTimer::singleShot(0, app.get(), [&] {
    w.act([&] { m->Vai.userSetValue(m->Vai.min()); });
    wall.start();
    if (opt.skip <= 0) startCounting();
    measuring = true;
    w.act([&] { m->CDgo.mouseClick(); });
  });

  const int rc = QApplication::exec();
  desktop.closeAll();
  return rc;
}
