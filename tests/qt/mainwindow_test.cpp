// The main window through the real binder: its widgets stand where the
// layout puts them, the mouse on "Start" begins a match and on the dice
// rolls, and the computer's formation panel keeps its colours.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "game/mavo.h"
#include "monkey/monkey.h"
#include "tests/qt/paint_log.h"
#include "tests/qt/screen.h"
#include "toolkit/platform.h"
#include "view/formwindow.h"

namespace {

struct MainWindowTest : ::testing::Test {
  toolkit::TestPlatform platform;
  game::Mavo mavo{platform};
  std::unique_ptr<view::FormWindow> win;

  void SetUp() override {
    win = std::make_unique<view::FormWindow>(mavo);
    win->present();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(win.get()));
  }
  QWidget* widget(const toolkit::Control& c) { return win->widgetOf(c); }
  // Whether any pixel of the widget shows exactly this colour.
  bool shows(const toolkit::Control& c, toolkit::Color colour) {
    const QImage img = widget(c)->grab().toImage();
    const QRgb want = qRgb(colour.r, colour.g, colour.b);
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        if ((img.pixel(x, y) & 0xffffff) == (want & 0xffffff)) return true;
    return false;
  }
  std::string staleOnScreen() { return ::staleOnScreen(*win, mavo); }
};

TEST_F(MainWindowTest, WidgetsSitOnTheirPixels) {
  EXPECT_EQ(win->geometry(), QRect(0, 0, 1024, 768));
  struct Case {
    const toolkit::Control& c;
    QRect rect;
  };
  const Case cases[] = {
      {mavo.Grass, {31, 127, 962, 482}},   {mavo.Ball, {501, 357, 22, 22}},
      {mavo.Goal(0), {992, 308, 20, 120}}, {mavo.Player(12), {952, 620, 58, 58}},
      {mavo.Tnum(10), {8, 8, 41, 35}},     {mavo.OPForm(12), {2, 48, 73, 17}},
      {mavo.Cdice, {465, 56, 88, 70}},     {mavo.TXtim, {816, 65, 177, 59}},
      {mavo.TXstart, {184, 184, 593, 52}},
  };
  for (const Case& k : cases) {
    ASSERT_NE(widget(k.c), nullptr) << k.c.name();
    EXPECT_EQ(widget(k.c)->geometry(), k.rect) << k.c.name() << k.c.index();
    const toolkit::Control* in = k.c.container();
    EXPECT_EQ(widget(k.c)->parentWidget(), in ? widget(*in) : win.get()) << k.c.name();
  }
  EXPECT_FALSE(widget(mavo.CDdest(0))->isVisible());
  EXPECT_FALSE(widget(mavo.PicGame)->isVisible());
}

TEST_F(MainWindowTest, ClickingStartBeginsAMatch) {
  QTest::mouseClick(widget(mavo.CDgo), Qt::LeftButton);
  EXPECT_EQ(mavo.Started, 7.0f);
  EXPECT_EQ(mavo.RollReady, 1.0f);
  EXPECT_FALSE(mavo.CDgo.enabled());
  win->sync();
  EXPECT_FALSE(widget(mavo.CDgo)->isEnabled());
}

// In "Play Left vs AI" the housekeeping tick disables side 2's frame, so
// the player cannot pick its formation; the options still wear the team's
// colours, the chosen one reversed.
TEST_F(MainWindowTest, TheComputersFormationPanelKeepsItsColoursWhileDisabled) {
  platform.advance(1000);
  ASSERT_FALSE(mavo.Fra2.enabled());
  win->sync();
  std::vector<QImage> disabled;
  for (int k = 10; k <= 14; ++k) {
    const toolkit::Control& o = mavo.OPForm(k);
    EXPECT_TRUE(shows(o, o.foreColor())) << k;
    disabled.push_back(widget(o)->grab().toImage());
  }
  QTest::mouseClick(widget(mavo.OPForm(14)), Qt::LeftButton);
  EXPECT_EQ(mavo.OPForm(14).value(), 0);

  mavo.Fra2.setEnabled(true);
  win->sync();
  for (int k = 10; k <= 14; ++k)
    EXPECT_TRUE(widget(mavo.OPForm(k))->grab().toImage() == disabled[k - 10]) << k;
}

