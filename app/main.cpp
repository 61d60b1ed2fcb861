// Free Brellow: the main window on the Qt desktop, its timers in real time.
#include <QApplication>
#include <QDBusConnection>
#include <QEvent>
#include <QTimer>
#include <exception>
#include <iostream>
#include <memory>
#include <thread>

#include "assets/ahead.h"
#include "assets/pictures.h"
#include "game/mavo.h"
#include "toolkit/platform.h"
#include "toolkit/random.h"
#include "view/desktop.h"
#include "view/services.h"
#include "view/style.h"

namespace {

// Once the first window has been drawn, the pictures wanted only later are
// started, so that they take nothing from that first frame.
class AfterFirstFrame : public QObject {
 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Expose) {
      QCoreApplication::instance()->removeEventFilter(this);
      QTimer::singleShot(0, [] { assets::drawTheRest(); });
    }
    return false;
  }
};

}  // namespace

int main(int argc, char** argv) {
  // The window's pictures are drawn on other threads while the toolkit and
  // the window come up: first those that need no toolkit, the others once
  // it stands. The fonts' configuration is read beside them.
  assets::readFontsAhead();
  assets::drawAhead();
  std::unique_ptr<QApplication> app;
  view::startQtWithSocketUpdates([&] { app = std::make_unique<QApplication>(argc, argv); });
  assets::fontsRead();
  // The first widget that tells the accessibility bridge of a change makes
  // the toolkit open the session bus and wait for it; opened here, on a
  // thread of its own, the wait falls while the window is being built.
  std::thread sessionBus([] { QDBusConnection::sessionBus(); });
  QApplication::setApplicationName("Free Brellow");
  // One look on every desktop, so the layout's pixels hold everywhere.
  view::useClassicLook();
  assets::drawAhead();
  AfterFirstFrame afterFirstFrame;
  app->installEventFilter(&afterFirstFrame);
  // The program ends when its last form unloads or its Exit says so.
  QApplication::setQuitOnLastWindowClosed(false);

  view::QtMessageBox msgBox;
  view::QtProgramStart starter;
  toolkit::Random random;
  toolkit::Platform platform(random, msgBox, starter);
  view::Desktop desktop(platform);

  std::unique_ptr<game::Mavo> mavo;
  try {
    mavo = std::make_unique<game::Mavo>(platform);
  } catch (const std::exception& e) {
    std::cerr << "brellow: the main window could not be built: " << e.what() << "\n";
    sessionBus.join();
    assets::finishDrawing();
    return 1;
  }
  mavo->left = 0;
  mavo->top = 0;
  mavo->show();
  desktop.pump().start();

  const int rc = QApplication::exec();
  sessionBus.join();
  desktop.closeAll();
  assets::finishDrawing();
  return rc;
}
