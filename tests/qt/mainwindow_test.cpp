// The main window through the real binder: its widgets stand where the
// layout puts them, and the mouse on "Start" begins a match.
#include <gtest/gtest.h>

#include <QTest>
#include <memory>

#include "game/mavo.h"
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

}  // namespace
