// The real-time pump, the Qt message box and the desktop's handling of
// shown and unloaded forms.
#include "view/desktop.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QThread>
#include <QTimer>

#include "toolkit/form.h"
#include "toolkit/platform.h"
#include "view/pump.h"
#include "view/services.h"

namespace {

TEST(Pump, KeepsTickingWhileAModalBoxIsOpen) {
  toolkit::Scheduler s;
  toolkit::Timer t(s, "t", 15, true);
  int ticks = 0;
  t.onTick = [&] { ++ticks; };
  view::Pump pump(s, nullptr);
  pump.start();

  QMessageBox box;
  QTimer::singleShot(300, &box, [&] { box.accept(); });
  box.exec();
  // 20 ticks are due in 300 ms; a desktop timer may lose a few.
  EXPECT_GE(ticks, 12);
  EXPECT_LE(ticks, 21);
  // It sleeps between ticks instead of spinning.
  EXPECT_LE(pump.wakeUps(), 2 * 21);
}

TEST(Pump, DropsTheTicksItMissed) {
  toolkit::Scheduler s;
  toolkit::Timer t(s, "t", 10, true);
  int ticks = 0;
  t.onTick = [&] {
    // The first tick holds the thread for ten intervals.
    if (++ticks == 1) QThread::msleep(100);
  };
  view::Pump pump(s, nullptr);
  pump.start();
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < 140) QTest::qWait(5);
  // Caught up, it would have ticked about 14 times; it ticks once for the
  // missed ones and then goes on at its beat.
  EXPECT_GE(ticks, 2);
  EXPECT_LE(ticks, 7);
}

TEST(QtMessageBox, CarriageReturnsBreakLinesAndTheStyleChoosesTheIcon) {
  struct Case {
    int style;
    QMessageBox::Icon icon;
  } cases[] = {{0, QMessageBox::NoIcon}, {16, QMessageBox::Critical}};
  for (const Case& k : cases) {
    auto box = view::QtMessageBox::build("one \r\rthree<b>", "Free Brellow", k.style);
    EXPECT_EQ(box->text(), "one \n\nthree<b>");
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    EXPECT_EQ(box->windowTitle(), "Free Brellow");
    EXPECT_EQ(box->icon(), k.icon) << k.style;
    EXPECT_EQ(box->buttons().size(), 1);
    EXPECT_EQ(box->standardButton(box->buttons().front()), QMessageBox::Ok);
  }
}

TEST(Desktop, ShowsUnloadsAndRunsTheFormsTimers) {
  toolkit::TestPlatform platform;
  toolkit::Form form(platform, "Promo");
  form.width = 11025;
  form.height = 8250;
  form.centred = true;
  int activations = 0, ticks = 0;
  form.onActivate = [&] { ++activations; };
  toolkit::Control& box = form.add(toolkit::Kind::PictureBox, "box");
  box.move(0, 0, 300, 300);
  toolkit::Timer& t = form.addTimer("t", 20, true);
  t.onTick = [&] {
    ++ticks;
    box.setLeft(box.left() + 15);
  };

  view::Desktop desktop(platform);
  form.show();
  view::FormWindow* w = desktop.windowOf(form);
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
  EXPECT_EQ(activations, 1);
  const QRect screen = w->screen()->geometry();
  EXPECT_EQ(w->geometry(), QRect(screen.x() + (screen.width() - 735) / 2,
                                 screen.y() + (screen.height() - 550) / 2, 735, 550));

  // The pump syncs after its ticks: the box moves one pixel a tick.
  desktop.pump().start();
  QTest::qWait(110);
  EXPECT_GE(ticks, 3);
  EXPECT_EQ(w->widgetOf(box)->x(), ticks);

  form.unload();
  EXPECT_EQ(desktop.windowOf(form), nullptr);
  const int stopped = ticks;
  QTest::qWait(60);
  EXPECT_EQ(ticks, stopped);
}

}  // namespace
