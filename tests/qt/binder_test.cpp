// The binder on a small form of its own: what the widgets show, and what
// the model sees of clicks, keys, edits and scrolls.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStaticText>
#include <QTest>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "assets/ids.h"
#include "tests/qt/paint_log.h"
#include "toolkit/form.h"
#include "toolkit/platform.h"
#include "view/formwindow.h"
#include "view/widgets.h"

namespace {

using toolkit::Control;
using toolkit::Kind;
using toolkit::RGB;

class BinderTest : public ::testing::Test {
 protected:
  toolkit::TestPlatform platform;
  toolkit::Form form{platform, "Small"};
  std::vector<std::string> log;

  Control& add(Kind kind, const std::string& name, float l, float t, float w, float h,
               Control* in = nullptr) {
    Control& c = form.add(kind, name, -1, in);
    c.move(l, t, w, h);
    c.onMouseDown = [this, name] { log.push_back("down " + name); };
    c.onClick = [this, name] { log.push_back("click " + name); };
    c.onChange = [this, name, &c] {
      log.push_back("change " + name + " " +
                    (c.kind() == Kind::HScrollBar ? std::to_string(c.value()) : c.text()));
    };
    return c;
  }

  // 300 x 200 pixels. The frame clips the green box that reaches out of
  // it, and the blue box lies in front of both.
  Control& frame = add(Kind::Frame, "frame", 150, 150, 1500, 750);
  Control& inner = add(Kind::PictureBox, "inner", 750, 300, 1500, 750, &frame);
  Control& front = add(Kind::PictureBox, "front", 1200, 300, 600, 600);
  Control& edit = add(Kind::TextBox, "edit", 2250, 150, 1800, 360);
  Control& locked = add(Kind::TextBox, "locked", 2250, 600, 1800, 360);
  Control& button = add(Kind::CommandButton, "button", 150, 1200, 1200, 450);
  Control& check = add(Kind::CheckBox, "check", 1500, 1200, 1200, 300);
  Control& options = add(Kind::Frame, "options", 2850, 1050, 1500, 900);
  Control& opt1 = add(Kind::OptionButton, "opt1", 0, 0, 1500, 300, &options);
  Control& opt2 = add(Kind::OptionButton, "opt2", 0, 450, 1500, 300, &options);
  Control& optOut = add(Kind::OptionButton, "optOut", 1500, 1650, 1200, 300);
  Control& bar = add(Kind::HScrollBar, "bar", 150, 2250, 2000, 255);
  Control& label = add(Kind::Label, "label", 3007.5f, 2257.5f, 1000.5f, 299);
  std::unique_ptr<view::FormWindow> win;

  void SetUp() override {
    form.width = 4500;
    form.height = 3000;
    form.backColor = RGB(10, 20, 30);
    form.font = {"Georgia", 9.75f, true};
    form.keyPreview = true;
    form.onKeyPress = [this](int& k) {
      log.push_back(std::string("key ") + char(k));
      if (k == '5') k = 0;    // taken by the form
      if (k == 'x') k = 'y';  // changed by the form
    };
    form.onClick = [this] { log.push_back("background"); };
    frame.setBackColor(RGB(200, 0, 0));
    inner.setBackColor(RGB(0, 200, 0));
    front.setBackColor(RGB(0, 0, 200));
    frame.setZOrder(5);
    front.setZOrder(1);
    locked.setLocked(true);
    locked.setText("fixed");
    button.setText("Go");
    check.setText("Box");
    opt1.setText("One");
    opt2.setText("Two");
    optOut.setText("Out");
    opt1.setValue(1);
    optOut.setValue(1);
    bar.setRange(1, 6, 1, 2);
    bar.setValue(2);
    label.setText("Label");
    log.clear();

    win = std::make_unique<view::FormWindow>(form);
    win->present();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(win.get()));
  }

  template <class W = QWidget>
  W* widget(const Control& c) {
    auto* w = qobject_cast<W*>(win->widgetOf(c));
    EXPECT_NE(w, nullptr) << c.name();
    return w;
  }

