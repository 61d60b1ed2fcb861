// The form runtime's rules that the game leans on: nested presses, option
// groups per container, handlers that write their own control, timers
// switched inside ticks, tick order, dropped ticks and the key preview.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/form.h"
#include "toolkit/platform.h"

using namespace toolkit;

namespace {

// The platform is declared before the form because members are built in that order and the form is
// constructed on it. Each test gets a fresh set, so clock, controls and log start anew.
struct RuntimeTest : ::testing::Test {
  TestPlatform platform;
  Form form{platform, "F"};
  std::vector<std::string> log;
};

TEST_F(RuntimeTest, PressRunsNestedAndTheCallerGoesOnAfter) {
  Control& a = form.add(Kind::CommandButton, "A");
  Control& b = form.add(Kind::CommandButton, "B");
  a.onClick = [&] {
    log.push_back("a in");
    // The handler of B runs to its end inside this call, which is why "b" lands between the two
    // entries of A.
    b.press();
    log.push_back("a out");
  };
  b.onClick = [&] { log.push_back("b"); };
  a.mouseClick();
  EXPECT_EQ(log, (std::vector<std::string>{"a in", "b", "a out"}));
}

TEST_F(RuntimeTest, OptionGroupsAreKeptPerContainer) {
  Control& f1 = form.add(Kind::Frame, "F1");
  Control& f2 = form.add(Kind::Frame, "F2");
  Control& x0 = form.add(Kind::OptionButton, "X", 0, &f1);
  Control& x1 = form.add(Kind::OptionButton, "X", 1, &f1);
  // Shares the name X with the other two but sits in F2: the container, not the name, decides the
  // group.
  Control& y0 = form.add(Kind::OptionButton, "X", 10, &f2);
  int clicks = 0;
  for (Control* c : {&x0, &x1, &y0}) c->onClick = [&] { ++clicks; };
  x0.setValue(1);
  y0.setValue(1);
  x1.setValue(1);
  EXPECT_EQ(x0.value(), 0);
  EXPECT_EQ(x1.value(), 1);
  EXPECT_EQ(y0.value(), 1) << "choosing in one frame must leave the other alone";
  // Three choices, three clicks: x0 lost its value when x1 was chosen, but being cleared runs no
  // handler.
  EXPECT_EQ(clicks, 3);
  // A program choice of the chosen option runs its handler again; a
  // mouse click on it does not.
  x1.setValue(1);
  EXPECT_EQ(clicks, 4);
  x1.mouseClick();
  EXPECT_EQ(clicks, 4);
  x0.mouseClick();
  EXPECT_EQ(clicks, 5);
  EXPECT_EQ(x1.value(), 0);
}

TEST_F(RuntimeTest, ValueWritesRunHandlersOnlyOnChangeAndNeverReenter) {
  Control& box = form.add(Kind::CheckBox, "Box");
  Control& bar = form.add(Kind::HScrollBar, "Bar");
  bar.setRange(1, 6);
  // Set before onChange is attached, so the bar starts at 2 with barChanges still 0.
  bar.setValue(2);
  int boxClicks = 0, barChanges = 0;
  box.onClick = [&] {
    ++boxClicks;
    // This write changes 1 back to 0 while the click handler is running. It takes effect but
    // starts no second click, so boxClicks rises by one per tick of the box, not two.
    box.setValue(0);  // a handler that unticks its own box
  };
  bar.onChange = [&] { ++barChanges; };

  box.mouseClick();
  EXPECT_EQ(boxClicks, 1);
  EXPECT_EQ(box.value(), 0);
  box.setValue(0);
  EXPECT_EQ(boxClicks, 1) << "no change, no click";
  box.setValue(1);
  EXPECT_EQ(boxClicks, 2);

  bar.setValue(2);
  EXPECT_EQ(barChanges, 0);
  bar.setValue(6);
  bar.userSetValue(99);  // clamped to the maximum it already has
  EXPECT_EQ(bar.value(), 6);
  EXPECT_EQ(barChanges, 1);
}

TEST_F(RuntimeTest, UserInputIsRefusedByHiddenDisabledOrUnloadedControls) {
  Control& frame = form.add(Kind::Frame, "Fr");
  Control& inner = form.add(Kind::CommandButton, "In", -1, &frame);
  Control& text = form.add(Kind::TextBox, "T");
  int clicks = 0;
  inner.onClick = [&] { ++clicks; };
  // Only the frame is disabled; the button inside refuses the click because its container does.
  frame.setEnabled(false);
  inner.mouseClick();
  frame.setEnabled(true);
  inner.setVisible(false);
  inner.mouseClick();
  EXPECT_EQ(clicks, 0);
  // The button is still hidden here, yet its handler runs and clicks becomes 1.
  inner.press();  // a program press is no user action
  EXPECT_EQ(clicks, 1);

  text.setLocked(true);
  text.userSetText("x");
  EXPECT_EQ(text.text(), "");
  text.setLocked(false);
  text.setMaxLength(2);
  // The limit of 2 counts characters, not bytes: four of the six bytes stay, and no character is
  // cut in half.
  text.userSetText("\xC3\xA9\xC3\xA9\xC3\xA9");  // three two-byte characters
  EXPECT_EQ(text.text(), "\xC3\xA9\xC3\xA9");

  form.unload();
  // Showing the button again rules out hiding as the reason for the refusal: the unloaded form
  // alone keeps clicks at 1.
  inner.setVisible(true);
  inner.mouseClick();
  EXPECT_EQ(clicks, 1);
}

TEST_F(RuntimeTest, KeyPreviewSeesTheKeyFirstThenTheFocusedTextBox) {
  Control& text = form.add(Kind::TextBox, "T");
  form.keyPreview = true;
  // The key comes by reference, so setting it to 0 swallows it before the text box gets it. The
  // box goes "a", "ab", stays "ab" on x, and returns to "a" on key 8, the backspace. The form sees
  // that one too, hence four log entries.
  form.onKeyPress = [&](int& k) {
    log.push_back(std::string("form ") + char(k) + " sees '" + text.text() + "'");
    if (k == 'x') k = 0;
  };
  text.setFocus();
  for (char c : std::string("abx")) form.keyPress(c);
  form.keyPress(8);
  EXPECT_EQ(text.text(), "a");
  EXPECT_EQ(log.front(), "form a sees ''");
  EXPECT_EQ(log.size(), 4u);
}

TEST_F(RuntimeTest, TimersSwitchedInsideTicksAndTicksDueTogetherInCreationOrder) {
  Timer& a = form.addTimer("A", 15, true);
  Timer& b = form.addTimer("B", 15, true);
  Timer& c = form.addTimer("C", 30, true);
  a.onTick = [&] {
    log.push_back("a" + std::to_string(platform.scheduler().now()));
    if (platform.scheduler().now() == 30) {
      a.setEnabled(false);  // itself
      // B, due at 30 as well, has not ticked yet when A switches it off, so "b30" is missing from
      // the log while C still ticks.
      b.setEnabled(false);  // and one due in the same instant
    }
  };
  b.onTick = [&] { log.push_back("b" + std::to_string(platform.scheduler().now())); };
  c.onTick = [&] {
    log.push_back("c" + std::to_string(platform.scheduler().now()));
    c.setEnabled(true);  // enabling a running timer changes nothing
  };
  platform.advance(60);
  EXPECT_EQ(log, (std::vector<std::string>{"a15", "b15", "a30", "c30", "c60"}));

  // Enabling again starts a fresh interval from now.
  log.clear();
  platform.advance(5);
  // The clock stands at 65, so the first tick is due at 80, off the old multiples of 15.
  a.setEnabled(true);
  platform.advance(15);
  EXPECT_EQ(log, (std::vector<std::string>{"a80"}));
}

TEST_F(RuntimeTest, RealTimeDropsMissedTicksAndUnloadStopsTimersForGood) {
  Timer& t = form.addTimer("T", 15, true);
  int ticks = 0;
  t.onTick = [&] { ++ticks; };
  auto& s = platform.scheduler();
  s.runDueDroppingMissed(14);
  EXPECT_EQ(ticks, 0);
  s.runDueDroppingMissed(200);  // a stall of many intervals: one tick, not thirteen
  EXPECT_EQ(ticks, 1);
  // After the single tick at 200 the next due time is 210, the first multiple of 15 still ahead.
  EXPECT_GT(s.nextDue(), 200);
  EXPECT_EQ(s.nextDue() % 15, 0) << "the beat keeps its phase";
  form.unload();
  t.setEnabled(true);
  platform.advance(1000);
  EXPECT_EQ(ticks, 1);
  // -1 means that no timer is due: enabling after the unload had no effect.
  EXPECT_EQ(s.nextDue(), -1);
}

TEST_F(RuntimeTest, EndingTheProgramStopsEveryTimer) {
  Timer& t = form.addTimer("T", 15, true);
  int ticks = 0;
  t.onTick = [&] {
    // Ends the program from inside the tick at 30; the rest of the 1000 ms brings no third tick.
    if (++ticks == 2) platform.endProgram();
  };
  platform.advance(1000);
  EXPECT_EQ(ticks, 2);
  EXPECT_TRUE(platform.ended());
}

TEST_F(RuntimeTest, WritesMarkOnlyChangedControlsDirty) {
  Control& a = form.add(Kind::PictureBox, "A");
  Control& b = form.add(Kind::PictureBox, "B");
  // Takes away whatever is marked so far, so that the next call returns only what the writes below
  // mark. B is written twice but listed once.
  form.takeDirty();
  a.setLeft(0);  // as it was
  b.setLeft(10.5f);
  b.setTop(3);
  auto dirty = form.takeDirty();
  ASSERT_EQ(dirty.size(), 1u);
  EXPECT_EQ(dirty[0], &b);
  EXPECT_EQ(b.left(), 10.5f);
  EXPECT_FALSE(form.anyDirty());
}

TEST_F(RuntimeTest, UnknownNamesAndIndexesThrow) {
  form.add(Kind::CommandButton, "G", 0);
  EXPECT_THROW(form.ctl("Nope"), std::out_of_range);
  EXPECT_THROW(form.group("G")(1), std::out_of_range);
  EXPECT_THROW(form.timer("T"), std::out_of_range);
  EXPECT_NO_THROW(form.group("G")(0));
}

TEST(RandomTest, SeedingRestartsAndTheUnseededSequenceIsFixed) {
  Random a, b;
  std::vector<double> first;
  for (int i = 0; i < 100; ++i) {
    double v = a.next();
    ASSERT_GE(v, 0.0);
    ASSERT_LT(v, 1.0);
    ASSERT_EQ(v, b.next());
    first.push_back(v);
  }
  // Both generators have drawn 100 values by now; the seed alone decides what follows.
  a.seed(1234);
  b.seed(1234);
  double x = a.next();
  EXPECT_EQ(x, b.next());
  a.seed(1234);
  EXPECT_EQ(a.next(), x);
  a.seed(-32760);
  EXPECT_NE(a.next(), x);
  EXPECT_EQ(a.seeds(), 3);

  ScriptedRandom s;
  s.script({0.25, 0.5});
  EXPECT_EQ(s.next(), 0.25);
  EXPECT_EQ(s.next(), 0.5);
  // Scripted values use up nothing of the real sequence, which starts at its first value.
  EXPECT_EQ(s.next(), first[0]) << "after the script, the real sequence";
}

TEST(RandomTest, DiceAreEvenlySpread) {
  Random r;
  r.seed(7);
  int counts[6] = {};
  // next() stays below 1, so the cast yields 0 to 5 and never leaves the array.
  for (int i = 0; i < 60000; ++i) ++counts[static_cast<int>(6 * r.next())];
  for (int n : counts) EXPECT_NEAR(n, 10000, 500);
}

}  // namespace
