#include <string>
#include <vector>

#include "kick_fixture.h"

namespace game::testing {
namespace {

using BallTest = PlayFixture;

// Twips the side-1 boxes have moved toward the middle after tick t of a
// contested flight: 21 ticks in, one still, 21 back.
float slideAfter(int t) {
  if (t <= 21) return 15.0f * t;
  if (t == 22) return 315.0f;
  if (t <= 43) return 315.0f - 15.0f * (t - 22);
  return 0;
}

TEST_F(BallTest, FlightTickByTick) {
  struct Case {
    const char* what;
    bool contest;
  };
  for (const Case c : {Case{"a clean pass", false}, Case{"a 50/50 ball", true}}) {
    SCOPED_TRACE(c.what);
    restart();
    // From (8, 5) a roll of 3 right lands on (11, 5); player 13 runs from
    // (13, 6), and on a tie player 3 on (12, 7) is as near.
    ready(9, 8, 5);
    put(13, 13, 6);
    if (c.contest) put(3, 12, 7);
    roll(3);
    const float flagLeft = m->CDdest(2).left(), flagTop = m->CDdest(2).top();
    const float team1 = m->Team(1).left(), team2 = m->Team(2).left();
    const float goals1 = m->Goals(1).left(), goals2 = m->Goals(2).left();
    const double poss1 = m->PossCount[1];
    if (c.contest) platform.random.script({face(1), face(4)});
    m->CDdest(2).press();
    ASSERT_EQ(m->Receiver, 13);
    for (int t = 1; t <= 60; t++) {
      SCOPED_TRACE(::testing::Message() << "tick " << t);
      ticks(1);
      const float slide = c.contest ? slideAfter(t) : 0;
      EXPECT_EQ(m->Team(1).left(), team1 + slide);
      EXPECT_EQ(m->Team(2).left(), team2 - slide);
      EXPECT_EQ(m->Goals(1).left(), goals1 + slide);
      EXPECT_EQ(m->Goals(2).left(), goals2 - slide);
      if (t < 60) {
        ASSERT_EQ(m->KickDir, 2);
        EXPECT_EQ(m->BallHolder, 9);
      }
    }
    EXPECT_EQ(m->KickDir, -1);
    EXPECT_NEAR(m->Ball.left(), flagLeft, 0.01);
    EXPECT_NEAR(m->Ball.top(), flagTop, 0.01);
    EXPECT_EQ(m->Player(13).left(), squareLeft(11));
    EXPECT_EQ(m->Player(13).top(), squareTop(5));
    EXPECT_EQ(m->BallHolder, 13);
    EXPECT_EQ(m->PlayerCol[13], 11);
    EXPECT_EQ(m->PlayerRow[13], 5);
    EXPECT_EQ(m->BallCol, 11);
    EXPECT_EQ(m->BallRow, 5);
    EXPECT_EQ(m->Turn, 2.0f);
    EXPECT_EQ(m->RollReady, 1.0f);
    EXPECT_EQ(m->Cdice.backColor(), toolkit::RGB(255, 255, 255));
    EXPECT_TRUE(m->Cdice.hasFocus());
    EXPECT_EQ(m->PossCount[1], poss1 + 1);
    EXPECT_TRUE(m->TimB.enabled());
    // The new holder is held on his square from the next tick on.
    ticks(1);
    EXPECT_EQ(m->Player(13).left(), squareLeft(11));
  }
}

TEST_F(BallTest, PossessionSharesAreCutToWholePercentsAfterABlank) {
  struct Case {
    double before1, before2;
    int side;
    const char *text1, *text2;
  };
  const Case cases[] = {
      {0, 0, 1, " 100%", " 0%"},
      {0, 0, 2, " 0%", " 100%"},
      {1, 1, 2, " 33%", " 66%"},
      {3, 3, 1, " 57%", " 42%"},
  };
  for (const auto& c : cases) {
    restart();
    m->PossCount[1] = c.before1;
    m->PossCount[2] = c.before2;
    ready(c.side == 1 ? 9 : 20, 8, 5);
    roll(1);
    m->CDdest(2).press();
    ticks(60);
    EXPECT_EQ(m->Poses(1).text(), c.text1);
    EXPECT_EQ(m->Poses(2).text(), c.text2);
  }
}

TEST_F(BallTest, ShotScoresForTheGoalItEntersNotForTheKicker) {
  struct Case {
    int holder, col, row, dice, dir;
    int scorer;
  };
  const Case cases[] = {
      {20, 16, 4, 1, 3, 1},  // side 2 into the right goal: an own goal
      {9, 1, 5, 1, 6, 2},    // side 1 into the left goal: an own goal
      {9, 12, 4, 5, 2, 1},
      {20, 2, 3, 2, 5, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "holder " << c.holder << " dir " << c.dir);
    restart();
    ready(c.holder, c.col, c.row);
    const float turn = m->Turn;
    const float holderLeft = m->Player(c.holder).left();
    m->Lablurb.setVisible(true);
    roll(c.dice);
    const float flagLeft = m->CDdest(c.dir).left(), flagTop = m->CDdest(c.dir).top();
    m->CDdest(c.dir).press();
    ticks(60);
    EXPECT_EQ(m->Scorer, c.scorer);
    EXPECT_TRUE(m->TimSc.enabled());
    EXPECT_FALSE(m->TimB.enabled());
    EXPECT_FALSE(m->Lablurb.visible());
    EXPECT_EQ(m->KickDir, -1);
    EXPECT_NEAR(m->Ball.left(), flagLeft, 0.01);
    EXPECT_NEAR(m->Ball.top(), flagTop, 0.01);
    // The kick-off after the goal sequence sets these; the shot leaves them.
    EXPECT_EQ(m->BallHolder, c.holder);
    EXPECT_EQ(m->Turn, turn);
    EXPECT_EQ(m->BallCol, c.col);
    EXPECT_EQ(m->RollReady, -1.0f);
    EXPECT_EQ(m->Player(c.holder).left(), holderLeft);
  }
}

TEST_F(BallTest, TheClockTicksLastSoAHalfTimeKickOffStands) {
  struct Case {
    const char* what;
    int col, row, dice, dir;
    bool shot;
  };
  for (const Case c : {Case{"a pass", 8, 5, 2, 2, false}, Case{"a shot", 12, 4, 5, 2, true}}) {
    SCOPED_TRACE(c.what);
    restart();
    ready(9, c.col, c.row);
    m->Mins = 44;
    m->Secs = 0.45;
    m->KickOffSide = 1;
    roll(c.dice);
    m->CDdest(c.dir).press();
    ticks(60);
    EXPECT_EQ(m->TXtim.text(), "45:00");
    EXPECT_EQ(m->TimSc.enabled(), c.shot);
    // Side 2 kicks off the second half, whoever the kick reached.
    EXPECT_EQ(m->BallHolder, 20.0f);
    EXPECT_EQ(m->Turn, 2.0f);
    EXPECT_EQ(m->BallCol, 9);
    EXPECT_EQ(m->BallRow, 4);
  }
}

TEST_F(BallTest, PassToSide2ArmsTheComputer) {
  struct Case {
    int receiverAt;  // 15 stands on the target, or side 1's player 4 does
    float turn;
    bool armed;
  };
  for (const Case c : {Case{15, 2.0f, true}, Case{4, 1.0f, false}}) {
    restart();
    mode(VsAI);
    ready(20, 8, 5);
    put(c.receiverAt, 10, 5);
    roll(2);
    m->ClickSource = ClickByAI;
    m->CDdest(2).press();
    ticks(60);
    EXPECT_EQ(m->BallHolder, c.receiverAt);
    EXPECT_EQ(m->Turn, c.turn);
    EXPECT_EQ(m->TimAI.enabled(), c.armed);
    EXPECT_EQ(m->AIPhase, c.armed ? AIRoll : AIIdle);
    if (c.armed) {
      EXPECT_EQ(m->TimAI.interval(), m->Vai.value());
    }
  }
}

TEST_F(BallTest, BallWobblesInsideItsHoldersBox) {
  // The ball's corner keeps within 540 x 570 of the token's corner; a step
  // is renewed, pointing back in, only on an axis where it has left the box.
  struct Case {
    float dx, dy;  // ball corner relative to the token's
    std::vector<double> draws;
    int jiggleX, jiggleY;  // after the tick; before it 5 and -10
  };
  const Case cases[] = {
      {270, 270, {}, 5, -10},        {540, 570, {}, 5, -10},  {-30, 270, {0.5}, 10, -10},
      {570, 270, {0.9}, -15, -10},   {270, -30, {0.0}, 5, 5}, {270, 600, {0.0}, 5, -5},
      {-30, -30, {0.0, 0.9}, 15, 5},  // the top is looked at first
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "at " << c.dx << ", " << c.dy);
    ready(9, 8, 5);
    // The token stands off his square; the tick puts him back after the
    // ball has been measured against where he stood.
    const float L = squareLeft(8) - 45, T = squareTop(5) + 30;
    m->Player(9).move(L, T);
    m->Ball.move(L + c.dx, T + c.dy);
    m->JiggleX = 5;
    m->JiggleY = -10;
    const int draws = platform.random.draws();
    for (double r : c.draws) platform.random.script(r);
    ticks(1);
    EXPECT_EQ(platform.random.draws() - draws, static_cast<int>(c.draws.size()));
    EXPECT_EQ(m->JiggleX, c.jiggleX);
    EXPECT_EQ(m->JiggleY, c.jiggleY);
    EXPECT_EQ(m->Ball.left(), L + c.dx + c.jiggleX);
    EXPECT_EQ(m->Ball.top(), T + c.dy + c.jiggleY);
    EXPECT_EQ(m->Player(9).left(), squareLeft(8));
    EXPECT_EQ(m->Player(9).top(), squareTop(5));
  }
}

TEST_F(BallTest, NoFlightBeforeTheFirstStart) {
  ready(9, 8, 5);
  roll(2);
  m->CDdest(2).press();
  m->Started = 0;
  const float left = m->Ball.left();
  ticks(5);
  EXPECT_EQ(m->Ball.left(), left);
  EXPECT_EQ(m->KickTicks, 60.0);
}

}  // namespace
}  // namespace game::testing
