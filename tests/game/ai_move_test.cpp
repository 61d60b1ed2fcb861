// The computer's move choice, on positions set up by hand: the fields and
// flags a roll leaves, then one choice. The flags record their presses
// instead of kicking, so only the choice itself is under test.
#include <random>
#include <vector>

#include "game/fixture.h"

namespace game::testing {
namespace {

struct AIMoveTest : MavoFixture {
  std::vector<int> pressed;

  void SetUp() override {
    for (int d = 0; d < 8; ++d) m->CDdest(d).onClick = [this, d] { pressed.push_back(d); };
    park();
  }

  void park() {
    // Side 1 waits in the bottom-right corner, side 2 in the top-right one,
    // so a test decides who stands near the action.
    for (int p = 1; p <= 22; ++p) place(p, 16, p <= 11 ? 8 : 1);
  }

  void place(int p, double col, double row) {
    m->PlayerCol[p] = col;
    m->PlayerRow[p] = row;
  }

  // What a roll of `dice` offers from the ball's square: a direction whose
  // full distance stays on the board, or ends one column beyond it in a
  // goal mouth.
  void roll(int col, int row, int dice) {
    m->BallCol = static_cast<int16_t>(col);
    m->BallRow = static_cast<int16_t>(row);
    m->DiceVal = static_cast<int16_t>(dice);
    for (int d = 0; d < 8; ++d) {
      m->DistCol[d] = static_cast<int16_t>(DirColSign[d] ? dice : 0);
      m->DistRow[d] = static_cast<int16_t>(DirRowSign[d] ? dice : 0);
      const int tc = col + DirColSign[d] * dice, tr = row + DirRowSign[d] * dice;
      const bool goal = (tc == 0 || tc == 17) && (tr == 4 || tr == 5);
      const bool onBoard = tc >= 1 && tc <= 16 && tr >= 1 && tr <= 8;
      m->GoalFlag[d] = static_cast<int16_t>(goal ? 1 : -1);
      m->CDdest(d).setVisible(goal || onBoard);
    }
  }

  void showOnly(std::initializer_list<int> dirs) {
    for (int d = 0; d < 8; ++d) m->CDdest(d).setVisible(false);
    for (int d : dirs) m->CDdest(d).setVisible(true);
  }

