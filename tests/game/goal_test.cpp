/*
 * Follows a goal from the end of the shot to the next kick-off. SetUp starts a match and lets the
 * line-up finish; shoot then skips the flight and calls EndKick, which also moves the clock on by
 * one kick. The goal timer ticks every 250 ms: eleven ticks flash the scoring side and the twelfth
 * counts the goal and sets up the kick-off. Scores and the Start button depend on that last tick.
 */
#include <string>
#include <vector>

#include "game/fixture.h"

namespace game::testing {
namespace {

struct GoalTest : MavoFixture {
  void SetUp() override {
    m->OpMode(0).setValue(1);
    m->Chq.setValue(1);
    m->CDgo.mouseClick();
    walk();
  }
  void walk() {
    for (int i = 0; i < 3000 && m->TimPlace.enabled(); ++i) advance(15);
    // A fatal check in a helper leaves the helper alone; the calling test goes on, marked as
    // failed.
    ASSERT_FALSE(m->TimPlace.enabled());
  }
  // The end of a flight into a goal: right goal for side 1, left for side 2.
  void shoot(int side) {
    m->ShotDir = side == 1 ? 2 : 6;
    m->KickDir = static_cast<int16_t>(m->ShotDir);
    m->EndKick();
  }
  void kicks(int n) {
    for (int i = 0; i < n; ++i) m->TikTok();
  }
  // Runs the sequence to its end; the tick after the shot comes 250 ms on.
  void sequence() {
    // Twelve ticks of 250 ms, three seconds in all.
    for (int t = 0; t < 12; ++t) advance(250);
    ASSERT_FALSE(m->TimSc.enabled());
  }
};

TEST_F(GoalTest, CreditedSideFlashesThenTheGoalCountsAndTheOtherSideKicksOff) {
  struct Goal {
    int side;
    float firstPhase;  // of the colour pair, carried over from the goal before
    const char* score1;
    const char* score2;
    int16_t diff;
  };
  // The goals are played in one match, so the order matters: scores add up, and diff is side 2's
  // goals minus side 1's. Eleven flashes, an odd number, leave the phase turned over, hence 0, 1,
  // 0, 1.
  const std::vector<Goal> goals = {
      {1, 0, "1", "0", -1},
      {1, 1.0f, "2", "0", -2},
      {2, 0, "2", "1", -1},
      {2, 1.0f, "2", "2", 0},
  };
  for (const Goal& g : goals) {
    SCOPED_TRACE(std::string(g.score1) + "-" + g.score2);
    // Tokens 1 to 11 belong to side 1 and 12 to 22 to side 2, the keeper first.
    int first = g.side == 1 ? 1 : 12;
    int others = g.side == 1 ? 12 : 1;
    toolkit::Color main = m->RainB(g.side == 1 ? 0 : 3).backColor();
    toolkit::Color second = m->RainB(g.side == 1 ? 1 : 2).backColor();
    toolkit::Color untouched = m->Player(others + 1).backColor();
    const std::string before = m->Goals(g.side).text();
    EXPECT_EQ(m->FlashPhase, g.firstPhase);
    shoot(g.side);
    ASSERT_TRUE(m->TimSc.enabled());

    for (int tick = 1; tick <= 11; ++tick) {
      advance(250);
      // Starting from phase 0 the first tick shows the main colour and the second the reversed
      // pair; starting from phase 1 it is the other way round.
      bool reversed = (tick % 2 == 1) == (g.firstPhase != 0);
      toolkit::Color a = reversed ? second : main, b = reversed ? main : second;
      for (int i = first; i < first + 11; ++i) {
        EXPECT_EQ(m->Player(i).backColor(), a) << tick << " " << i;
        EXPECT_EQ(m->Tnum(i).backColor(), a) << tick << " " << i;
        EXPECT_EQ(m->Tnum(i).foreColor(), b) << tick << " " << i;
      }
      EXPECT_EQ(m->Player(others + 1).backColor(), untouched);
      EXPECT_EQ(m->Goals(g.side).text(), before);
    }
    EXPECT_TRUE(m->TimSc.enabled());
    advance(250);

    EXPECT_FALSE(m->TimSc.enabled());
    EXPECT_EQ(m->FlashTicks, 0);
    EXPECT_EQ(m->Goals(1).text(), g.score1);
    EXPECT_EQ(m->Goals(2).text(), g.score2);
    EXPECT_EQ(m->GoalDiff, g.diff);
    EXPECT_EQ(m->Turn, g.side == 1 ? 2.0f : 1.0f);
    EXPECT_EQ(m->BallHolder, g.side == 1 ? 20.0f : 9.0f);
    EXPECT_EQ(m->Scorer, 0);
    EXPECT_EQ(m->ShotDir, -1);
    EXPECT_EQ(m->RollReady, 1.0f);
    EXPECT_EQ(m->PlaceMode, PlaceKickOff);
    EXPECT_TRUE(m->TimPlace.enabled());
    EXPECT_TRUE(m->TimB.enabled());
    EXPECT_TRUE(m->Lablurb.visible());
    EXPECT_EQ(m->Cdice.backColor(), toolkit::RGB(255, 255, 255));
    EXPECT_EQ(m->Cdice.picture(), m->Di(0).picture());
    for (int d = 0; d <= 7; ++d) {
      EXPECT_EQ(m->GoalFlag[d], -1);
      EXPECT_FALSE(m->CDdest(d).visible());
    }
    // Back in the side's own colours: the keeper reversed.
    EXPECT_EQ(m->Player(first).backColor(), second);
    EXPECT_EQ(m->Player(first + 1).backColor(), main);
    // The line-up has to finish before the next shot.
    walk();
  }
}

TEST_F(GoalTest, GoalWithTheKickThatReachesHalfTimeGetsTheLastKickOff) {
  for (int side : {1, 2}) {
    SCOPED_TRACE(side);
    // Start is disabled during a match, so it is enabled by hand to begin afresh for each side.
    m->CDgo.setEnabled(true);
    m->CDgo.mouseClick();
    walk();
    // The shot itself brings the 180th kick: 180 * 15 seconds is 45:00.
    kicks(179);
    int16_t firstHalf = m->KickOffSide;
    shoot(side);
    // Half time has come within the kick, with its own kick-off.
    EXPECT_EQ(m->TXgame(0).text(), "Half");
    EXPECT_EQ(m->KickOffSide, 3 - firstHalf);
    EXPECT_EQ(m->Turn, static_cast<float>(3 - firstHalf));
    sequence();
    EXPECT_EQ(m->Goals(side).text(), "1");
    // The goal's kick-off replaces the one from half time and goes to the side that conceded,
    // while KickOffSide keeps its half-time value.
    EXPECT_EQ(m->Turn, static_cast<float>(3 - side));
    EXPECT_EQ(m->KickOffSide, 3 - firstHalf);
    EXPECT_TRUE(m->TimPlace.enabled());
  }
}

TEST_F(GoalTest, StartWaitsUntilTheLastKicksGoalHasCounted) {
  struct Case {
    const char* name;
    bool goal;
  };
  for (const Case& c : {Case{"a pass ends the match", false}, Case{"a goal ends the match", true}}) {
    SCOPED_TRACE(c.name);
    m->CDgo.setEnabled(true);
    m->CDgo.mouseClick();
    walk();
    kicks(359);
    if (c.goal)
      shoot(2);
    else
      m->TikTok();
    EXPECT_EQ(m->MatchEnd, "ended");
    // After a pass Start comes back at once; after a goal it waits, as a new match begun now would
    // be overtaken by the running sequence.
    EXPECT_EQ(m->CDgo.enabled(), !c.goal);
    EXPECT_EQ(m->ChtenFIF.enabled(), !c.goal);
    if (!c.goal) continue;

    for (int t = 1; t <= 11; ++t) {
      advance(250);
      m->CDgo.mouseClick();  // refused: the button is still disabled
      EXPECT_FALSE(m->CDgo.enabled());
      // The count going on by one shows that the click neither restarted nor stopped the sequence.
      EXPECT_EQ(m->FlashTicks, t);
    }
    advance(250);
    EXPECT_FALSE(m->TimSc.enabled());
    EXPECT_EQ(m->Goals(1).text(), "0");
    EXPECT_EQ(m->Goals(2).text(), "1");
    EXPECT_TRUE(m->CDgo.enabled());
    EXPECT_TRUE(m->ChtenFIF.enabled());

    // The next match starts clean and no goal sequence follows it in.
    m->CDgo.mouseClick();
    // Longer than the 3000 ms of a full sequence, so one left running would have changed the score
    // by now.
    advance(5000);
    EXPECT_EQ(m->Goals(2).text(), "0");
    EXPECT_EQ(m->MatchEnd, "");
  }
}

}  // namespace
}  // namespace game::testing
