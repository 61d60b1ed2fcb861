// "Help" shows the fixed instructions; "Exit" swaps the main window for the
// promotional one, whatever the match is doing.
#include <gtest/gtest.h>

#include <string>

#include "fixture.h"

namespace {

using HelpTest = game::testing::MavoFixture;

// The text is compared as a whole, so the space before the second carriage return counts, as does
// the lack of one after the last line.
TEST_F(HelpTest, HelpShowsFifteenLinesJoinedByCarriageReturns) {
  const std::string expected =
      "Keypad: Numlock the keypad to kick in 8 directions, 5=roll dice.\r"
      "Or use the mouse to click the dice-roll button (below the 'Start' button), \r"
      "then click the direction on the checked flags when they appear.\r"
      "\r"
      "When playing against AI, the IQ scroll-bar moves right to get smarter.\r"
      "There is no-offside-rule.\r"
      "\r"
      "Formation changes only effect at the start, half-time, after goals and substitutions.\r"
      "If all the players are already moving towards their new position then\r"
      "you can alter the formation during the moving process only once.\r"
      "Subs can be made only on your turn before you roll the dice.\r"
      "\r"
      "Change the team colors or names within 5 minutes of starting.\r"
      "The game works without the internet - feel free to give copies to your friends.\r"
      "Click the Title-Banners for details of the game online.";
  mavo().CDhelp.mouseClick();
  ASSERT_EQ(platform.msgBoxes.shown.size(), 1u);
  EXPECT_EQ(platform.msgBoxes.shown[0].text, expected);
  EXPECT_EQ(platform.msgBoxes.shown[0].title, "Free Brellow");
  EXPECT_EQ(platform.msgBoxes.shown[0].style, 0);
}

TEST_F(HelpTest, ExitDuringAMatchStopsTheMainWindowAndOpensThePromotion) {
  // Stays null until the program asks for a window to be shown. The click on Exit has to reach the
  // callback before it returns, because the pointer is tested straight afterwards.
  toolkit::Form* opened = nullptr;
  // As the desktop does: a shown window is activated.
  platform.onShowForm = [&](toolkit::Form& f) {
    opened = &f;
    f.activate();
  };
  mavo().CDgo.mouseClick();
  advance(100);  // in the middle of the line-up walk
  // Both values are sampled while the match is still running, to be compared once the clock has
  // gone on without the main window.
  const float ballLeft = mavo().Ball.left();
  const float blurbTick = mavo().BlurbTick;

  platform.random.script(0.7);  // the second advert comes first
  // Counted after the value is queued and before the click, so the difference holds just the draws
  // made by Exit and the activation it causes.
  const int draws = platform.random.draws();
  mavo().CDend.mouseClick();
  EXPECT_EQ(platform.random.draws() - draws, 1) << "one activation, one draw";
  EXPECT_FALSE(mavo().loaded());
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(opened->name(), "FormZelvane");
  EXPECT_TRUE(opened->shown());
  EXPECT_FALSE(opened->ctl("Picture1").visible());
  EXPECT_TRUE(opened->ctl("Picture2").visible());

  // Five seconds is five periods of a once-a-second timer and 333 of a 15 ms one, time enough for
  // a timer left running to change the sampled values.
  advance(5000);
  EXPECT_EQ(mavo().Ball.left(), ballLeft) << "no tick of the main window runs after Exit";
  EXPECT_EQ(mavo().BlurbTick, blurbTick);
  // Exit closes only the main window. The program ends when the promotional window's own button is
  // clicked.
  EXPECT_FALSE(platform.ended());
  opened->ctl("CDend").mouseClick();
  EXPECT_TRUE(platform.ended());
}

}  // namespace