  void focusOn(Control& c) {
    QApplication::setActiveWindow(win.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(win.get()));
    c.setFocus();
    win->sync();
    ASSERT_TRUE(widget(c)->hasFocus()) << c.name();
  }

  void type(const char* keys) {
    for (const char* k = keys; *k; ++k) QTest::keyClick(win->windowHandle(), *k);
  }

  std::vector<std::string> takeLog() { return std::exchange(log, {}); }
};

TEST_F(BinderTest, WidgetsSitOnTheirPixelsInsideTheirContainers) {
  EXPECT_EQ(win->size(), QSize(300, 200));
  EXPECT_TRUE(win->windowFlags() & Qt::FramelessWindowHint);
  struct Case {
    Control* c;
    QRect rect;
    Control* container;
  } cases[] = {
      {&frame, {10, 10, 100, 50}, nullptr},
      {&inner, {50, 20, 100, 50}, &frame},
      {&front, {80, 20, 40, 40}, nullptr},
      {&opt2, {0, 30, 100, 20}, &options},
      // 200.5 and 150.5 pixels round up, 66.7 and 19.93 to the nearest.
      {&label, {201, 151, 67, 20}, nullptr},
  };
  for (const Case& k : cases) {
    QWidget* w = widget(*k.c);
    EXPECT_EQ(w->geometry(), k.rect) << k.c->name();
    EXPECT_EQ(w->parentWidget(), k.container ? widget(*k.container) : win.get()) << k.c->name();
  }

  // What shows: the frame clips its child, and the lower stacking order is
  // nearer the front.
  const QImage shot = win->grab().toImage();
  struct Pixel {
    int x, y;
    QColor colour;
    const char* why;
  } pixels[] = {
      {65, 15, QColor(200, 0, 0), "frame above its child's top"},
      {70, 40, QColor(0, 200, 0), "child inside the frame"},
      {100, 40, QColor(0, 0, 200), "front box over frame and child"},
      {115, 40, QColor(0, 0, 200), "front box beyond the frame"},
      {130, 40, QColor(10, 20, 30), "child clipped by the frame"},
  };
  for (const Pixel& p : pixels) EXPECT_EQ(shot.pixelColor(p.x, p.y), p.colour) << p.why;
}

TEST_F(BinderTest, ClicksReachTheModelOnlyWhereAControlTakesInput) {
  QTest::mouseClick(widget(button), Qt::LeftButton);
  EXPECT_EQ(takeLog(), (std::vector<std::string>{"down button", "click button"}));

  QTest::mouseClick(widget(check), Qt::LeftButton);
  EXPECT_EQ(check.value(), 1);
  EXPECT_TRUE(widget<QCheckBox>(check)->isChecked());
  EXPECT_EQ(takeLog(), (std::vector<std::string>{"down check", "click check"}));

  // Options: one per container, and the other container keeps its own.
  QTest::mouseClick(widget(opt2), Qt::LeftButton);
  EXPECT_EQ(opt1.value(), 0);
  EXPECT_EQ(opt2.value(), 1);
  EXPECT_EQ(optOut.value(), 1);
  EXPECT_FALSE(widget<QRadioButton>(opt1)->isChecked());
  EXPECT_TRUE(widget<QRadioButton>(opt2)->isChecked());
  EXPECT_TRUE(widget<QRadioButton>(optOut)->isChecked());
  EXPECT_EQ(takeLog(), (std::vector<std::string>{"down opt2", "click opt2"}));

  // A picture box, and the window's own background.
  QTest::mouseClick(widget(front), Qt::LeftButton);
  QTest::mouseClick(win.get(), Qt::LeftButton, {}, QPoint(290, 190));
  EXPECT_EQ(takeLog(), (std::vector<std::string>{"down front", "click front", "background"}));

  // Disabled or inside a disabled container: nothing, not even a click on
  // the window behind.
  button.setEnabled(false);
  options.setEnabled(false);
  win->sync();
  QTest::mouseClick(widget(button), Qt::LeftButton);
  QTest::mouseClick(widget(opt1), Qt::LeftButton);
  EXPECT_EQ(opt2.value(), 1);
  EXPECT_EQ(takeLog(), std::vector<std::string>{});

  // A handler that unticks its own box: the widget follows the model.
  check.onClick = [this] { check.setValue(0); };
  QTest::mouseClick(widget(check), Qt::LeftButton);
  EXPECT_EQ(check.value(), 0);
  EXPECT_FALSE(widget<QCheckBox>(check)->isChecked());

  // A handler that fails leaves the window working.
  front.onClick = [] { throw std::out_of_range("no such control"); };
  QTest::mouseClick(widget(front), Qt::LeftButton);
  options.setEnabled(true);
  win->sync();
  QTest::mouseClick(widget(opt1), Qt::LeftButton);
  EXPECT_EQ(opt1.value(), 1);
}

