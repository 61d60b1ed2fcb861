// The game's start on the desktop: the toolkit brought up with the work
// that can run beside it already under way. The program and the start-up
// bench start the same way.
#pragma once

#include <QApplication>
#include <memory>
#include <thread>

namespace app {

class Start {
 public:
  // The toolkit stands, with the game's name and look, once this returns;
  // the window's pictures are being drawn on other threads.
  Start(int& argc, char** argv);
  // Waits for what the start left running.
  ~Start();
  Start(const Start&) = delete;
  Start& operator=(const Start&) = delete;

  QApplication& qt() { return *app_; }

 private:
  std::unique_ptr<QApplication> app_;
  std::thread sessionBus_;
};

}  // namespace app
