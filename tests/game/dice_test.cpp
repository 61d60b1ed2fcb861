/*
 * Checks which rolls are accepted, which of the eight direction flags a roll offers, and what it
 * resets. Directions run clockwise from 0, straight up; even ones are straight and odd ones
 * diagonal. The board has 16 columns and 8 rows, with goals beyond both ends at rows 4 and 5.
 * Tests place the ball with ready, then roll or work the dice button, and read flags, distances
 * and random draws.
 */
#include <string>

#include "assets/ids.h"
#include "kick_fixture.h"

namespace game::testing {
namespace {

using DiceTest = PlayFixture;

struct OfferCase {
  int col, row, dice;
  std::string offered;  // directions with a flag shown
  std::string goals;    // directions that end exactly in a goal
};

// A kick must end on a square or exactly in a goal. From (15, 4) a roll of 3 to the right would
// reach column 18, past the goal at 17, so direction 2 is missing there; from (12, 4) a roll of 5
// ends on 17 and scores.
TEST_F(DiceTest, OffersEveryDirectionThatStaysOnTheBoardOrEndsInAGoal) {
  const OfferCase cases[] = {
      {8, 5, 6, "26", ""},        {12, 4, 5, "26", "2"},   {16, 4, 1, "0234567", "23"},
      {1, 5, 1, "0123467", "67"}, {15, 4, 3, "04567", ""}, {1, 1, 6, "234", ""},
      {16, 8, 1, "067", ""},      {1, 8, 6, "012", ""},    {16, 1, 6, "456", ""},
      {3, 4, 3, "012346", "6"},  // the left mouth straight on; 7 ends on row 1 beyond the line
      {2, 3, 2, "012345", "5"},  // diagonal into the left goal's lower row
      {13, 8, 4, "0167", "1"},   // diagonal into the right goal's upper row
      {11, 5, 6, "26", "2"},     // the longest shot
      {5, 7, 6, "012", ""},      // 0 and 1 end exactly on row 1
      {5, 2, 6, "234", ""},      // 3 and 4 end exactly on row 8
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "ball (" << c.col << ", " << c.row << ") roll " << c.dice);
    ready(9, c.col, c.row);
    roll(c.dice);
    ASSERT_EQ(m->DiceVal, c.dice);
    const float L = squareLeft(c.col), T = squareTop(c.row);
    for (int d = 0; d <= 7; d++) {
      SCOPED_TRACE(::testing::Message() << "direction " << d);
      const bool offered = c.offered.find(char('0' + d)) != std::string::npos;
      const bool goal = c.goals.find(char('0' + d)) != std::string::npos;
      EXPECT_EQ(m->CDdest(d).visible(), offered);
      EXPECT_EQ(m->GoalFlag[d], goal ? 1 : -1);
      // The position of a hidden flag is not checked; its distances have a test of their own
      // below.
      if (!offered) continue;
      EXPECT_EQ(m->DistCol[d], DirColSign[d] ? c.dice : 0);
      EXPECT_EQ(m->DistRow[d], DirRowSign[d] ? c.dice : 0);
      // Diagonal flags sit 17.5 twips further in than straight ones, on both axes.
      const float inset = d % 2 ? 250.0f : 232.5f;
      // A goal flag has a fixed left on the net, while its top still follows the row it ends on.
      // Squares are 900 twips apart.
      const float left =
          goal ? (DirColSign[d] > 0 ? 14880.0f : 75.0f) : L + inset + 900.0f * DirColSign[d] * c.dice;
      EXPECT_EQ(m->CDdest(d).left(), left);
      EXPECT_EQ(m->CDdest(d).top(), T + inset + 900.0f * DirRowSign[d] * c.dice);
    }
  }
}

// Plain numbers, so that a mistake in the square helpers or sign tables used above can't cancel
// itself out: 6795 + 232.5 + 6 * 900 = 12427.5.
TEST_F(DiceTest, FlagsStandOnTheirSquaresAndGoalFlagsOnTheNets) {
  ready(9, 8, 5);  // token at 6795, 5535
  roll(6);
  EXPECT_EQ(m->CDdest(2).left(), 12427.5f);  // on (14, 5)
  EXPECT_EQ(m->CDdest(2).top(), 5767.5f);
  EXPECT_EQ(m->CDdest(6).left(), 1627.5f);  // on (2, 5)

  ready(9, 16, 4);  // token at 13995, 4635
  roll(1);
  EXPECT_EQ(m->CDdest(3).left(), 14880.0f);
  EXPECT_EQ(m->CDdest(3).top(), 5785.0f);  // the diagonal's +250, level with row 5
  EXPECT_EQ(m->CDdest(2).top(), 4867.5f);
  EXPECT_EQ(m->CDdest(7).left(), 13345.0f);

  ready(20, 1, 5);
  roll(1);
  EXPECT_EQ(m->CDdest(6).left(), 75.0f);
  EXPECT_EQ(m->CDdest(7).left(), 75.0f);
  EXPECT_EQ(m->CDdest(7).top(), 4885.0f);
}

TEST_F(DiceTest, DirectionsOffTheBoardKeepTheirClippedDistances) {
  // The computer weighs the clipped distances of the directions it may not kick.
  ready(9, 8, 5);
  roll(6);
  // Each axis is clipped by itself. From (8, 5) direction 1 keeps its 6 columns, up to 14, but has
  // 4 rows left before row 1.
  const int16_t cols[8] = {0, 6, 6, 6, 0, 6, 6, 6};
  const int16_t rows[8] = {4, 4, 0, 3, 3, 3, 0, 4};
  for (int d = 0; d <= 7; d++) {
    EXPECT_EQ(m->DistCol[d], cols[d]) << d;
    EXPECT_EQ(m->DistRow[d], rows[d]) << d;
  }
  ready(9, 16, 4);
  roll(1);
  // Column 17 on row 3 is beside the goal, so the column distance is cut to 0 while the row keeps
  // its 1.
  EXPECT_EQ(m->DistCol[1], 0);
  EXPECT_EQ(m->DistRow[1], 1);
  EXPECT_FALSE(m->CDdest(1).visible());
}

// Fills the window with leftovers of a contest and a goal first, so that a reset that failed to
// happen would show.
TEST_F(DiceTest, AcceptedRollEndsTheLastContestAndAwaitsTheKick) {
  ready(9, 8, 5);
  m->CDcontest(1).setPicture(m->Di(3).picture());
  m->CDcontest(2).setPicture(m->Di(5).picture());
  m->ContestWin = 22;
  m->PicGame.setVisible(true);
  m->FormChanged[1] = 1.0f;
  m->FormChanged[2] = 2.0f;
  m->Scorer = 2;
  m->ShotDir = 6;
  m->AIPhase = AIRoll;
  roll(4);
  EXPECT_EQ(m->CDcontest(1).picture(), m->Di(7).picture());
  EXPECT_EQ(m->CDcontest(2).picture(), m->Di(7).picture());
  EXPECT_EQ(m->ContestWin, 0);
  EXPECT_FALSE(m->PicGame.visible());
  EXPECT_EQ(m->FormChanged[1], 0);
  EXPECT_EQ(m->FormChanged[2], 0);
  EXPECT_EQ(m->Scorer, 0);
  EXPECT_EQ(m->ShotDir, -1);
  EXPECT_EQ(m->Cdice.picture(), m->Di(4).picture());
  EXPECT_EQ(m->Cdice.backColor(), toolkit::RGB(0, 0, 0));
  EXPECT_EQ(m->RollReady, -1.0f);
  EXPECT_EQ(m->AIPhase, AIChoose);

  ready(9, 8, 5);
  // An idle computer must stay idle through a roll, or a person's roll would set it choosing a
  // kick.
  m->AIPhase = AIIdle;
  roll(4);
  EXPECT_EQ(m->AIPhase, AIIdle);
}

TEST_F(DiceTest, RefusedRollChangesNothing) {
  struct Case {
    const char* why;
    void (*spoil)(Mavo&);
  };
  const Case cases[] = {
      {"before the first Start", [](Mavo& w) { w.Started = 0; }},
      {"during the line-up walk", [](Mavo& w) { w.TimPlace.setEnabled(true); }},
      {"during the substitution walk", [](Mavo& w) { w.TimSub.setEnabled(true); }},
      {"after the side has rolled", [](Mavo& w) { w.RollReady = -1.0f; }},
      {"after full time", [](Mavo& w) { w.MatchEnd = "ended"; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    ready(9, 8, 5);
    m->CDcontest(1).setPicture(m->Di(3).picture());
    m->CDcontest(2).setPicture(m->Di(5).picture());
    m->ContestWin = 22;
    m->DiceVal = 2;
    m->AIPhase = AIRoll;
    m->Cdice.setBackColor(toolkit::RGB(255, 255, 255));
    for (int d = 0; d <= 7; d++) m->CDdest(d).setVisible(false);
    // Spoiled last, so that the setup above can't undo it.
    c.spoil(*m);
    // Taken after the spoiling, since one case changes RollReady itself. From here to the end of
    // the loop body the name hides the fixture's ready.
    const float ready = m->RollReady;
    // A refused roll must not use up a random value, or later scripted values would go to the
    // wrong draws.
    const int draws = platform.random.draws();
    m->ClickDi();
    EXPECT_EQ(platform.random.draws(), draws);
    EXPECT_EQ(m->DiceVal, 2);
    EXPECT_EQ(m->RollReady, ready);
    EXPECT_EQ(m->AIPhase, AIRoll);
    EXPECT_EQ(m->ContestWin, 22);
    EXPECT_EQ(m->CDcontest(1).picture(), m->Di(3).picture());
    EXPECT_EQ(m->CDcontest(2).picture(), m->Di(5).picture());
    EXPECT_EQ(m->Cdice.backColor(), toolkit::RGB(255, 255, 255));
    for (int d = 0; d <= 7; d++) EXPECT_FALSE(m->CDdest(d).visible()) << d;
  }
}

TEST_F(DiceTest, DiceButtonRollsForTheSideThePlayModeLetsRoll) {
  enum Act { Click, MouseDown, MouseClick, Press };
  struct Case {
    Mode mode;
    int side;
    Act act;
    bool rolls;
  };
  // With MouseVsKeys side 1 rolls as the mouse button goes down and side 2 on the click. A full
  // mouse click by side 1 must therefore roll once, not again on release. Press gives the same
  // result as Click for the same mode and side.
  const Case cases[] = {
      {Free, 1, Click, true},
      {Free, 2, Click, true},
      {Free, 1, MouseDown, false},
      {Free, 2, MouseDown, false},
      {Free, 2, Press, true},
      {MouseVsKeys, 1, Click, false},
      {MouseVsKeys, 2, Click, true},
      {MouseVsKeys, 1, MouseDown, true},
      {MouseVsKeys, 2, MouseDown, false},
      {MouseVsKeys, 1, MouseClick, true},
      {MouseVsKeys, 2, Press, true},
      {MouseVsKeys, 1, Press, false},
      {VsAI, 1, Click, true},
      {VsAI, 2, Click, false},
      {VsAI, 1, MouseDown, false},
      {VsAI, 1, Press, true},
      {VsAI, 2, Press, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " side " << c.side << " act " << c.act);
    mode(c.mode);
    ready(c.side == 1 ? 9 : 20, 8, 5);
    m->TXoner.setVisible(true);
    // A second value behind the first shows a roll made twice.
    platform.random.script({face(3), face(5)});
    const int draws = platform.random.draws();
    switch (c.act) {
      case Click:
        m->Cdice.click();
        break;
      case MouseDown:
        m->Cdice.mouseDown();
        break;
      case MouseClick:
        m->Cdice.mouseClick();
        break;
      case Press:
        m->Cdice.press();
        break;
    }
    EXPECT_EQ(platform.random.draws() - draws, c.rolls ? 1 : 0);
    EXPECT_EQ(m->RollReady, c.rolls ? -1.0f : 1.0f);
    // The acts that include a click hide the label and move the focus even when the roll is
    // refused.
    if (c.act != MouseDown) {
      EXPECT_FALSE(m->TXoner.visible());
      EXPECT_TRUE(m->Cdice.hasFocus());
    }
    while (platform.random.pending() > 0) platform.random.next();
  }
}

// Side 2's roll must get through here even with VsAI, where the button refuses that side's clicks
// and presses.
TEST_F(DiceTest, ComputerRollIsAcceptedInEveryMode) {
  for (Mode k : {Free, MouseVsKeys, VsAI}) {
    mode(k);
    ready(20, 9, 4);
    roll(2);
    EXPECT_EQ(m->RollReady, -1.0f) << k;
  }
}

}  // namespace
}  // namespace game::testing