  int choose() {
    pressed.clear();
    m->ChooseAIMove();
    EXPECT_EQ(pressed.size(), 1u);
    return pressed.empty() ? -1 : pressed.front();
  }
};

TEST_F(AIMoveTest, PassToOwnPlayerInFrontOfGoalIsValuedAsWorkedOut) {
  m->AIIQ = 6;
  m->Mins = 60;
  m->GoalDiff = 0;
  roll(10, 4, 6);  // offers 2 to (16, 4) and 6 to (4, 4)
  place(15, 5, 4);
  place(5, 4, 6);
  // Direction 2 first, then 6 with a factor of 90, then five quiet tests.
  platform.random.script({0.0, 0.5, 0.99, 0.99, 0.99, 0.99, 0.99});
  const int before = platform.random.draws();

  EXPECT_EQ(choose(), 6);
  EXPECT_EQ(m->AIWork.NearPlayer[6], 15);
  EXPECT_DOUBLE_EQ(m->AIWork.DirBonus[6], 45000);
  EXPECT_DOUBLE_EQ(m->AIWork.DirValue[6], 51300);
  EXPECT_DOUBLE_EQ(m->AIWork.DirValue[2], 1300 * 0.8);
  EXPECT_EQ(m->AIChoice, 6.0f);
  EXPECT_EQ(m->CDhm.text(), "6");
  EXPECT_EQ(m->ClickSource, ClickByAI);
  EXPECT_EQ(platform.random.draws() - before, 7);

  m->CDhm.press();
  EXPECT_EQ(pressed, (std::vector<int>{6, 6}));
}

TEST_F(AIMoveTest, ValuesADirectionByWhoGetsTheBallAndWhere) {
  struct Square {
    int col = 0, row = 0;  // 0: the player stays parked
  };
  struct Case {
    const char* what;
    int iq;
    double mins;
    int goalDiff;
    int ballCol, ballRow, dice, dir;
    Square side1, side2;  // where players 2 and 13 stand
    double nearSide;
    double value;  // before the random factor
  };
  const Case cases[] = {
      {"own pass forward", 3, 0, 0, 9, 4, 2, 6, {}, {7, 4}, 1, 12000 + 2000 * 3},
      {"own pass, behind late on", 3, 89, -1, 9, 4, 2, 6, {}, {7, 4}, 1, 12000 + 6000 + 49 * 250 * 4},
      {"own pass, level late on", 6, 51, 0, 9, 4, 2, 6, {}, {7, 4}, 1, 12000 + 12000 + 11 * 250 * 3},
      {"own pass, ahead late on", 6, 80, 1, 9, 4, 2, 6, {}, {7, 4}, 1, 12000 + 12000},
      {"no time pressure at minute 50", 6, 50, -1, 9, 4, 2, 6, {}, {7, 4}, 1, 12000 + 12000},
      {"ball given away", 6, 80, -1, 9, 4, 2, 6, {7, 4}, {}, -1, 40},
      {"50/50 ball", 6, 0, 0, 9, 4, 2, 6, {7, 5}, {7, 3}, 0, 500 + 200 * 6},
      {"50/50 ball, level late on", 6, 60, 0, 9, 4, 2, 6, {7, 5}, {7, 3}, 0, 500 + 1200 + 20 * 250},
      {"50/50 ball, behind late on", 6, 60, -2, 9, 4, 2, 6, {7, 5}, {7, 3}, 0, 500 + 1200 + 20 * 250 * 2},
      {"own wing ball up, IQ 4", 4, 0, 0, 3, 8, 1, 0, {}, {3, 7}, 1, 10000 + 5000 * 4},
      {"own wing ball up, IQ 3", 3, 0, 0, 3, 8, 1, 0, {}, {3, 7}, 1, 5000 + 5000 * 3},
      {"own wing ball down, IQ 5", 5, 0, 0, 2, 1, 1, 4, {}, {2, 2}, 1, 10000 + 5000 * 5},
      {"50/50 wing ball, IQ 1", 1, 0, 0, 3, 8, 1, 0, {3, 6}, {3, 8}, 0, 800 + 500},
      {"own ball back, IQ 1", 1, 0, 0, 9, 4, 2, 2, {}, {11, 4}, 1, 2050},
      {"own ball back, IQ 6", 6, 0, 0, 9, 4, 2, 2, {}, {11, 4}, 1, 1300},
      {"ball back given away", 6, 0, 0, 9, 4, 2, 2, {11, 4}, {}, -1, 10},
      {"shot a team-mate reaches first", 2, 0, 0, 3, 4, 3, 6, {}, {1, 4}, 1, 1000000 + 3000 * 2},
      {"shot an opponent reaches first", 2, 0, 0, 3, 4, 3, 6, {1, 4}, {}, -1, 1000000},
      {"own goal", 6, 0, 0, 14, 5, 3, 2, {}, {16, 5}, 1, 1},
  };
  // The factor a first draw of 0.5 gives at each IQ.
  const double factor[] = {0, 49.5, 50, 53, 66, 75, 90};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    park();
    if (c.side1.col) place(2, c.side1.col, c.side1.row);
    if (c.side2.col) place(13, c.side2.col, c.side2.row);
    m->AIIQ = c.iq;
    m->Mins = c.mins;
    m->GoalDiff = static_cast<int16_t>(c.goalDiff);
    roll(c.ballCol, c.ballRow, c.dice);
    showOnly({c.dir});
    platform.random.script({0.5, 0.99, 0.99, 0.99, 0.99, 0.99});

    EXPECT_EQ(choose(), c.dir);
    EXPECT_EQ(m->AIWork.NearSide[c.dir], c.nearSide);
    EXPECT_EQ(m->AIWork.Contested[c.dir], c.nearSide == 0 ? 1 : 0);
    // A 50/50 ball is credited to side 1's player, who comes first.
    EXPECT_EQ(m->AIWork.NearPlayer[c.dir], c.nearSide > 0 ? 13 : 2);
    EXPECT_DOUBLE_EQ(m->AIWork.DirValue[c.dir], c.value * (factor[c.iq] / 100));
  }
}

TEST_F(AIMoveTest, EqualValuesGoToTheLowestDirection) {
  struct Case {
    int low, high;
    int col;  // of both targets, which mirror each other across the ball's row
  };
  for (int iq = 2; iq <= 6; ++iq) {
    for (Case c : {Case{0, 4, 9}, Case{5, 7, 7}}) {
      SCOPED_TRACE(::testing::Message() << "IQ " << iq << ", directions " << c.low << " and " << c.high);
      m->AIIQ = iq;
      roll(9, 4, 2);
      showOnly({c.low, c.high});
      place(13, c.col, 6);
      place(14, c.col, 2);
      platform.random.script({0.3, 0.3, 0.99, 0.99, 0.99, 0.99, 0.99});
      EXPECT_EQ(choose(), c.low);
      EXPECT_EQ(m->AIWork.DirValue[c.low], m->AIWork.DirValue[c.high]);
      EXPECT_GT(m->AIWork.DirValue[c.low], 0);
    }
  }
}

struct Scenes {
  std::mt19937 gen{20240611};
  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen); }
};