// A disabled container stops the mouse and the keyboard from reaching what
// it holds, but leaves their look alone: only a control's own Enabled greys
// it.
TEST_F(BinderTest, ADisabledContainerBlocksInputButKeepsItsContentsLook) {
  for (Control* o : {&opt1, &opt2}) {
    o->setBackColor(RGB(0, 255, 255));
    o->setForeColor(RGB(0, 0, 255));
  }
  win->sync();
  auto look = [this] {
    std::vector<QImage> shots;
    for (Control* c : {&opt1, &opt2}) shots.push_back(widget(*c)->grab().toImage());
    return shots;
  };
  const std::vector<QImage> enabled = look();
  focusOn(opt2);
  takeLog();

  options.setEnabled(false);
  win->sync();
  EXPECT_TRUE(look() == enabled);
  EXPECT_FALSE(widget(opt2)->hasFocus());

  // Neither a click on the widget nor one through the window reaches the
  // options, the frame or the window behind.
  QTest::mouseClick(widget(opt1), Qt::LeftButton);
  QTest::mouseClick(widget(opt1), Qt::RightButton);
  QTest::mouseClick(win->windowHandle(), Qt::LeftButton, {}, widget(opt1)->mapTo(win.get(), QPoint(5, 5)));
  EXPECT_EQ(opt1.value(), 1);
  EXPECT_EQ(takeLog(), std::vector<std::string>{});

  // The keyboard: the model's focus does not carry over, and Tab passes by.
  opt1.setFocus();
  win->sync();
  EXPECT_FALSE(widget(opt1)->hasFocus());
  focusOn(edit);
  for (int i = 0; i < 12; ++i) {
    QTest::keyClick(win->windowHandle(), Qt::Key_Tab);
    EXPECT_FALSE(widget(opt1)->hasFocus() || widget(opt2)->hasFocus()) << "tab " << i;
  }

  // Enabled again, the frame lets input through; an option's own Enabled
  // greys it.
  options.setEnabled(true);
  opt1.setEnabled(false);
  win->sync();
  EXPECT_TRUE(look()[1] == enabled[1]);
  EXPECT_FALSE(look()[0] == enabled[0]);
  QTest::mouseClick(widget(opt2), Qt::LeftButton);
  EXPECT_EQ(opt2.value(), 1);
}

TEST_F(BinderTest, TypedCharactersPassThePreviewThenTheFocusedBox) {
  focusOn(edit);
  type("a5bx");
  EXPECT_EQ(edit.text(), "aby");
  EXPECT_EQ(widget<QLineEdit>(edit)->text(), "aby");
  EXPECT_EQ(takeLog(), (std::vector<std::string>{"key a", "change edit a", "key 5", "key b", "change edit ab",
                                                 "key x", "change edit aby"}));

  // A character beyond single bytes reaches the preview as "?" and the box
  // as typed.
  QKeyEvent zhe(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("Ж"));
  QApplication::sendEvent(widget(edit), &zhe);
  EXPECT_EQ(edit.text(), "abyЖ");
  EXPECT_EQ(takeLog(), (std::vector<std::string>{"key ?", "change edit abyЖ"}));

  // The focus the user gives by mouse goes back to the model.
  QTest::mouseClick(widget(locked), Qt::LeftButton);
  EXPECT_EQ(form.focused(), &locked);
  takeLog();
  type("z");
  EXPECT_EQ(locked.text(), "fixed");
  EXPECT_EQ(takeLog(), std::vector<std::string>{"key z"});

  // Keypad digits with Num Lock on come as their digit.
  QTest::keyClick(win->windowHandle(), Qt::Key_8, Qt::KeypadModifier);
  EXPECT_EQ(takeLog(), std::vector<std::string>{"key 8"});
}