// In "Mouse vs Keys" side 1 rolls on the mouse-down, whichever button goes
// down; only the left button's release clicks.
TEST_F(MainWindowTest, AnyMouseButtonRollsOnTheMouseDown) {
  QTest::mouseClick(widget(mavo.CDgo), Qt::LeftButton);
  mavo.TimAI.setEnabled(false);
  for (int i = 0; i < 3000 && mavo.TimPlace.enabled(); ++i) platform.advance(15);
  mavo.OpMode(1).setValue(1);
  mavo.Turn = 1.0f;
  mavo.BallHolder = 9.0f;
  win->sync();
  for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
    mavo.RollReady = 1.0f;
    mavo.TXoner.setVisible(true);
    win->sync();
    QTest::mousePress(widget(mavo.Cdice), button);
    EXPECT_EQ(mavo.RollReady, -1.0f) << button;
    QTest::mouseRelease(widget(mavo.Cdice), button);
    EXPECT_EQ(mavo.TXoner.visible(), button != Qt::LeftButton) << button;
  }
}

// Each flash of the goal sequence repaints the scorer's tokens, at once,
// and leaves the rest of the window alone.
TEST_F(MainWindowTest, TheGoalFlashPaintsOnlyTheScorersTokens) {
  PaintLog paints;
  QApplication::processEvents();
  mavo.Scorer = 2;
  mavo.TimSc.setEnabled(true);
  paints.start();
  // Two flashes: the first one shows the outfield's own colours, the
  // second one swaps them.
  platform.advance(500);
  paints.stop();

  std::set<QObject*> tokens;
  for (int i = 12; i <= 22; ++i) {
    EXPECT_GE(paints.seen[widget(mavo.Player(i))], 1) << i;
    tokens.insert(widget(mavo.Player(i)));
    tokens.insert(widget(mavo.Tnum(i)));
  }
  for (const auto& [w, n] : paints.seen)
    if (!tokens.count(w)) ADD_FAILURE() << "also painted: " << w->metaObject()->className() << " " << n;
}

// What the screen shows is what the window draws afresh from its widgets,
// all through a stretch of match with a substitution and goals: every change
// the game makes asks for its own repaint, none waits for another to come by.
TEST_F(MainWindowTest, TheScreenKeepsUpWithTheMatch) {
  mavo.Vai.setValue(mavo.Vai.min());
  QTest::mouseClick(widget(mavo.CDgo), Qt::LeftButton);
  std::mt19937 human(3);
  int kicks = 0, looks = 0, goalTicks = 0, subTicks = 0;
  for (int step = 0; step < 100'000 && (kicks < 12 || goalTicks == 0 || subTicks == 0); ++step) {
    const bool walking = mavo.TimPlace.enabled() || mavo.TimSub.enabled() || mavo.TimSc.enabled();
    goalTicks += mavo.TimSc.enabled();
    subTicks += mavo.TimSub.enabled();
    if (mavo.Turn == 1.0f && !walking && mavo.KickDir == -1) {
      if (kicks == 4 && mavo.RollReady == 1.0f && mavo.CHsub(0).visible()) {
        mavo.CHsub(0).mouseClick();
      } else if (mavo.RollReady == 1.0f) {
        mavo.Cdice.mouseClick();
      } else {
        std::vector<int> shown;
        for (int d = 0; d < 8; ++d)
          if (mavo.CDdest(d).visible()) shown.push_back(d);
        if (!shown.empty()) {
          mavo.CDdest(shown[human() % shown.size()]).mouseClick();
          ++kicks;
        }
      }
    }
    playBeat(platform, *win);
    // Often, and on every tick of a goal's flash.
    if (step % 97 != 0 && !mavo.TimSc.enabled()) continue;
    ++looks;
    ASSERT_EQ(staleOnScreen(), "") << "at step " << step;
  }
  EXPECT_GE(kicks, 12);
  EXPECT_GT(goalTicks, 0);
  EXPECT_GT(subTicks, 0);
  EXPECT_GT(looks, 20);
}

// The same through the clumsiest player's hands: whatever is clicked, typed
// or switched at whatever moment, the screen shows what the widgets hold.
// As in the real window, what a tick changed is painted before the next.
TEST_F(MainWindowTest, TheScreenKeepsUpWithAnyInput) {
  for (const auto& t : mavo.timers())
    if (t->onTick)
      t->onTick = [inner = t->onTick, this] {
        inner();
        win->sync();
        QApplication::processEvents();
      };
  platform.random.seed(1);
  game::monkey::SeededBytes bytes(1);
  game::monkey::Monkey monkey(platform, mavo, bytes);
  for (int i = 0; i < 250 && !monkey.exited(); ++i) {
    ASSERT_EQ(monkey.act(), "");
    ASSERT_EQ(staleOnScreen(), "") << "after " << monkey.doing();
  }
}

}  // namespace