// Everyone on a random square, and the ball where the roll offers a shot
// into the goal on column goalCol in one of goalDirs.
void randomScene(AIMoveTest& t, Scenes& s, std::initializer_list<int> goalDirs, int goalCol) {
  for (;;) {
    const int dir = *(goalDirs.begin() + s.pick(0, static_cast<int>(goalDirs.size()) - 1));
    const int dice = s.pick(1, 6);
    const int row = s.pick(4, 5) - DirRowSign[dir] * dice;
    if (row < 1 || row > 8) continue;
    t.roll(goalCol - DirColSign[dir] * dice, row, dice);
    for (int p = 1; p <= 22; ++p) t.place(p, s.pick(1, 16), s.pick(1, 8));
    t.m->Mins = s.pick(0, 90);
    t.m->GoalDiff = static_cast<int16_t>(s.pick(-3, 3));
    return;
  }
}

TEST_F(AIMoveTest, FromIQ4AShownShotAtGoalIsAlwaysTheChoice) {
  Scenes scenes;
  for (int i = 0; i < 300; ++i) {
    SCOPED_TRACE(i);
    randomScene(*this, scenes, {5, 6, 7}, 0);
    m->AIIQ = 4 + i % 3;
    platform.random.seed(i);
    m->ScoreAIMoves();
    const int d = static_cast<int>(m->AIChoice);
    ASSERT_GE(d, 5);
    EXPECT_EQ(m->GoalFlag[d], 1);
    // IQ 6 never blunders, so the shot is also what it kicks.
    if (m->AIIQ == 6) {
      EXPECT_EQ(m->GoalFlag[choose()], 1);
    }
  }
}

TEST_F(AIMoveTest, AtIQ6AnOwnGoalIsNeverKickedWhileAnotherFlagIsShown) {
  Scenes scenes;
  for (int i = 0; i < 300; ++i) {
    SCOPED_TRACE(i);
    randomScene(*this, scenes, {1, 2, 3}, 17);
    m->AIIQ = 6;
    platform.random.seed(i);
    const int d = choose();
    EXPECT_NE(m->GoalFlag[d], 1) << "own goal in direction " << d;
    EXPECT_TRUE(m->CDdest(d).visible());
  }
}

TEST_F(AIMoveTest, BlunderDrawsInItsOrderAndSparesShotsAndHiddenFlags) {
  enum Scene { Passes, TwoShots };
  struct Case {
    const char* what;
    Scene scene;
    int iq;
    int blunderDir;  // -1: no blunder direction is drawn
    int expected;
  };
  const Case cases[] = {
      {"IQ 5 blunders into a weak pass", Passes, 5, 2, 2},
      {"IQ 4 blunders into a weak pass", Passes, 4, 2, 2},
      {"IQ 3 blunders into a weak pass", Passes, 3, 2, 2},
      {"IQ 2 blunders into a weak pass", Passes, 2, 2, 2},
      {"IQ 1 blunders into a weak pass", Passes, 1, 2, 2},
      {"a hidden flag is never kicked", Passes, 3, 4, 6},
      {"IQ 6 never blunders", Passes, 6, -1, 6},
      {"a blunder may throw away a shot", TwoShots, 2, 2, 2},
      {"but never for another shot", TwoShots, 2, 6, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    m->AIIQ = c.iq;
    if (c.scene == Passes) {
      roll(9, 4, 2);
      showOnly({2, 6});
      place(13, 11, 4);
      place(14, 7, 4);
      platform.random.script({0.5, 0.5});
    } else {
      roll(1, 4, 1);  // 5 and 6 end in the left goal
      showOnly({2, 5, 6});
      place(13, 2, 4);
      platform.random.script({0.5, 0.9, 0.2});
    }
    // Every test draws 0; only the IQ's own test blunders, and its
    // direction is drawn right after it. Tests run for IQ 5, 4, 3, 2, 1.
    int draws = c.scene == Passes ? 2 : 3;
    for (int testIQ = 5; testIQ >= 1; --testIQ) {
      platform.random.script(0.0);
      if (testIQ == c.iq && c.blunderDir >= 0) {
        platform.random.script((c.blunderDir + 0.5) / 8);
        ++draws;
      }
    }
    draws += 5;
    const int before = platform.random.draws();
    EXPECT_EQ(choose(), c.expected);
    EXPECT_EQ(platform.random.draws() - before, draws);
    EXPECT_EQ(platform.random.pending(), 0u);
  }
}

}  // namespace
}  // namespace game::testing