TEST_F(BinderTest, LockedBoxesNeitherTakeTheFocusOnTheirOwnNorShowASelection) {
  auto* fixed = widget<QLineEdit>(locked);
  // Qt hands the focus of a control that hides to the next one in the Tab
  // round, which comes right after the editable box.
  focusOn(edit);
  edit.setVisible(false);
  win->sync();
  EXPECT_FALSE(fixed->hasFocus());
  EXPECT_FALSE(fixed->hasSelectedText());
  edit.setVisible(true);
  win->sync();
  QTest::mouseClick(widget(edit), Qt::LeftButton);
  ASSERT_TRUE(widget(edit)->hasFocus());
  QTest::keyClick(win->windowHandle(), Qt::Key_Tab);
  EXPECT_FALSE(fixed->hasFocus());

  // Clicked, it takes the focus, and a new text or a second showing leaves
  // it unselected.
  QTest::mouseClick(fixed, Qt::LeftButton);
  ASSERT_TRUE(fixed->hasFocus());
  locked.setText("warning");
  locked.setVisible(false);
  win->sync();
  locked.setVisible(true);
  locked.setFocus();
  win->sync();
  EXPECT_EQ(fixed->text(), "warning");
  EXPECT_FALSE(fixed->hasSelectedText());
}

// A locked box shows its text without handing it to the line edit; the
// line edit has it the moment the player reaches the box or it is unlocked.
TEST_F(BinderTest, ALockedBoxHoldsItsTextForTheMouseTheKeysAndAnUnlock) {
  auto* line = widget<QLineEdit>(locked);
  locked.setText("shown");
  win->sync();
  EXPECT_EQ(static_cast<view::TextBox*>(line)->text(), "shown");
  QTest::mouseClick(line, Qt::LeftButton);
  ASSERT_TRUE(line->hasFocus());
  EXPECT_EQ(line->text(), "shown");
  QTest::keyClick(win->windowHandle(), Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(line->selectedText(), "shown");

  // Written while locked and out of the focus, then unlocked: the box edits
  // the text it showed, typing after it.
  focusOn(edit);
  locked.setText("held");
  win->sync();
  locked.setLocked(false);
  win->sync();
  EXPECT_EQ(line->text(), "held");
  focusOn(locked);
  type("ab");
  EXPECT_EQ(locked.text(), "heldab");
  EXPECT_EQ(line->text(), "heldab");
}

// Captions of the game's narrow locked boxes: every column of ink that the
// text has when drawn freely shows inside the box's edge.
TEST(LockedBox, NarrowCaptionsShowWhole) {
  struct Case {
    const char* text;
    float width, height, size;
    toolkit::Align align;
  } cases[] = {
      {" 10", 615, 525, 20.25f, toolkit::Align::Left},  // a shirt number's leading blank
      {"<IQ", 465, 240, 9.75f, toolkit::Align::Left},
      {"<AI spd", 825, 240, 9.75f, toolkit::Align::Center},
  };
  auto inkColumns = [](const QImage& img, QRect area) {
    const QColor ground = img.pixelColor(area.topLeft());
    int n = 0;
    for (int x = area.left(); x <= area.right(); ++x)
      for (int y = area.top(); y <= area.bottom(); ++y)
        if (img.pixelColor(x, y) != ground) {
          ++n;
          break;
        }
    return n;
  };
  for (const Case& k : cases) {
    toolkit::TestPlatform platform;
    toolkit::Form form{platform, "Narrow"};
    form.width = 3000;
    form.height = 1500;
    form.font = {"Georgia", 9.75f, true};
    Control& box = form.add(Kind::TextBox, "box", -1, nullptr);
    box.move(0, 0, k.width, k.height);
    box.setFont({"Georgia", k.size, true});
    box.setAlignment(k.align);
    box.setLocked(true);
    box.setText(k.text);
    view::FormWindow win(form);
    win.present();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&win));
    QWidget* w = win.widgetOf(box);
    const QImage shown = w->grab().toImage();

    QImage free(400, 100, QImage::Format_RGB32);
    free.fill(Qt::white);
    QPainter p(&free);
    p.setFont(w->font());
    p.setPen(Qt::black);
    p.drawStaticText(10, 10, QStaticText(k.text));
    p.end();
    EXPECT_EQ(inkColumns(shown, w->rect().adjusted(2, 2, -2, -2)), inkColumns(free, free.rect())) << k.text;
  }
}

