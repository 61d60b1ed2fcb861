// The real main window through a stretch of match in virtual time: each
// beat is its ticks, the sync and the paint, as in the real window, but
// run back to back, so the main thread's CPU per beat can be compared
// between builds without the noise of a real-time run.
//
//   brellow_window_beats [--beats N] [--skip N]
//
// Side 1 rolls and kicks at once, the computer plays side 2 at its
// shortest pause. The first --skip beats (the walk to the line-up) are
// played without counting. On $DISPLAY, else offscreen.
#include <QApplication>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <random>
#include <string>
#include <vector>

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

}  // namespace

int main(int argc, char** argv) {
  int beats = 4000, skip = 1500;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string a = argv[i];
    if (a == "--beats") beats = std::atoi(argv[i + 1]);
    if (a == "--skip") skip = std::atoi(argv[i + 1]);
  }
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  // As the game does.
  std::unique_ptr<QApplication> app;
  view::startQtWithSocketUpdates([&] { app = std::make_unique<QApplication>(argc, argv); });
  view::useClassicLook();
  toolkit::TestPlatform platform;
  game::Mavo mavo{platform};
  view::FormWindow win(mavo);
  win.present();
  if (!QTest::qWaitForWindowExposed(&win)) return 1;
  mavo.Vai.setValue(mavo.Vai.min());
  mavo.CDgo.mouseClick();
  std::mt19937 human(3);
  double counted = 0;
  for (int beat = 0; beat < skip + beats; ++beat) {
    const bool walking = mavo.TimPlace.enabled() || mavo.TimSub.enabled() || mavo.TimSc.enabled();
    if (mavo.Turn == 1.0f && !walking && mavo.KickDir == -1) {
      if (mavo.RollReady == 1.0f) {
        mavo.Cdice.mouseClick();
      } else {
        std::vector<int> shown;
        for (int d = 0; d < 8; ++d)
          if (mavo.CDdest(d).visible()) shown.push_back(d);
        if (!shown.empty()) mavo.CDdest(shown[human() % shown.size()]).mouseClick();
      }
    }
    const double t0 = threadCpuSeconds();
    platform.advance(15);
    win.sync();
    QApplication::processEvents();
    if (beat >= skip) counted += threadCpuSeconds() - t0;
  }
  std::printf("platform: %s\n", qPrintable(QGuiApplication::platformName()));
  std::printf("clock %s, score %s-%s\n", mavo.TXtim.text().c_str(), mavo.Goals(1).text().c_str(),
              mavo.Goals(2).text().c_str());
  std::printf("main-thread cpu per beat: %.1f us\n", counted / beats * 1e6);
  return 0;
}
