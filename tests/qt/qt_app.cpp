// One QApplication for every Qt test, on the offscreen platform unless a
// platform is asked for, so the tests need no display.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>

#include "view/style.h"

namespace {

class QtApp : public ::testing::Environment {
 public:
  void SetUp() override {
    if (QCoreApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Kept to the end of the process: the view caches pixmaps and cursors
    // in statics that must not outlive it.
    app_ = new QApplication(argc_, argv_);
    view::useClassicLook();
  }

 private:
  int argc_ = 1;
  char name_[9] = "qt_tests";
  char* argv_[2] = {name_, nullptr};
  QApplication* app_ = nullptr;
};

[[maybe_unused]] auto* const env = ::testing::AddGlobalTestEnvironment(new QtApp);

}  // namespace