// A locked box hidden at the start is fitted to its text when it shows,
// and then looks exactly like its twin that was shown all along.
TEST(LockedBox, AHiddenBoxShowsAsItsTwinThatWasAlwaysShown) {
  toolkit::TestPlatform platform;
  toolkit::Form form{platform, "Twins"};
  form.width = 3000;
  form.height = 1500;
  form.font = {"Georgia", 9.75f, true};
  auto box = [&](const char* name, float left) -> Control& {
    Control& b = form.add(Kind::TextBox, name, -1, nullptr);
    b.move(left, 0, 1200, 300);
    b.setFont({"Georgia", 20.25f, true});
    b.setLocked(true);
    b.setText("Hg");
    return b;
  };
  Control& shown = box("shown", 0);
  Control& hidden = box("hidden", 1500);
  hidden.setVisible(false);
  view::FormWindow win(form);
  win.present();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&win));
  hidden.setVisible(true);
  win.sync();
  QWidget* early = win.widgetOf(shown);
  QWidget* late = win.widgetOf(hidden);
  EXPECT_LT(early->font().pixelSize(), 27) << "the text is fitted to the low box";
  EXPECT_EQ(late->font(), early->font());
  EXPECT_EQ(late->grab().toImage(), early->grab().toImage());
}

TEST_F(BinderTest, ScrollBarMovesComeBackOnceAndProgramWritesDoNotEcho) {
  auto* sb = widget<QScrollBar>(bar);
  EXPECT_EQ(sb->minimum(), 1);
  EXPECT_EQ(sb->maximum(), 6);
  EXPECT_EQ(sb->value(), 2);
  sb->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  sb->triggerAction(QAbstractSlider::SliderPageStepAdd);
  sb->triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(bar.value(), 6);
  EXPECT_EQ(takeLog(), (std::vector<std::string>{"change bar 3", "change bar 5", "change bar 6"}));

  // The program's own writes run their handlers in the model, once, and the
  // widgets only follow.
  bar.setValue(1);
  check.setValue(1);
  edit.setText("set");
  win->sync();
  EXPECT_EQ(sb->value(), 1);
  EXPECT_TRUE(widget<QCheckBox>(check)->isChecked());
  EXPECT_EQ(widget<QLineEdit>(edit)->text(), "set");
  EXPECT_EQ(takeLog(), (std::vector<std::string>{"change bar 1", "click check"}));
}

TEST_F(BinderTest, SyncTouchesOnlyTheControlsThatChanged) {
  EXPECT_EQ(win->sync(), 0);
  label.setText("moved");
  label.setLeft(3030);
  front.setVisible(false);
  EXPECT_EQ(win->sync(), 2);
  EXPECT_EQ(static_cast<view::Surface*>(widget(label))->text(), "moved");
  EXPECT_EQ(widget(label)->x(), 202);
  EXPECT_FALSE(widget(front)->isVisible());
  EXPECT_EQ(win->sync(), 0);

  // A refresh inside a handler shows the change at once.
  edit.setText("now");
  form.refresh();
  EXPECT_EQ(widget<QLineEdit>(edit)->text(), "now");
  EXPECT_EQ(win->sync(), 0);

  // Restacking follows a new order.
  front.setVisible(true);
  front.setZOrder(9);
  win->sync();
  EXPECT_EQ(win->grab().toImage().pixelColor(100, 40), QColor(0, 200, 0));
}

