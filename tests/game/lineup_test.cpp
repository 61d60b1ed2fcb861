/*
 * Checks how SetPlay gives the 22 players their squares and how the line-up behaves around it.
 * Tests choose formations through the option buttons, set old squares directly in PlayerCol and
 * PlayerRow, queue values in platform.random and then call SetPlay, which overwrites those two
 * arrays. A scripted test depends on the exact sequence in which SetPlay draws, so adding,
 * dropping or reordering a draw there shifts all the later values. The first test leaves the draws
 * unscripted and checks rules that must hold for whatever comes; the last two follow the tokens
 * and the placing timer as well.
 */
#include <array>
#include <string>
#include <vector>

#include "game/fixture.h"

namespace game::testing {
namespace {

// Squares by formation as the players' lists give them: columns c0..c1,
// rows r0..r1, for the outfield players 2..8, 10, 11 and 13..19, 21, 22.
struct Span {
  // Both ends belong to the span, so {7, 8, 2, 7} covers two columns and six rows, twelve squares.
  int c0, c1, r0, r1;
  bool has(double c, double r) const { return c >= c0 && c <= c1 && r >= r0 && r <= r1; }
};
// A span of a single square, for formations that give a player no choice.
constexpr Span S(int c, int r) { return {c, c, r, r}; }

// The position in this list is also the row in kSpans, so the two must keep the same order.
// Players 1, 12, 9 and 20 are left out because the tests check them by rules of their own.
const std::array<int, 18> kOutfield = {2, 3, 4, 5, 6, 7, 8, 10, 11, 13, 14, 15, 16, 17, 18, 19, 21, 22};
// The first index follows kOutfield and the second is the formation, 0 to 4. For example
// kSpans[0][1] is player 2 in formation 1, who stands on (3, 3), while kSpans[0][0] lets him take
// any column from 3 to 8 in row 1.
const Span kSpans[18][5] = {
    {{3, 8, 1, 1}, S(3, 3), S(5, 3), S(3, 6), S(4, 6)},
    {{3, 8, 2, 2}, S(3, 6), S(5, 6), S(3, 3), S(4, 3)},
    {{3, 8, 3, 3}, S(5, 2), S(4, 2), {3, 8, 2, 2}, S(6, 4)},
    {{3, 8, 4, 4}, S(5, 7), S(4, 7), S(6, 4), {6, 9, 2, 7}},
    {{3, 8, 5, 5}, S(7, 3), S(6, 4), S(6, 5), S(6, 5)},
    {{3, 8, 6, 6}, S(7, 6), S(6, 5), {3, 8, 7, 7}, {10, 10, 2, 7}},
    {{3, 8, 7, 7}, {10, 10, 2, 7}, {7, 7, 2, 7}, {10, 10, 2, 7}, {8, 9, 2, 7}},
    {{3, 8, 8, 8}, S(11, 2), {10, 11, 2, 3}, {3, 8, 7, 7}, {8, 9, 2, 7}},
    {{9, 10, 2, 7}, S(11, 7), {10, 11, 6, 7}, {3, 8, 2, 2}, {11, 11, 2, 7}},
    {{9, 14, 1, 1}, S(14, 3), S(12, 3), S(14, 3), S(13, 3)},
    {{9, 14, 2, 2}, S(14, 6), S(12, 6), S(14, 6), S(13, 6)},
    {{9, 14, 3, 3}, S(12, 2), S(13, 2), {9, 14, 7, 7}, S(11, 4)},
    {{9, 14, 4, 4}, S(12, 7), S(13, 7), S(11, 5), S(11, 5)},
    {{9, 14, 5, 5}, S(10, 3), S(11, 4), S(11, 4), {7, 10, 2, 7}},
    {{9, 14, 6, 6}, S(10, 6), S(11, 5), {9, 14, 2, 2}, {7, 7, 2, 7}},
    {{9, 14, 7, 7}, {7, 7, 2, 7}, {10, 10, 2, 7}, {10, 10, 2, 7}, {8, 9, 2, 7}},
    {{9, 14, 8, 8}, S(6, 2), {6, 7, 2, 3}, {9, 14, 2, 2}, {8, 9, 2, 7}},
    {{7, 8, 2, 7}, S(6, 7), {6, 7, 6, 7}, {9, 14, 7, 7}, {6, 6, 2, 7}},
};
// Where the clash repair puts whoever it moves.
constexpr Span kRepair = {7, 10, 2, 7};

// The four squares (8, 4), (8, 5), (9, 4) and (9, 5). After a line-up only the taker may stand on
// one of them.
bool onCentre(double c, double r) { return (c == 8 || c == 9) && (r == 4 || r == 5); }

// The random value that draws x from lo..hi.
double pick(int lo, int hi, int x) { return (x - lo + 0.5) / (hi - lo + 1); }

// SetUp switches to OpMode 0 before each test, since the window is stored with OpMode 2 chosen.
struct LineupTest : MavoFixture {
  void SetUp() override { m->OpMode(0).setValue(1); }
  // Options 0 to 4 belong to side 1 and 10 to 14 to side 2, so a formation number of side 2 is
  // shifted by 10.
  void formations(int f1, int f2) {
    m->OPForm(f1).setValue(1);
    m->OPForm(10 + f2).setValue(1);
  }
  // Changes only the planned square. The token on the window stays where it is, which is enough
  // for tests that look at blocked squares.
  void put(int i, double c, double r) {
    m->PlayerCol[i] = c;
    m->PlayerRow[i] = r;
  }
  // Builds the trace text that shows the whole line-up when a check fails. Players count from 1,
  // so entry 0 of the arrays is not read.
  std::string squares() const {
    std::string s;
    for (int i = 1; i <= 22; ++i)
      s += std::to_string(i) + ":(" + std::to_string(int(m->PlayerCol[i])) + "," +
           std::to_string(int(m->PlayerRow[i])) + ") ";
    return s;
  }
};

TEST_F(LineupTest, EveryFormationPairLinesUpWithoutClashes) {
  for (int turn = 1; turn <= 2; ++turn) {
    for (int f1 = 0; f1 < 5; ++f1) {
      for (int f2 = 0; f2 < 5; ++f2) {
        formations(f1, f2);
        m->Turn = static_cast<float>(turn);
        int taker = turn == 1 ? 9 : 20;
        // Starts from zero for each formation pair and turn, so the count at the end judges one
        // combination at a time.
        int inSpan[18] = {};
        // With 40 line-ups the final check asks that a player stood inside his formation's span at
        // least 10 times.
        const int lineups = 40;
        for (int n = 0; n < lineups; ++n) {
          double oldCol[23], oldRow[23];
          // SetPlay overwrites the squares, so the old ones have to be saved first for the
          // "Varied" check below.
          for (int i = 1; i <= 22; ++i) oldCol[i] = m->PlayerCol[i], oldRow[i] = m->PlayerRow[i];
          m->SetPlay();
          // Comes after SetPlay because the text of squares() is made at once; earlier it would
          // show the previous line-up.
          SCOPED_TRACE("turn " + std::to_string(turn) + " forms " + std::to_string(f1) + std::to_string(f2) +
                       " " + squares());

          EXPECT_EQ(m->PlayerCol[1], 1);
          EXPECT_EQ(m->PlayerRow[1], 4);
          EXPECT_EQ(m->PlayerCol[12], 16);
          EXPECT_EQ(m->PlayerRow[12], 5);
          EXPECT_EQ(m->PlayerCol[taker], turn == 1 ? 8 : 9);
          EXPECT_EQ(m->PlayerRow[taker], turn == 1 ? 5 : 4);
          int other = turn == 1 ? 20 : 9;
          // No allowance for the clash repair is needed here: its area, columns 7 to 10 and rows 2
          // to 7, lies inside both spans.
          Span otherSpan = turn == 1 ? Span{7, 12, 2, 7} : Span{5, 10, 2, 7};
          EXPECT_TRUE(otherSpan.has(m->PlayerCol[other], m->PlayerRow[other]));

          for (int i = 1; i <= 22; ++i) {
            EXPECT_TRUE(i == taker || !onCentre(m->PlayerCol[i], m->PlayerRow[i])) << i;
            // Starting at i + 1 compares each pair once, 231 pairs for 22 players.
            for (int j = i + 1; j <= 22; ++j)
              EXPECT_FALSE(m->PlayerCol[i] == m->PlayerCol[j] && m->PlayerRow[i] == m->PlayerRow[j])
                  << i << " and " << j;
          }
          for (size_t n2 = 0; n2 < kOutfield.size(); ++n2) {
            int i = kOutfield[n2];
            int f = i <= 11 ? f1 : f2;
            double c = m->PlayerCol[i], r = m->PlayerRow[i];
            // Tells only that the square lies in the repair area. It is also true for a player
            // whose formation puts him there, such as one with the span {8, 9, 2, 7}.
            bool moved = kRepair.has(c, r);
            EXPECT_TRUE(kSpans[n2][f].has(c, r) || moved) << i;
            inSpan[n2] += kSpans[n2][f].has(c, r);
            // A "Varied" draw never lands on the square he came from; only
            // the clash repair may put him back there.
            EXPECT_FALSE(f == 0 && !moved && c == oldCol[i] && r == oldRow[i]) << i;
          }
        }
        // The repair moves a player only now and then: mostly he stands
        // where his formation puts him.
        for (size_t n2 = 0; n2 < kOutfield.size(); ++n2)
          EXPECT_GE(inSpan[n2], lineups / 4) << kOutfield[n2] << " forms " << f1 << f2 << " turn " << turn;
      }
    }
  }
}

TEST_F(LineupTest, VariedDrawRedrawsBlockedSquares) {
  // Player 2 draws in row 1, columns 3..8; his first candidates are taken.
  struct Case {
    const char* name;
    int form2;  // side 2's formation
    std::vector<int> draws;
    int col;
  };
  const Case cases[] = {
      {"his own square, then player 9's, then a side-2 player's", 0, {3, 4, 5, 6}, 6},
      {"side 2 blocks only while it plays Varied too", 1, {3, 4, 5, 6}, 5},
      {"a free first draw stands", 0, {8}, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Side 1 plays formation 0, "Varied", in all three cases; only side 2's formation changes what
    // counts as blocked.
    formations(0, c.form2);
    m->Turn = 1.0f;
    // Columns 3, 4 and 5 of row 1 are now held by player 2 himself, player 9 and player 13. The
    // script offers them in that order, so the column he ends on tells which holders blocked him.
    put(2, 3, 1);
    put(9, 4, 1);
    put(13, 5, 1);
    // pick aims at the middle of a value's share of 0..1, away from rounding at the edges. For
    // column 4 it gives (4 - 3 + 0.5) / 6 = 0.25, and 0.25 * 6 = 1.5 cuts down to 1, the second
    // column from 3.
    for (int col : c.draws) platform.random.script(pick(3, 8, col));
    m->SetPlay();
    EXPECT_EQ(m->PlayerCol[2], c.col);
    EXPECT_EQ(m->PlayerRow[2], 1);
  }
}

TEST_F(LineupTest, BlockersFollowTheDrawingOrder) {
  struct Case {
    const char* name;
    int player;  // who draws; he comes first in the script
    int blocker;
    double bc, br;  // the blocker's square when the line-up begins
    int first;      // the column drawn first
    bool blocked;
  };
  const Case cases[] = {
      // Player 10 draws in row 8, past the reach of the kick-off taker.
      {"player 9 does not block player 10", 10, 9, 3, 8, 3, false},
      {"player 11, still to come, blocks player 10", 10, 11, 3, 8, 3, true},
      {"player 20 blocks player 19", 19, 20, 13, 7, 13, true},
      {"player 20 does not block player 21", 21, 20, 9, 8, 9, false},
      {"side 1 never blocks side 2", 13, 2, 9, 1, 9, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bool side1 = c.player <= 11;
    // The side under test plays "Varied" and the other one formation 1.
    formations(side1 ? 0 : 1, side1 ? 1 : 0);
    m->Turn = 1.0f;
    // Moves everybody to (0, 0), which is outside the drawn columns and rows, so that no old
    // square but the blocker's can be in the way.
    for (int i = 1; i <= 22; ++i) put(i, 0, 0);
    put(c.blocker, c.bc, c.br);
    // Every draw before his is scripted to a free square of its own.
    const std::array<int, 9> order1 = {2, 3, 4, 5, 6, 7, 8, 10, 11};
    const std::array<int, 9> order2 = {13, 14, 15, 16, 17, 18, 19, 21, 22};
    int lo = side1 ? 3 : 9, hi = side1 ? 8 : 14;
    // The earlier players take the last column, each in his own row, so they cannot meet. The loop
    // stops at the player under test, whose own two values follow.
    for (int i : side1 ? order1 : order2) {
      if (i == c.player) break;
      platform.random.script(pick(lo, hi, hi));
    }
    platform.random.script(pick(lo, hi, c.first));
    // Used by him only if the first column was refused. Player 10 with 11 on (3, 8) goes on to
    // column 4; with 9 there he keeps column 3.
    platform.random.script(pick(lo, hi, c.first + 1));
    m->SetPlay();
    EXPECT_EQ(m->PlayerCol[c.player], c.blocked ? c.first + 1 : c.first);
  }
}

TEST_F(LineupTest, PlayerWithEveryCandidateBlockedStillGetsASquare) {
  formations(0, 1);
  m->Turn = 1.0f;
  // Player 2's six candidates (3..8, 1): his own, player 9's and those of
  // players 3..6, who are drawn after him.
  const int holders[] = {2, 9, 3, 4, 5, 6};
  // Gives column 3 to player 2, 4 to player 9, and 5 to 8 to players 3 to 6. A draw that insisted
  // on a free square would never end here.
  for (int n = 0; n < 6; ++n) put(holders[n], 3 + n, 1);
  // Column 7 is player 5's old square, yet player 2 is expected to keep it. The clash goes away
  // because player 5 then draws in row 4.
  platform.random.script(pick(3, 8, 7));
  m->SetPlay();
  EXPECT_EQ(m->PlayerCol[2], 7);
  EXPECT_EQ(m->PlayerRow[2], 1);
  for (int i = 1; i <= 22; ++i)
    for (int j = i + 1; j <= 22; ++j)
      EXPECT_FALSE(m->PlayerCol[i] == m->PlayerCol[j] && m->PlayerRow[i] == m->PlayerRow[j]);
}

TEST_F(LineupTest, ClashRepairFollowsItsScanOrder) {
  struct Sq {
    int player, col, row;
  };
  struct Case {
    const char* name;
    int f1, f2;
    float turn;
    std::vector<double> script;
    std::vector<Sq> expect;
  };
  // The repair's own draws come last in each script, a column and then a row. In the last case
  // player 9 is offered (7, 4), then (8, 2), then (10, 7): the first two are refused although
  // neither is one of the four centre squares, and the third stands. The first case shows that a
  // repair away from the centre accepts row 4.
  const Case cases[] = {
      {"both on Defend: side 2's 19 moves from side 1's 8",
       3,
       3,
       1.0f,
       {pick(3, 8, 3), pick(3, 8, 3), pick(2, 7, 3), pick(3, 8, 4), pick(3, 8, 5),        // side 1
        pick(9, 14, 9), pick(9, 14, 9), pick(2, 7, 3), pick(9, 14, 10), pick(9, 14, 10),  // side 2
        pick(7, 12, 12), pick(2, 7, 7),                                                   // player 20
        pick(7, 10, 7), pick(2, 7, 4)},  // the repair: one draw, any square
       {{8, 10, 3}, {19, 7, 4}}},
      {"Defend: 11 moves off 4's square, then 10 off 7's",
       3,
       1,
       1.0f,
       {pick(3, 8, 3), pick(3, 8, 5), pick(2, 7, 2), pick(3, 8, 5), pick(3, 8, 3),  // side 1
        pick(2, 7, 4),                                                              // side 2's 19
        pick(7, 12, 12), pick(2, 7, 4),                                             // player 20
        pick(7, 10, 7), pick(2, 7, 2), pick(7, 10, 7), pick(2, 7, 7)},
       {{4, 3, 2}, {11, 7, 2}, {7, 5, 7}, {10, 7, 7}}},
      {"player 9 on the taker's square moves once, with no test",
       1,
       1,
       2.0f,
       {pick(2, 7, 2), pick(2, 7, 5),    // players 8 and 19
        pick(5, 10, 9), pick(2, 7, 4),   // player 9 on (9, 4)
        pick(7, 10, 7), pick(2, 7, 4)},  // a centre repair would refuse row 4
       {{9, 7, 4}, {20, 9, 4}}},
      {"player 9 beside the taker redraws until off the centre block",
       1,
       1,
       2.0f,
       {pick(2, 7, 2), pick(2, 7, 5),   // players 8 and 19
        pick(5, 10, 8), pick(2, 7, 4),  // player 9 on (8, 4)
        pick(7, 10, 7), pick(2, 7, 4), pick(7, 10, 8), pick(2, 7, 2), pick(7, 10, 10), pick(2, 7, 7)},
       {{9, 10, 7}, {20, 9, 4}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    formations(c.f1, c.f2);
    m->Turn = c.turn;
    for (double v : c.script) platform.random.script(v);
    m->SetPlay();
    SCOPED_TRACE(squares());
    for (const Sq& s : c.expect) {
      EXPECT_EQ(m->PlayerCol[s.player], s.col) << s.player;
      EXPECT_EQ(m->PlayerRow[s.player], s.row) << s.player;
    }
    // An empty queue proves that SetPlay used the whole script. A repair that stopped one draw
    // early could otherwise pass on the squares alone.
    EXPECT_EQ(platform.random.pending(), 0u);
  }
}

TEST_F(LineupTest, QuickplayPlacesTokensAtOnceExceptAfterASubstitution) {
  // The first pass has no substitution running, the second has SubTicks at 40. Both must start the
  // placing timer from tick 0; they differ in whether the tokens are already in place.
  for (int sub : {0, 40}) {
    SCOPED_TRACE(sub);
    m->Chq.setValue(1);
    m->Turn = 1.0f;
    m->SubTicks = static_cast<int16_t>(sub);
    float before = m->Player(5).left();
    m->SetPlay();
    EXPECT_TRUE(m->TimPlace.enabled());
    EXPECT_EQ(m->PlaceTicks, 0);
    for (int k = 1; k <= 22; ++k) {
      if (sub == 0) {
        // Squares are 900 apart, with column 1 at 495 and row 1 at 1935. A player on (8, 5) thus
        // stands at left 495 + 6300 = 6795 and top 1935 + 3600 = 5535.
        EXPECT_EQ(m->Player(k).left(), 495 + 900 * (m->PlayerCol[k] - 1));
        EXPECT_EQ(m->Player(k).top(), 1935 + 900 * (m->PlayerRow[k] - 1));
        EXPECT_TRUE(m->Player(k).visible());
      }
    }
    if (sub != 0) {
      // After a substitution the token must still be where it was when SetPlay returns, leaving
      // the move to the timer.
      EXPECT_EQ(m->Player(5).left(), before);
    }
  }
}

TEST_F(LineupTest, FormationChangeDuringAWalkReplansOncePerSide) {
  m->CDgo.mouseClick();
  // The placing timer runs every 15 ms, so this is ten of its intervals, enough to be in the
  // middle of the walk.
  advance(15 * 10);
  ASSERT_TRUE(m->TimPlace.enabled());
  struct Step {
    int option;
    bool replans;
  };
  // The first change on each side, options 1 and 11, starts the walk's count again. Later changes
  // on the same side, options 2, 13 and 3, leave it running.
  const Step steps[] = {{1, true}, {2, false}, {11, true}, {13, false}, {3, false}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.option);
    // Lets the count rise above 0 first; otherwise a reset could not be told from no reset.
    advance(15 * 5);
    int16_t ticks = m->PlaceTicks;
    ASSERT_GT(ticks, 0);
    m->OPForm(s.option).mouseClick();
    // The option is chosen in both cases, even when the running walk is not planned again.
    EXPECT_EQ(m->OPForm(s.option).value(), 1);
    EXPECT_EQ(m->PlaceTicks, s.replans ? 0 : ticks);
  }
  // A side that has replanned is marked with its own number, 1 or 2, not with a plain flag.
  EXPECT_EQ(m->FormChanged[1], 1.0f);
  EXPECT_EQ(m->FormChanged[2], 2.0f);

  // Once the players stand, a change waits for the next line-up.
  for (int i = 0; i < 3000 && m->TimPlace.enabled(); ++i) advance(15);
  // The loop above gives up after 3000 steps, 45 seconds on the test clock, so a walk that never
  // ends fails here and does not hang the test.
  ASSERT_FALSE(m->TimPlace.enabled());
  // Clears the mark left by the walk, so that the missing replan below comes from the players
  // standing still and not from a change already counted.
  m->FormChanged[1] = 0;
  double col5 = m->PlayerCol[5];
  m->OPForm(4).mouseClick();
  EXPECT_FALSE(m->TimPlace.enabled());
  EXPECT_EQ(m->PlayerCol[5], col5);
  EXPECT_EQ(m->FormChanged[1], 0);
  // It repaints: the chosen option wears the side's pair reversed.
  ASSERT_NE(m->RainB(0).backColor(), m->RainB(1).backColor());
  EXPECT_EQ(m->OPForm(4).backColor(), m->RainB(0).backColor());
  EXPECT_EQ(m->OPForm(3).backColor(), m->RainB(1).backColor());
}

}  // namespace
}  // namespace game::testing
