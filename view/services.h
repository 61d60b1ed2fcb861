// The message box and the program start, done with Qt.
#pragma once

#include <QMessageBox>
#include <memory>

#include "toolkit/services.h"

namespace view {

class QtMessageBox : public toolkit::MessageBox {
 public:
  // Modal: a nested event loop runs until OK, so the timers go on.
  void show(const std::string& text, const std::string& title, int style) override;
  // The box as it would be shown: a carriage return is a line break, the
  // style's icon bits choose the icon, and there is one OK button.
  static std::unique_ptr<QMessageBox> build(const std::string& text, const std::string& title, int style);
};

class QtProgramStart : public toolkit::ProgramStart {
 public:
  // Started directly, never through a shell, and not waited for.
  bool start(const std::string& program, const std::vector<std::string>& args,
             std::function<void()> failedLater) override;
};

}  // namespace view
