// The help box shows the help text's own lines, each on one line of the
// box, and the box stays on the screen.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <string>

#include "game/mavo.h"
#include "toolkit/platform.h"
#include "view/services.h"

namespace {

// How many lines the label shows at the width the box gave it.
int shownLines(const QLabel& label) {
  if (!label.wordWrap()) return int(label.text().count(QChar(10))) + 1;
  const int height = label.heightForWidth(label.contentsRect().width());
  return qRound(double(height) / QFontMetrics(label.font()).lineSpacing());
}

struct Shown {
  std::unique_ptr<QMessageBox> box;
  QLabel* label = nullptr;
};

Shown show(const std::string& text) {
  Shown s{view::QtMessageBox::build(text, "Free Brellow", 0)};
  s.box->show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(s.box.get()));
  s.label = s.box->findChild<QLabel*>("qt_msgbox_label");
  EXPECT_NE(s.label, nullptr);
  return s;
}

TEST(HelpBox, ShowsExactlyTheHelpTextsFifteenLines) {
  toolkit::TestPlatform platform;
  game::Mavo mavo(platform);
  mavo.CDhelp.mouseClick();
  ASSERT_EQ(platform.msgBoxes.shown.size(), 1u);
  const Shown s = show(platform.msgBoxes.shown[0].text);
  ASSERT_NE(s.label, nullptr);
  EXPECT_EQ(shownLines(*s.label), 15);
  EXPECT_LE(s.box->width(), s.box->screen()->availableGeometry().width());
}

TEST(HelpBox, ALineWiderThanTheScreenWrapsWithinIt) {
  std::string text;
  for (int i = 0; i < 200; ++i) text += "wide ";
  const Shown s = show(text + "\r" + "short");
  ASSERT_NE(s.label, nullptr);
  EXPECT_GT(shownLines(*s.label), 2);
  EXPECT_LE(s.box->width(), s.box->screen()->availableGeometry().width());
}

}  // namespace
