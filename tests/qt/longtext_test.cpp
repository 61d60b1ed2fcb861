// A long text in an editable box: the line edit holds only a window of it,
// yet every key and click does to the whole text, and to the view, what
// Qt's own line edit does when it holds all of it. A second box with the
// same text and a length limit (which keeps it whole) is the yardstick.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <cctype>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/form.h"
#include "toolkit/platform.h"
#include "view/formwindow.h"
#include "view/widgets.h"

namespace {

using toolkit::Control;
using toolkit::Kind;

// Numbered words, so that word moves have somewhere to stop and every
// stretch of the text is unlike every other.
std::string longText() {
  std::string s;
  for (int i = 0; i < 800; ++i) s += "w" + std::to_string(10000 + i) + " ";
  return s;
}

// Where two long texts part, shortly; empty when they agree.
std::string firstDifference(const std::string& a, const std::string& b) {
  if (a == b) return "";
  size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  return "from " + std::to_string(i) + ": '" + a.substr(i, 20) + "' against '" + b.substr(i, 20) + "' (" +
         std::to_string(a.size()) + " and " + std::to_string(b.size()) + " long)";
}

struct Step {
  std::string name;
  std::function<void(QWidget*, Control&)> act;
};

Step key(const char* name, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier, int times = 1) {
  return {name, [=](QWidget* w, Control&) {
            for (int i = 0; i < times; ++i) QTest::keyClick(w, k, m);
          }};
}
Step typed(const std::string& text) {
  return {"type " + text.substr(0, 8),
          [=](QWidget* w, Control&) { QTest::keyClicks(w, QString::fromStdString(text)); }};
}
Step clickAt(int x) {
  return {"click at " + std::to_string(x), [=](QWidget* w, Control&) {
            QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(x, w->height() / 2));
          }};
}
// The game writes a name of its own into the box.
Step written(const std::string& text) {
  return {"written " + text.substr(0, 8), [=](QWidget*, Control& c) { c.setText(text); }};
}

class LongText : public ::testing::TestWithParam<std::vector<Step>> {
 protected:
  toolkit::TestPlatform platform;
  toolkit::Form form{platform, "Long"};
  Control& box = form.add(Kind::TextBox, "box");
  Control& yardstick = form.add(Kind::TextBox, "yardstick");
  std::unique_ptr<view::FormWindow> win;

  void SetUp() override {
    form.width = 3000;
    form.height = 1500;
    form.font = {"Georgia", 9.75f, true};
    // The size of a team-name box.
    box.move(150, 150, 2655, 465);
    yardstick.move(150, 750, 2655, 465);
    yardstick.setMaxLength(32766);
    box.setText(longText());
    yardstick.setText(longText());
    win = std::make_unique<view::FormWindow>(form);
    win->present();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(win.get()));
    QApplication::setActiveWindow(win.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(win.get()));
    box.setFocus();
    win->sync();
    QCoreApplication::processEvents();
  }

  view::TextBox* widget(const Control& c) { return dynamic_cast<view::TextBox*>(win->widgetOf(c)); }

  // The whole-text index of the first character in view.
  int firstInView(view::TextBox* t) {
    const QRect r = t->contentsRect().marginsRemoved(t->textMargins());
    return t->windowFrom() + t->cursorPositionAt(QPoint(r.left() + 1, r.center().y()));
  }
};

TEST_P(LongText, EveryStepDoesWhatItDoesToTheWholeText) {
  view::TextBox* ours = widget(box);
  view::TextBox* whole = widget(yardstick);
  ASSERT_TRUE(ours && whole);
  EXPECT_LT(ours->QLineEdit::text().size(), 400) << "the box holds all of its text";
  EXPECT_EQ(firstInView(ours), firstInView(whole));
  for (const Step& step : GetParam()) {
    SCOPED_TRACE(step.name);
    step.act(ours, box);
    step.act(whole, yardstick);
    win->sync();
    // What the player sees: both boxes painted, which is when a line edit
    // scrolls to its caret.
    QCoreApplication::processEvents();
    ours->repaint();
    whole->repaint();
    ASSERT_EQ(firstDifference(box.text(), yardstick.text()), "");
    EXPECT_EQ(ours->text(), whole->text());
    EXPECT_TRUE(ours->QLineEdit::selectedText() == whole->selectedText());
    EXPECT_EQ(ours->windowFrom() + ours->cursorPosition(), whole->cursorPosition());
    EXPECT_NEAR(firstInView(ours), firstInView(whole), 1);
  }
  // Once there is nothing selected the window is narrow again.
  if (!ours->hasSelectedText()) {
    EXPECT_LT(ours->QLineEdit::text().size(), 400);
  }
}

const std::vector<std::vector<Step>> kScripts = {
    {typed("abc"), typed("de"), key("Backspace", Qt::Key_Backspace, Qt::NoModifier, 3)},
    {typed(std::string(300, 'x'))},
    {key("Home", Qt::Key_Home), typed("a"), key("End", Qt::Key_End), typed("z")},
    {key("select all", Qt::Key_A, Qt::ControlModifier), typed("new")},
    {key("select to the start", Qt::Key_Home, Qt::ShiftModifier), key("Delete", Qt::Key_Delete)},
    {key("walk left", Qt::Key_Left, Qt::NoModifier, 700), typed("in"),
     key("Delete", Qt::Key_Delete, Qt::NoModifier, 5)},
    {key("Home", Qt::Key_Home), key("walk right", Qt::Key_Right, Qt::NoModifier, 700),
     key("Backspace", Qt::Key_Backspace, Qt::NoModifier, 4)},
    {key("Home", Qt::Key_Home), key("word right", Qt::Key_Right, Qt::ControlModifier, 40), typed("w"),
     key("word left", Qt::Key_Left, Qt::ControlModifier, 90),
     key("word delete", Qt::Key_Backspace, Qt::ControlModifier)},
    {key("walk left", Qt::Key_Left, Qt::NoModifier, 200),
     key("select left", Qt::Key_Left, Qt::ShiftModifier, 250), typed("s"),
     key("select right", Qt::Key_Right, Qt::ShiftModifier, 150), key("Delete", Qt::Key_Delete)},
    {key("walk left", Qt::Key_Left, Qt::NoModifier, 400), clickAt(20), typed("c"), clickAt(150), typed("d")},
    {key("walk left", Qt::Key_Left, Qt::NoModifier, 100),
     key("Backspace", Qt::Key_Backspace, Qt::NoModifier, 300),
     key("Delete", Qt::Key_Delete, Qt::NoModifier, 300)},
    {key("Home", Qt::Key_Home), written(longText() + "and more"), typed("!"), written("Short"), typed("er"),
     written(longText()), key("walk left", Qt::Key_Left, Qt::NoModifier, 60)},
};

INSTANTIATE_TEST_SUITE_P(Scripts, LongText, ::testing::ValuesIn(kScripts),
                         [](const ::testing::TestParamInfo<std::vector<Step>>& script) {
                           std::string n;
                           for (char ch : script.param.front().name + "_" + std::to_string(script.index))
                             n += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                           return n;
                         });

}  // namespace
