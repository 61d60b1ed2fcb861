#include "app/start.h"

#include <QDBusConnection>

#include "assets/ahead.h"
#include "assets/pictures.h"
#include "view/style.h"

namespace app {

Start::Start(int& argc, char** argv) {
  // The window's pictures are drawn on other threads while the toolkit and
  // the window come up: first those that need no toolkit, the others once
  // it stands. The fonts' configuration is read beside them.
  assets::readFontsAhead();
  assets::drawAhead();
  view::startQtWithSocketUpdates([&] { app_ = std::make_unique<QApplication>(argc, argv); });
  assets::fontsRead();
  // The first widget that tells the accessibility bridge of a change makes
  // the toolkit open the session bus and wait for it; opened here, on a
  // thread of its own, the wait falls while the window is being built.
  sessionBus_ = std::thread([] { QDBusConnection::sessionBus(); });
  QApplication::setApplicationName("Free Brellow");
  // One look on every desktop, so the layout's pixels hold everywhere.
  view::useClassicLook();
  assets::drawAhead();
}

Start::~Start() {
  if (sessionBus_.joinable()) sessionBus_.join();
  assets::finishDrawing();
}

}  // namespace app
