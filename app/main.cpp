// Free Brellow: the main window on the Qt desktop, its timers in real time.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <exception>
#include <iostream>
#include <memory>

#include "app/start.h"
#include "assets/pictures.h"
#include "game/mavo.h"
#include "toolkit/platform.h"
#include "toolkit/random.h"
#include "view/desktop.h"
#include "view/services.h"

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
  app::Start start(argc, argv);
  AfterFirstFrame afterFirstFrame;
  start.qt().installEventFilter(&afterFirstFrame);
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
    return 1;
  }
  mavo->left = 0;
  mavo->top = 0;
  mavo->show();
  desktop.pump().start();

  const int rc = QApplication::exec();
  desktop.closeAll();
  return rc;
}
