// What one key typed into a team-name box costs, with 10, 1000 and 10000
// characters already in it: the main window on the offscreen platform, the
// key sent through the application as the desktop delivers it (the
// window's preview, then the box), and the repaint that follows. Each
// iteration types a letter and takes it back with Backspace, so the length
// holds; the figure is the CPU time of this thread per key.
//
// The game's own share, the model with no window, is timed alongside.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <ctime>
#include <memory>
#include <string>

#include "game/mavo.h"
#include "toolkit/platform.h"
#include "view/formwindow.h"
#include "view/style.h"

namespace {

double threadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

void ensureApp() {
  if (QCoreApplication::instance()) return;
  static int argc = 1;
  static char name[] = "brellow_bench";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  new QApplication(argc, argv);
  view::useClassicLook();
}

void sendKey(QWidget* to, int key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(to, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(to, &release);
}

// The main window before its first "Start", with `length` letters in the
// left team's name box and the caret at their end.
struct NameBox {
  toolkit::TestPlatform platform;
  std::unique_ptr<game::Mavo> m = std::make_unique<game::Mavo>(platform);
  std::unique_ptr<view::FormWindow> win;
  QWidget* box = nullptr;

  explicit NameBox(int length) {
    win = std::make_unique<view::FormWindow>(*m);
    win->present();
    m->Team(1).setText(std::string(length, 'a'));
    m->Team(1).setFocus();
    win->sync();
    box = win->widgetOf(m->Team(1));
    box->setFocus();
    QApplication::processEvents();
  }
};

void BM_KeyIntoNameBox(benchmark::State& state) {
  ensureApp();
  NameBox b(static_cast<int>(state.range(0)));
  double cpu = 0;
  for (auto _ : state) {
    const double start = threadCpuSeconds();
    sendKey(b.box, Qt::Key_X, "x");
    QApplication::processEvents();
    sendKey(b.box, Qt::Key_Backspace, "\b");
    QApplication::processEvents();
    cpu += threadCpuSeconds() - start;
  }
  if (b.m->Team(1).text().size() != size_t(state.range(0))) state.SkipWithError("the box lost its text");
  state.counters["cpu_us_per_key"] = 1e6 * cpu / 2 / double(state.iterations());
}
BENCHMARK(BM_KeyIntoNameBox)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The same keys on the model alone: the window's preview, then the box.
void BM_KeyIntoNameBoxModelOnly(benchmark::State& state) {
  toolkit::TestPlatform platform;
  game::Mavo m(platform);
  m.Team(1).setText(std::string(static_cast<size_t>(state.range(0)), 'a'));
  m.Team(1).setFocus();
  double cpu = 0;
  for (auto _ : state) {
    const double start = threadCpuSeconds();
    m.keyPress('x');
    m.keyPress(8);
    cpu += threadCpuSeconds() - start;
    m.takeDirty();
  }
  state.counters["cpu_us_per_key"] = 1e6 * cpu / 2 / double(state.iterations());
}
BENCHMARK(BM_KeyIntoNameBoxModelOnly)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
