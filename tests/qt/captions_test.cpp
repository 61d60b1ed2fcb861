// Every caption of both windows, drawn by the real binder in the stand-in
// font, shows whole and inside its box's edge. A font, size or padding
// that clips one fails here.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/mavo.h"
#include "promo/zelvane.h"
#include "toolkit/platform.h"
#include "view/formwindow.h"

namespace {

using toolkit::Border;
using toolkit::Control;
using toolkit::Kind;

// Hidden at creation and never shown by the game: no player sees them.
const std::set<std::string> NeverShown = {"TXq", "CDhm", "Chp", "ChAuto", "Ch50"};

// The pixels where the two pictures differ: the ink of the text, told
// from the face and edge that both share.
QRect inkBounds(const QImage& with, const QImage& without) {
  QRect ink;
  for (int y = 0; y < with.height(); ++y)
    for (int x = 0; x < with.width(); ++x)
      if (with.pixel(x, y) != without.pixel(x, y)) ink |= QRect(x, y, 1, 1);
  return ink;
}

// How far in from the outside the control's own edge reaches.
int edgeOf(const Control& c) {
  switch (c.kind()) {
    case Kind::TextBox:
      return c.border() == Border::Sunken ? 2 : c.border() == Border::Flat ? 1 : 0;
    case Kind::CommandButton:
      return 2;
    case Kind::CheckBox:
      return c.graphical() ? 2 : 0;
    default:
      return 0;
  }
}

struct Shot {
  QRect ink;
  QSize size;
};

// The text's ink in the widget as laid out, or given room to spare on
// every side (a wrapped text only below, so that it wraps as it does).
Shot inkOf(view::FormWindow& win, Control& c, int room) {
  QWidget* w = win.widgetOf(c);
  const QRect laidOut = w->geometry();
  const int wide = c.wordWrap() ? 0 : room;
  w->setGeometry(laidOut.adjusted(0, 0, 2 * wide, 2 * room));
  if (QWidget* f = QApplication::focusWidget()) f->clearFocus();
  const QImage with = w->grab().toImage();
  const std::string text = c.text();
  c.setText("");
  win.sync();
  const QImage without = w->grab().toImage();
  c.setText(text);
  win.sync();
  w->setGeometry(laidOut);
  return {inkBounds(with, without), with.size()};
}

struct Later {
  const char* name;
  int index;
  const char* text;
};

// Each captioned control with its stored text, then the texts the game
// writes later into boxes that keep their size.
void checkCaptions(toolkit::Form& form, const std::vector<Later>& later = {}) {
  view::FormWindow win(form);
  win.present();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&win));
  std::vector<std::pair<Control*, std::string>> cases;
  for (const auto& owned : form.controls())
    if (!owned->text().empty() && !NeverShown.count(owned->name()))
      cases.emplace_back(owned.get(), owned->text());
  for (const Later& l : later) cases.emplace_back(&form.ctl(l.name, l.index), l.text);
  for (auto& [control, text] : cases) {
    Control& c = *control;
    c.setText(text);
    const std::string name = c.index() < 0 ? c.name() : c.name() + "(" + std::to_string(c.index()) + ")";
    SCOPED_TRACE(name + " \"" + c.text() + "\"");
    // Shown for the picture, with what holds it.
    for (Control* k = &c; k; k = k->container()) k->setVisible(true);
    win.sync();

    const Shot tight = inkOf(win, c, 0);
    const Shot roomy = inkOf(win, c, 40);
    ASSERT_FALSE(tight.ink.isEmpty());
    EXPECT_EQ(tight.ink.size(), roomy.ink.size())
        << "cut off: ink " << tight.ink.width() << "x" << tight.ink.height() << " of " << roomy.ink.width()
        << "x" << roomy.ink.height();
    const int e = edgeOf(c);
    const QRect inside = QRect(QPoint(0, 0), tight.size).adjusted(e, e, -e, -e);
    EXPECT_TRUE(inside.contains(tight.ink))
        << "ink " << tight.ink.x() << "," << tight.ink.y() << " " << tight.ink.width() << "x"
        << tight.ink.height() << " in " << inside.x() << "," << inside.y() << " " << inside.width() << "x"
        << inside.height();
  }
}

TEST(Captions, MainWindowCaptionsFitTheirBoxes) {
  toolkit::TestPlatform platform;
  game::Mavo mavo(platform);
  checkCaptions(mavo, {{"Lablurb", -1, "Click the banners to visit the website for more..."},
                       {"TXgame", 0, "Half"},
                       {"TXgame", 1, "Time"},
                       {"TXtim", -1, "90:00"},
                       {"Poses", 1, " 100%"},
                       {"Poses", 2, " 100%"},
                       {"Tnum", 0, " 13"},
                       {"TXai", -1, "6"}});
}

TEST(Captions, PromotionalWindowCaptionsFitTheirBoxes) {
  toolkit::TestPlatform platform;
  promo::FormZelvane zelvane(platform);
  checkCaptions(zelvane);
}

}  // namespace
