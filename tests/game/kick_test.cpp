/*
 * Plays single kicks from positions placed by hand and checks what the press of a flag decides on
 * the spot; the clock is not advanced. In each case ready() sets the holder, the ball and an
 * awaited roll, and roll() scripts a face so that the flags appear. The press then settles
 * direction, target square, shot or pass, and receiver. Other players must be placed before the
 * press, because the receiver is picked during it.
 */
#include <array>
#include <vector>

#include "kick_fixture.h"

namespace game::testing {
namespace {

using KickTest = PlayFixture;

TEST_F(KickTest, TurnGuardOfEachPlayMode) {
  // ClickSource is who presses: 0 a mouse click (or a key outside
  // "Mouse vs Keys"), 77 a key in "Mouse vs Keys", 33 the computer.
  struct Case {
    Mode mode;
    int side;
    float source;
    bool accepted;
  };
  const Case cases[] = {
      {Free, 1, 0, true},
      {Free, 2, 0, true},
      {Free, 2, ClickByKeys, true},
      {Free, 2, ClickByAI, true},
      {MouseVsKeys, 1, 0, true},
      {MouseVsKeys, 1, ClickByAI, true},
      {MouseVsKeys, 2, 0, false},
      {MouseVsKeys, 2, ClickByKeys, true},
      {MouseVsKeys, 2, ClickByAI, false},
      {VsAI, 1, 0, true},
      {VsAI, 2, 0, false},
      {VsAI, 2, ClickByKeys, false},
      {VsAI, 2, ClickByAI, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " side " << c.side << " source " << c.source);
    mode(c.mode);
    ready(c.side == 1 ? 9 : 20, 8, 5);
    roll(2);
    // The computer is given a pending choice and a running timer, so that an accepted kick can be
    // seen to cancel both and a refused one to leave both alone.
    m->AIPhase = AIChoose;
    m->TimAI.setEnabled(true);
    m->ClickSource = c.source;
    m->Cdice.setFocus();
    // The focus is moved from the dice to a flag, and an accepted kick has to hand it back as it
    // hides the flags.
    m->CDdest(6).setFocus();
    if (c.source == 0) {
      m->CDdest(2).mouseClick();
    } else {
      m->CDdest(2).press();
    }
    if (c.accepted) {
      EXPECT_EQ(m->KickDir, 2);
      EXPECT_EQ(m->KickTicks, 60.0);
      EXPECT_EQ(m->ClickSource, 0);
      EXPECT_EQ(m->AIPhase, AIIdle);
      EXPECT_FALSE(m->TimAI.enabled());
      EXPECT_TRUE(m->TimB.enabled());
      EXPECT_TRUE(m->Cdice.hasFocus());
      for (int d = 0; d <= 7; d++) EXPECT_FALSE(m->CDdest(d).visible()) << d;
    } else {
      EXPECT_EQ(m->KickDir, -1);
      EXPECT_TRUE(m->TimB.enabled());
      EXPECT_EQ(m->ClickSource, c.source);
      EXPECT_EQ(m->AIPhase, AIChoose);
      EXPECT_TRUE(m->TimAI.enabled());
      EXPECT_TRUE(m->CDdest(2).visible());
      EXPECT_TRUE(m->CDdest(6).visible());
    }
    m->TimAI.setEnabled(false);
  }
}

TEST_F(KickTest, GoalFlagMakesAShotOnTheGoalLine) {
  struct Case {
    int col, row, dice, dir;
    int shot;  // ShotDir, -1 for a pass
    int destCol, destRow;
    bool markStays;  // the pressed goal mark survives: it was the only one
  };
  // The target is the ball's square plus the roll along the direction: (12, 4) with a 5 in
  // direction 2 gives (17, 4), a shot, while direction 6 gives (7, 4), a pass. Shots end in column
  // 0 or 17. From (16, 4) with a 1, directions 2 and 3 both reach the goal, so pressing either one
  // clears both marks.
  const Case cases[] = {
      {16, 4, 1, 3, 3, 17, 5, false}, {16, 4, 1, 2, 2, 17, 4, false}, {1, 4, 1, 5, 5, 0, 5, false},
      {1, 5, 1, 7, 7, 0, 4, false},   {12, 4, 5, 2, 2, 17, 4, true},  {12, 4, 5, 6, -1, 7, 4, false},
      {8, 5, 2, 7, -1, 6, 3, false},  {8, 5, 6, 2, -1, 14, 5, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "ball (" << c.col << ", " << c.row << ") roll " << c.dice << " dir " << c.dir);
    ready(9, c.col, c.row);
    roll(c.dice);
    ASSERT_TRUE(m->CDdest(c.dir).visible());
    m->CDdest(c.dir).mouseClick();
    EXPECT_EQ(m->ShotDir, c.shot);
    EXPECT_EQ(m->DestCol, c.destCol);
    EXPECT_EQ(m->DestRow, c.destRow);
    for (int d = 0; d <= 7; d++) EXPECT_EQ(m->GoalFlag[d], c.markStays && d == c.dir ? 1 : -1) << d;
  }
}

struct ReceiverCase {
  const char* what;
  int holder, col, row, dice, dir;
  std::vector<std::array<int, 3>> players;  // index, column, row
  std::vector<double> contestDice;
  // `contestWin` is 0 without a contest, 11 when side 1 wins it and 22 when side 2 does.
  int receiver, contestWin;
  int die1 = 0, die2 = 0;  // faces on the team buttons after a contest
};

TEST_F(KickTest, NearestPlayerReceivesAndAnExactTieIsAContest) {
  // Both sides' nearest at sqrt(5) from (11, 5), reached along different axes.
  const std::vector<std::array<int, 3>> tie = {{7, 12, 7}, {3, 10, 7}, {15, 9, 4}, {13, 13, 6}};
  // In the first row the ball goes to (10, 5). Players 6 and 4 are both sqrt(2) away and opponent
  // 15 is 2 away, so 4 receives without a die being thrown. In the reroll row 4 against 4 settles
  // nothing, and 3 against 5 then gives the ball to side 2.
  const ReceiverCase cases[] = {
      {"team-mates equally near: the lower index",
       9,
       8,
       5,
       2,
       2,
       {{6, 9, 4}, {4, 11, 6}, {15, 12, 5}},
       {},
       4,
       0},
      {"the kicker himself", 9, 8, 5, 1, 2, {{15, 11, 5}}, {}, 9, 0},
      {"a strictly nearer opponent", 9, 8, 5, 2, 2, {{4, 11, 7}, {15, 10, 6}}, {}, 15, 0},
      {"sides tied, side 2 wins after a reroll",
       9,
       8,
       5,
       3,
       2,
       tie,
       {face(4), face(4), face(3), face(5)},
       13,
       22,
       3,
       5},
      {"sides tied, side 1 wins", 20, 8, 5, 3, 2, tie, {face(6), face(1)}, 3, 11, 6, 1},
      {"a shot is contested all the same",
       9,
       15,
       4,
       2,
       2,
       {{10, 16, 3}, {12, 16, 5}},
       {face(2), face(6)},
       12,
       22,
       2,
       6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Sends everyone off the board again, so that players placed for an earlier row cannot be the
    // nearest in this one.
    restart();
    ready(c.holder, c.col, c.row);
    for (const auto& p : c.players) put(p[0], p[1], p[2]);
    roll(c.dice);
    // Counted after the roll, whose own draw is not part of the contest. The contest faces are
    // queued after it too, or the roll could use one of them up.
    const int draws = platform.random.draws();
    for (double r : c.contestDice) platform.random.script(r);
    m->CDdest(c.dir).press();
    EXPECT_EQ(platform.random.draws() - draws, static_cast<int>(c.contestDice.size()));
    EXPECT_EQ(m->Receiver, c.receiver);
    EXPECT_EQ(m->ContestWin, c.contestWin);
    // Without a contest both team buttons show the picture of Di(7) instead of a rolled face.
    EXPECT_EQ(m->CDcontest(1).picture(), m->Di(c.contestWin ? c.die1 : 7).picture());
    EXPECT_EQ(m->CDcontest(2).picture(), m->Di(c.contestWin ? c.die2 : 7).picture());
  }
}

}  // namespace
}  // namespace game::testing
