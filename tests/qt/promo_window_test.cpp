// The promotional window through the real binder: its two adverts take
// turns on screen, and each turn reaches the screen whole.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "promo/zelvane.h"
#include "tests/qt/screen.h"
#include "toolkit/platform.h"
#include "view/formwindow.h"

namespace {

TEST(PromoWindow, EachAdvertsTurnReachesTheScreen) {
  toolkit::TestPlatform platform;
  promo::FormZelvane promo(platform);
  view::FormWindow win(promo);
  win.present();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&win));
  promo.activate();
  ASSERT_EQ(staleOnScreen(win, promo), "");
  const bool firstShown = promo.Picture1.visible();
  for (int turn = 1; turn <= 4; ++turn) {
    for (int beat = 0; beat < 7000 / 15 + 1; ++beat) playBeat(platform, win);
    EXPECT_EQ(promo.Picture1.visible(), turn % 2 ? !firstShown : firstShown) << turn;
    EXPECT_NE(promo.Picture1.visible(), promo.Picture2.visible()) << turn;
    ASSERT_EQ(staleOnScreen(win, promo), "") << "turn " << turn;
  }
}

// The window has no caption bar, so its stored caption is never seen: a
// task bar names it after the program, as it does the main window.
TEST(PromoWindow, TheDesktopSeesTheProgramsNameNotTheStoredCaption) {
  toolkit::TestPlatform platform;
  promo::FormZelvane promo(platform);
  ASSERT_EQ(promo.caption, "Form1");
  const QString before = QApplication::applicationName();
  QApplication::setApplicationName("Free Brellow");
  view::FormWindow win(promo);
  EXPECT_EQ(win.windowTitle(), "Free Brellow");
  QApplication::setApplicationName(before);
}

}  // namespace
