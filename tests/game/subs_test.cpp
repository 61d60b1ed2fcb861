#include <functional>
#include <string>

#include "game/fixture.h"

namespace game::testing {
namespace {

struct SubsTest : MavoFixture {
  // A match after its first line-up, handed to `side` with the ball at
  // `holder` and the roll awaited. The computer is kept out of it.
  void awaitRoll(float side, float holder) {
    m->CDgo.mouseClick();
    m->TimAI.setEnabled(false);
    for (int i = 0; i < 3000 && m->TimPlace.enabled(); ++i) advance(15);
    m->Turn = side;
    m->BallHolder = holder;
    m->BallCol = static_cast<int16_t>(m->PlayerCol[static_cast<int>(holder)]);
    m->BallRow = static_cast<int16_t>(m->PlayerRow[static_cast<int>(holder)]);
    m->RollReady = 1.0f;
  }
  bool subStarted() const { return m->TimSub.enabled(); }
};

TEST_F(SubsTest, ClickIsRefusedOrAcceptedByPhaseAndSide) {
  struct Case {
    const char* name;
    float turn;
    int box;
    std::function<void(Mavo&)> phase;
    bool sub;
    bool warning;
  };
  const Case cases[] = {
      {"before the first Start", 1, 0, [](Mavo& w) { w.Started = 0; }, false, false},
      {"box of the side not to move", 1, 2, [](Mavo&) {}, false, false},
      {"side 2's box on side 1's turn", 2, 1, [](Mavo&) {}, false, false},
      {"after the roll", 1, 0, [](Mavo& w) { w.RollReady = -1.0f; }, false, true},
      {"after the roll, other side's box", 1, 3, [](Mavo& w) { w.RollReady = -1.0f; }, false, true},
      {"during a line-up walk", 1, 0, [](Mavo& w) { w.TimPlace.setEnabled(true); }, false, false},
      {"during a substitution", 1, 0, [](Mavo& w) { w.SubTicks = 40; }, false, false},
      {"after full time", 1, 0, [](Mavo& w) { w.MatchEnd = "ended"; }, false, false},
      {"side 1, box 0", 1, 0, [](Mavo&) {}, true, false},
      {"side 2, box 3, on the computer's turn", 2, 3, [](Mavo&) {}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m = std::make_unique<Mavo>(platform);
    awaitRoll(c.turn, c.turn == 1 ? 9 : 20);
    c.phase(*m);
    m->Chq.setValue(1);
    m->CDcontest(1).setPicture(m->Di(3).picture());
    m->CHsub(c.box).mouseClick();

    EXPECT_EQ(m->CHsub(c.box).value(), 0);
    EXPECT_EQ(m->Chq.value(), 0);
    EXPECT_EQ(subStarted(), c.sub);
    EXPECT_EQ(m->CHsub(c.box).visible(), !c.sub);
    EXPECT_EQ(m->TXoner.visible(), c.warning);
    if (c.warning) {
      EXPECT_EQ(m->TXoner.text(), "Make Sub BEFORE rolling the dice");
    }
    // The contest dice go back to the question mark once a match runs and
    // no substitution is under way.
    const bool cleared = m->Started != 0 && m->SubTicks == 0;
    EXPECT_EQ(m->CDcontest(1).picture() == m->Di(7).picture(), cleared);
  }
}

TEST_F(SubsTest, EachBoxBringsOnItsShirt) {
  const struct {
    int box;
    float turn;
    float shirt;
  } cases[] = {{0, 1, 12}, {1, 1, 13}, {2, 2, 13}, {3, 2, 12}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box);
    m = std::make_unique<Mavo>(platform);
    awaitRoll(c.turn, c.turn == 1 ? 9 : 20);
    m->CHsub(c.box).mouseClick();
    EXPECT_EQ(m->SubNum, c.shirt);
    EXPECT_EQ(m->Tnum(0).text(), c.shirt == 12 ? "12" : "13");
    EXPECT_EQ(m->PlaceMode, PlaceSub);
    EXPECT_TRUE(m->Player(0).visible());
    EXPECT_EQ(m->Player(0).left(), 7200.0f);
    EXPECT_EQ(m->Player(0).top(), 960.0f);
    // The substitute wears the side's outfield colours.
    const int main = c.turn == 1 ? 0 : 3, second = c.turn == 1 ? 1 : 2;
    EXPECT_EQ(m->Player(0).backColor(), m->RainB(main).backColor());
    EXPECT_EQ(m->Tnum(0).backColor(), m->RainB(main).backColor());
    EXPECT_EQ(m->Tnum(0).foreColor(), m->RainB(second).backColor());
  }
}

// One request makes one substitution, even when a second request comes in
// before the walk's first tick: another box of the side, the "-" key, or the
// box's own handler entered again from inside its untick.
TEST_F(SubsTest, OneSubstitutionPerRequestUntilTheWalkEnds) {
  const struct {
    const char* name;
    std::function<void(SubsTest&)> second;
  } cases[] = {
      {"other box", [](SubsTest& t) { t.m->CHsub(1).mouseClick(); }},
      {"minus key", [](SubsTest& t) { t.type('-'); }},
      {"same handler again", [](SubsTest& t) { t.m->CHsub_Click(0); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    m = std::make_unique<Mavo>(platform);
    awaitRoll(1, 9);
    platform.random.script({0.5, 0.0});  // player 7 off; the 0.0 would be a second draw
    m->CHsub(0).mouseClick();
    c.second(*this);
    EXPECT_EQ(m->SubOff, 7.0f);
    EXPECT_EQ(platform.random.pending(), 1u);
    EXPECT_TRUE(m->CHsub(1).visible());
    EXPECT_EQ(m->SubNum, 12.0f);
    advance(15 * 10);  // into the walk: still refused
    c.second(*this);
    EXPECT_TRUE(m->CHsub(1).visible());
    (void)platform.random.next();  // drop the unused scripted value
  }
}

// A toolkit that did run the handler again for the untick would do it from
// inside the unticks that open it; Quickplay's untick stands in for that
// re-entry here.
TEST_F(SubsTest, ReentryFromTheUntickMakesNoSecondSubstitution) {
  awaitRoll(1, 9);
  m->Chq.setValue(1);
  int nested = 0;
  m->Chq.onClick = [&] {
    ++nested;
    m->CHsub_Click(0);
  };
  platform.random.script({0.5, 0.1});
  m->CHsub(0).mouseClick();
  EXPECT_EQ(nested, 1);
  EXPECT_TRUE(subStarted());
  EXPECT_EQ(m->SubOff, 7.0f);
  EXPECT_EQ(platform.random.pending(), 1u);
  (void)platform.random.next();
}

TEST_F(SubsTest, KeeperAndBallHolderNeverGoOff) {
  // Scripted draws that hit the holder first show the redraw.
  const struct {
    float turn, holder;
    std::initializer_list<double> draws;
    float off;
  } cases[] = {
      {1, 5, {0.35, 0.99}, 11},
      {2, 20, {0.75, 0.0}, 13},
      {2, 12, {0.0}, 13},
      {1, 2, {0.01, 0.05, 0.15}, 3},
  };
  for (const auto& c : cases) {
    awaitRoll(c.turn, c.holder);
    platform.random.script(c.draws);
    m->MakeSub();
    EXPECT_EQ(m->SubOff, c.off);
    EXPECT_EQ(platform.random.pending(), 0u);
  }
  for (int seed = 1; seed <= 300; ++seed) {
    const float turn = seed % 2 ? 1.0f : 2.0f;
    const float holder = turn == 1 ? static_cast<float>(1 + seed % 11) : static_cast<float>(12 + seed % 11);
    m->Turn = turn;
    m->BallHolder = holder;
    platform.random.seed(seed);
    m->MakeSub();
    const float lo = turn == 1 ? 2 : 13;
    EXPECT_GE(m->SubOff, lo);
    EXPECT_LE(m->SubOff, lo + 9);
    EXPECT_NE(m->SubOff, holder);
  }
}

TEST_F(SubsTest, WalkThenSwapThenLineUpWithTheBallAtItsHolder) {
  awaitRoll(2, 20);
  platform.random.script({0.95});  // player 22 goes off
  m->CHsub(3).mouseClick();
  ASSERT_EQ(m->SubOff, 22.0f);
  // From a far corner he is still on his way up at the swap.
  m->Player(22).move(495 + 900 * 11, 1935 + 900 * 7);
  m->Tnum(22).setText(" 11");

  advance(15 * 299);
  EXPECT_EQ(m->SubTicks, 299);
  EXPECT_EQ(m->Player(22).top(), 8235.0f - 299 * 15);
  EXPECT_EQ(m->Player(22).left(), 7200.0f);
  EXPECT_EQ(m->Player(0).top(), 5445.0f);
  EXPECT_TRUE(m->TimSub.enabled());

  advance(15);
  EXPECT_FALSE(m->TimSub.enabled());
  EXPECT_FALSE(m->Player(0).visible());
  EXPECT_EQ(m->Player(22).left(), 7200.0f);
  EXPECT_EQ(m->Player(22).top(), 5445.0f);
  EXPECT_EQ(m->Tnum(22).text(), "12");
  EXPECT_EQ(m->SubTicks, 300);
  EXPECT_TRUE(m->TimPlace.enabled());

  // The line-up that follows keeps the ball with its holder, and the same
  // side may roll once it hands over.
  for (int i = 0; i < 4000 && m->TimPlace.enabled(); ++i) advance(15);
  EXPECT_FALSE(m->TimPlace.enabled());
  EXPECT_EQ(m->SubTicks, 0);
  EXPECT_EQ(m->SubOff, 0.0f);
  EXPECT_EQ(m->BallHolder, 20.0f);
  EXPECT_EQ(m->BallCol, m->PlayerCol[20]);
  EXPECT_EQ(m->BallRow, m->PlayerRow[20]);
  EXPECT_EQ(m->Turn, 2.0f);
  EXPECT_EQ(m->RollReady, 1.0f);
}

}  // namespace
}  // namespace game::testing