// A window's cursors and icon wait for its first frame, so a picture still
// being drawn never holds the window back; after that a new cursor shows
// at once.
TEST_F(BinderTest, CursorsAndTheIconShowOnceTheWindowIsDrawn) {
  toolkit::Form other{platform, "Other"};
  other.width = 1500;
  other.height = 1500;
  other.icon = 1;
  Control& spot = other.add(Kind::PictureBox, "spot", -1, nullptr);
  spot.move(0, 0, 600, 600);
  spot.setCursor(toolkit::Cursor::Cross);
  view::FormWindow drawn(other);
  drawn.present();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&drawn));
  for (int pass = 0; pass < 100 && drawn.cursorsHeld(); ++pass) QApplication::processEvents();
  EXPECT_EQ(drawn.widgetOf(spot)->cursor().shape(), Qt::CrossCursor);
  EXPECT_FALSE(drawn.windowIcon().isNull());
  spot.setCursor(toolkit::Cursor::SizeAll);
  drawn.sync();
  EXPECT_EQ(drawn.widgetOf(spot)->cursor().shape(), Qt::SizeAllCursor);
  spot.setCursor(toolkit::Cursor::Default);
  drawn.sync();
  EXPECT_FALSE(drawn.widgetOf(spot)->testAttribute(Qt::WA_SetCursor));
}

// A refresh inside a handler paints at once what changed and nothing
// else; a write that changes nothing paints nothing.
TEST_F(BinderTest, ARefreshPaintsWhatChangedAtOnceAndNothingElse) {
  PaintLog paints;
  QApplication::processEvents();
  paints.start();

  front.setBackColor(RGB(200, 200, 0));
  form.refresh();
  EXPECT_GE(paints.seen[widget(front)], 1);
  paints.seen.erase(widget(front));
  for (const auto& [w, n] : paints.seen) EXPECT_EQ(n, 0) << w->metaObject()->className();

  paints.seen.clear();
  front.setBackColor(RGB(200, 200, 0));
  form.refresh();
  QApplication::processEvents();
  EXPECT_TRUE(paints.seen.empty());

  // A locked box's new text, in letters of the same height as the old so
  // that its font stays as it was: the clock's next time shows at once.
  locked.setText("fired");
  form.refresh();
  EXPECT_GE(paints.seen[widget(locked)], 1);
  paints.stop();
}

}  // namespace

// A picture that covers its box spares Qt the ground beneath it; once the
// box shows a smaller picture, or grows past it, the ground shows again
// around the picture and nothing of the old one is left on the screen.
TEST_F(BinderTest, ThePictureBoxGroundShowsWhereItsPictureDoesNot) {
  const QRgb ground = qRgb(200, 40, 40);
  front.setBackColor(RGB(200, 40, 40));
  front.setBorder(toolkit::Border::None);
  const auto shownAt = [this](QPoint p) {
    win->sync();
    for (int round = 0; round < 3; ++round) QApplication::processEvents();
    const QImage shown = win->screen()->grabWindow(win->winId()).toImage();
    return shown.pixel(widget(front)->mapTo(win.get(), p)) & 0xffffff;
  };
  front.setPicture(assets::Pitch);
  EXPECT_NE(shownAt({30, 30}), ground & 0xffffff);
  front.setPicture(assets::Ball);
  EXPECT_EQ(shownAt({30, 30}), ground & 0xffffff) << "a smaller picture";
  EXPECT_NE(shownAt({10, 10}), ground & 0xffffff);
  // A box the ball covers, grown past it.
  front.move(1200, 300, 300, 300);
  front.setPicture(assets::Pitch);
  shownAt({10, 10});
  front.setPicture(assets::Ball);
  EXPECT_NE(shownAt({10, 10}), ground & 0xffffff);
  front.move(1200, 300, 600, 600);
  EXPECT_EQ(shownAt({30, 30}), ground & 0xffffff) << "a box grown past its picture";
}
