// The view's share of one tick in which 24 tokens move, as in a line-up
// walk: the sync alone, and the sync with the repaint that follows it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "assets/ids.h"
#include "toolkit/form.h"
#include "toolkit/platform.h"
#include "view/formwindow.h"

namespace {

double threadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

QApplication& app() {
  static int argc = 1;
  static char name[] = "brellow_bench";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication* a = new QApplication(argc, argv);
  return *a;
}

// A window of the main window's size with the pitch behind 24 tokens, each
// carrying its shirt-number box, and the ball.
struct Board {
  toolkit::TestPlatform platform;
  toolkit::Form form{platform, "Board"};
  std::vector<toolkit::Control*> movers;
  std::unique_ptr<view::FormWindow> win;

  Board() {
    form.width = 15360;
    form.height = 11520;
    form.font = {"Georgia", 9.75f, true};
    toolkit::Control& grass = form.add(toolkit::Kind::PictureBox, "Grass");
    grass.move(465, 1905, 14430, 7230);
    grass.setPicture(assets::Pitch);
    grass.setZOrder(100);
    for (int i = 0; i < 23; ++i) {
      toolkit::Control& p = form.add(toolkit::Kind::PictureBox, "Player", i);
      p.move(495 + 900 * (i % 16), 1935 + 900 * (i / 16), 870, 870);
      p.setBackColor(toolkit::RGB(200, 0, 0));
      p.setZOrder(i + 1);
      toolkit::Control& n = form.add(toolkit::Kind::TextBox, "Tnum", i, &p);
      n.move(240, 120, 615, 525);
      n.setText(std::to_string(i + 1));
      n.setFont({"Georgia", 20.25f, true});
      n.setLocked(true);
      movers.push_back(&p);
    }
    toolkit::Control& ball = form.add(toolkit::Kind::PictureBox, "Ball");
    ball.move(7515, 5355, 330, 330);
    ball.setPicture(assets::Ball);
    movers.push_back(&ball);
    win = std::make_unique<view::FormWindow>(form);
    win->present();
    QApplication::processEvents();
  }

  void step(int tick) {
    const float d = (tick / 30) % 2 ? -15.f : 15.f;
    for (toolkit::Control* c : movers) c->move(c->left() + d, c->top() + d);
  }
};

void BM_SyncOfATickWith24Moves(benchmark::State& state) {
  app();
  Board board;
  int tick = 0;
  for (auto _ : state) {
    const double start = threadCpuSeconds();
    board.step(tick++);
    benchmark::DoNotOptimize(board.win->sync());
    state.SetIterationTime(threadCpuSeconds() - start);
    // The event loop paints between ticks; without it the dirty region
    // would only grow.
    QApplication::processEvents();
  }
}
// Timed by this thread's CPU clock around the sync alone.
BENCHMARK(BM_SyncOfATickWith24Moves)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_SyncAndRepaintOfATickWith24Moves(benchmark::State& state) {
  app();
  Board board;
  int tick = 0;
  for (auto _ : state) {
    board.step(tick++);
    board.win->sync();
    QApplication::processEvents();
  }
}
BENCHMARK(BM_SyncAndRepaintOfATickWith24Moves)->Unit(benchmark::kMicrosecond);

}  // namespace
