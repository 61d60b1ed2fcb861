// Where the main thread's time goes before the first window is on screen:
// its own CPU time in each phase of the start, which a busy machine does
// not stretch the way it stretches the wall time. The game starts through
// app::Start, as the program does; the empty window is the one the start-up
// script times the game against.
//
//   brellow_startup_phases [--empty]
//
// It prints one line of milliseconds and ends once the first frame is
// painted; scripts/startup-time.sh -p runs it several times and prints the
// medians. It needs an X display (an Xvfb will do).
#include <time.h>

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/start.h"
#include "game/mavo.h"
#include "toolkit/platform.h"
#include "toolkit/random.h"
#include "view/desktop.h"
#include "view/formwindow.h"
#include "view/services.h"

namespace {

double threadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The phases in the order they end, each with the CPU time it ended at.
struct Phases {
  std::vector<std::pair<std::string, double>> marks;
  void mark(const char* name) { marks.emplace_back(name, threadCpuMs()); }
  void print() const {
    double last = 0;
    for (const auto& [name, at] : marks) {
      std::printf("%s %.2f  ", name.c_str(), at - last);
      last = at;
    }
    std::printf("total %.2f\n", last);
    std::fflush(stdout);
  }
};

// Marks the first frame once the window's first expose has been painted
// (the paint follows the expose within the same round of events), then
// ends the program.
class FirstFrame : public QObject {
 public:
  explicit FirstFrame(Phases& phases) : phases_(phases) {}

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Expose && !seen_) {
      seen_ = true;
      QTimer::singleShot(0, [this] {
        phases_.mark("first-frame");
        phases_.print();
        QCoreApplication::exit(0);
      });
    }
    return false;
  }

 private:
  Phases& phases_;
  bool seen_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  Phases phases;
  // What the process spent before main: loading and linking the program.
  phases.mark("before-main");
  const bool empty = argc > 1 && std::strcmp(argv[1], "--empty") == 0;
  if (empty) {
    QApplication app(argc, argv);
    phases.mark("toolkit");
    FirstFrame first(phases);
    app.installEventFilter(&first);
    QWidget w;
    w.setWindowFlags(Qt::FramelessWindowHint);
    w.setGeometry(0, 0, 1024, 768);
    w.show();
    phases.mark("shown");
    return QApplication::exec();
  }

  app::Start start(argc, argv);
  phases.mark("toolkit");
  FirstFrame first(phases);
  start.qt().installEventFilter(&first);

  view::QtMessageBox msgBox;
  view::QtProgramStart starter;
  toolkit::Random random;
  toolkit::Platform platform(random, msgBox, starter);
  view::Desktop desktop(platform);
  auto mavo = std::make_unique<game::Mavo>(platform);
  phases.mark("game");
  // What Desktop::show does, in its two halves: the widgets built and
  // brought up to the model, then the window shown.
  auto* w = new view::FormWindow(*mavo);
  phases.mark("widgets");
  w->present();
  phases.mark("shown");
  const int rc = QApplication::exec();
  delete w;
  return rc;
}
