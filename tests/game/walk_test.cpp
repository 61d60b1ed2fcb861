#include <cmath>
#include <cstdlib>

#include "game/fixture.h"

namespace game::testing {
namespace {

struct WalkTest : MavoFixture {
  void SetUp() override { m->OpMode(0).setValue(1); }
  float targetLeft(int k) const { return static_cast<float>(495 + 900 * (m->PlayerCol[k] - 1)); }
  float targetTop(int k) const { return static_cast<float>(1935 + 900 * (m->PlayerRow[k] - 1)); }
  // One walk tick; false once the walk has ended.
  bool tick() {
    advance(15);
    return m->TimPlace.enabled();
  }
  void walkToTheEnd() {
    for (int i = 0; i < 3000 && tick();) ++i;
    ASSERT_FALSE(m->TimPlace.enabled());
  }
};

TEST_F(WalkTest, QuickplayHandsOverInTheFirstTickTheBallStandsStill) {
  struct Case {
    float left, top;  // the ball when the walk begins
    int ticks;        // of the walk, the hand-over's included
    float endLeft, endTop;
  };
  const Case cases[] = {
      {7515, 5355, 1, 7515, 5355},         // already inside its window
      {7815, 5355, 20, 7530, 5355},        // from the right it stops at 7530
      {7200, 5355, 21, 7500, 5355},        // from the left at 7500
      {7207.5f, 5000.4f, 24, 7500, 5340},  // off the grid: snapped to 7200, 4995 first
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ticks);
    m = std::make_unique<Mavo>(platform);
    m->OpMode(0).setValue(1);
    m->Chq.setValue(1);
    m->CDgo.mouseClick();
    m->Ball.move(c.left, c.top);
    for (int k = 1; k <= 22; ++k) {
      EXPECT_EQ(m->Player(k).left(), targetLeft(k));
      EXPECT_EQ(m->Player(k).top(), targetTop(k));
    }
    int n = 1;
    while (tick() && n < 100) ++n;
    EXPECT_EQ(n, c.ticks);
    EXPECT_EQ(m->PlaceTicks, c.ticks);
    EXPECT_EQ(m->Ball.left(), c.endLeft);
    EXPECT_EQ(m->Ball.top(), c.endTop);
    EXPECT_TRUE(m->TimB.enabled());
    EXPECT_FALSE(m->TXstart.visible());
    int holder = static_cast<int>(m->BallHolder);
    EXPECT_EQ(m->BallCol, m->PlayerCol[holder]);
    EXPECT_EQ(m->BallRow, m->PlayerRow[holder]);
  }
}

TEST_F(WalkTest, TokensWalkFifteenTwipsPerAxisUntilTheFarthestArrives) {
  m->CDgo.mouseClick();
  int longest = 0;
  for (int k = 1; k <= 22; ++k) {
    int dx = static_cast<int>(std::abs(targetLeft(k) - m->Player(k).left()));
    int dy = static_cast<int>(std::abs(targetTop(k) - m->Player(k).top()));
    ASSERT_EQ(dx % 15, 0);
    ASSERT_EQ(dy % 15, 0);
    longest = std::max({longest, dx / 15, dy / 15});
  }
  ASSERT_GT(longest, 100);

  int n = 0;
  bool running = true;
  while (running && n < 3000) {
    float left[23], top[23];
    for (int k = 1; k <= 22; ++k) left[k] = m->Player(k).left(), top[k] = m->Player(k).top();
    running = tick();
    ++n;
    for (int k = 1; k <= 22; ++k) {
      EXPECT_EQ(std::abs(m->Player(k).left() - left[k]), std::min(15.f, std::abs(targetLeft(k) - left[k])));
      EXPECT_EQ(std::abs(m->Player(k).top() - top[k]), std::min(15.f, std::abs(targetTop(k) - top[k])));
    }
    EXPECT_FALSE(m->TimB.enabled() && running);
  }
  EXPECT_EQ(n, longest);
  EXPECT_TRUE(m->TimB.enabled());
}

TEST_F(WalkTest, AfterASubstitutionTheBallWalksWithItsHolder) {
  m->Chq.setValue(1);
  m->CDgo.mouseClick();
  walkToTheEnd();

  // Player 2 always draws a new column in row 1 on "Varied", so he walks.
  m->PlaceMode = PlaceSub;
  m->SubTicks = 300;
  m->SubOff = 5;
  m->BallHolder = 2;
  m->Turn = 1.0f;
  toolkit::Control& h = m->Player(2);
  m->Ball.move(h.left() + 300, h.top() + 450);
  m->SetPlay();
  ASSERT_NE(h.left(), targetLeft(2));

  int n = 0;
  while (tick() && n < 3000) {
    ++n;
    EXPECT_GE(m->Ball.left(), h.left() + 300);
    EXPECT_LE(m->Ball.left(), h.left() + 600);
    EXPECT_GE(m->Ball.top(), h.top() + 300);
    EXPECT_LE(m->Ball.top(), h.top() + 600);
  }
  EXPECT_GT(n, 10);
  EXPECT_EQ(h.left(), targetLeft(2));
  EXPECT_EQ(m->BallCol, m->PlayerCol[2]);
  EXPECT_EQ(m->BallRow, 1);
  EXPECT_EQ(m->SubTicks, 0);
  EXPECT_EQ(m->SubOff, 0);
}

TEST_F(WalkTest, TokenOffTheGridEndsTheWalkByTimeOut) {
  m->Chq.setValue(1);
  m->CDgo.mouseClick();
  m->Player(3).setLeft(targetLeft(3) + 7);
  m->TimTeam.setEnabled(false);
  m->SubTicks = 5;
  m->BallCol = 2;
  m->BallRow = 2;

  for (int n = 1; n <= 1024; ++n) ASSERT_TRUE(tick()) << n;
  EXPECT_NE(m->Player(3).left(), targetLeft(3));
  EXPECT_FALSE(m->TimB.enabled());
  EXPECT_FALSE(tick());
  EXPECT_EQ(m->PlaceTicks, 1025);
  EXPECT_TRUE(m->TimB.enabled());
  EXPECT_TRUE(m->TimTeam.enabled());
  // Only the timers change: the hand-over's own steps have not run.
  EXPECT_EQ(m->SubTicks, 5);
  EXPECT_EQ(m->BallCol, 2);
  EXPECT_EQ(m->BallRow, 2);
  EXPECT_TRUE(m->TXstart.visible());
}

TEST_F(WalkTest, ComputerFormationIsChosenAtTick150OnlyAgainstTheComputer) {
  for (int mode = 0; mode <= 2; ++mode) {
    SCOPED_TRACE(mode);
    m = std::make_unique<Mavo>(platform);
    m->OpMode(mode).setValue(1);
    m->CDgo.mouseClick();
    // The once-a-second tick chooses a formation too; keep it out.
    m->TimTeam.setEnabled(false);
    m->TimAI.setEnabled(false);
    m->GoalDiff = 99;  // the choice brings it up to date
    for (int n = 1; n < 150; ++n) ASSERT_TRUE(tick());
    EXPECT_EQ(m->GoalDiff, 99);
    tick();
    EXPECT_EQ(m->GoalDiff, mode == 2 ? 0 : 99);
    if (mode != 2) continue;

    // Its press of side 2's option re-planned within that tick, so the walk
    // counts from 0 again and reaches 150 a second time; that press only
    // repaints.
    EXPECT_EQ(m->PlaceTicks, 0);
    EXPECT_EQ(m->FormChanged[2], 2.0f);
    m->GoalDiff = 99;
    for (int n = 1; n <= 150; ++n) ASSERT_TRUE(tick());
    EXPECT_EQ(m->GoalDiff, 0);
    EXPECT_EQ(m->PlaceTicks, 150);
  }
}

TEST_F(WalkTest, AReplanAtTick150SendsTokensThatHadArrivedOnToTheirNewSquares) {
  m->OpMode(2).setValue(1);
  m->CDgo.mouseClick();
  m->TimTeam.setEnabled(false);
  m->TimAI.setEnabled(false);
  for (int n = 1; n < 150; ++n) ASSERT_TRUE(tick());
  // Everyone on his square and the ball at rest: this tick would hand over,
  // were it not for the computer's new formation.
  for (int k = 1; k <= 22; ++k) m->Player(k).move(targetLeft(k), targetTop(k));
  m->Ball.move(7515, 5355);
  ASSERT_TRUE(tick());
  EXPECT_EQ(m->PlaceTicks, 0);
  int off = 0;
  for (int k = 1; k <= 22; ++k)
    off += m->Player(k).left() != targetLeft(k) || m->Player(k).top() != targetTop(k);
  EXPECT_GT(off, 0) << "the re-plan drew the same squares; the case shows nothing";
  walkToTheEnd();
  for (int k = 1; k <= 22; ++k) {
    EXPECT_EQ(m->Player(k).left(), targetLeft(k)) << k;
    EXPECT_EQ(m->Player(k).top(), targetTop(k)) << k;
  }
}

}  // namespace
}  // namespace game::testing
