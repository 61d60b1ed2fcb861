#include <algorithm>
#include <functional>
#include <random>
#include <vector>

#include "game/fixture.h"
#include "toolkit/text.h"

namespace game::testing {
namespace {

struct AiTurnTest : MavoFixture {
  // Side 2 to move after the first line-up, the computer about to roll, no
  // walk running and its timer not armed yet.
  void computerToMove() {
    m->CDgo.mouseClick();
    m->TimAI.setEnabled(false);
    for (int i = 0; i < 3000 && m->TimPlace.enabled(); ++i) advance(15);
    m->Turn = 2.0f;
    m->BallHolder = 20.0f;
    m->BallCol = static_cast<int16_t>(m->PlayerCol[20]);
    m->BallRow = static_cast<int16_t>(m->PlayerRow[20]);
    m->RollReady = 1.0f;
    m->AIPhase = AIRoll;
  }
  // Outfield squares: side 1's first players in the band in front of the
  // right goal (deep as well), the next ones deep only, the rest in
  // midfield; side 2 the same, mirrored. Keepers stand where they would
  // count if they were outfield players.
  void arrange(int s1Threat, int s1Deep, int s2Threat, int s2Deep) {
    auto put = [this](int p, double c, double r) {
      m->PlayerCol[p] = c;
      m->PlayerRow[p] = r;
    };
    for (int i = 0; i < 10; ++i) {
      const double midRow = 1 + i % 8;
      if (i < s1Threat)
        put(2 + i, 12, 4);
      else if (i < s1Threat + s1Deep)
        put(2 + i, 12, 1);
      else
        put(2 + i, 8, midRow);
      if (i < s2Threat)
        put(13 + i, 5, 4);
      else if (i < s2Threat + s2Deep)
        put(13 + i, 5, 1);
      else
        put(13 + i, 9, midRow);
    }
    put(1, 16, 4);
    put(12, 1, 4);
  }
  void score(int gd) {
    m->Goals(1).setText(toolkit::CStr(std::max(-gd, 0)));
    m->Goals(2).setText(toolkit::CStr(std::max(gd, 0)));
    m->GoalDiff = static_cast<int16_t>(gd);
  }
};

TEST_F(AiTurnTest, ZoneCountersCountOutfieldPlayersByBand) {
  // Side 1's squares; side 2 is tested on the mirrored square (17 - c).
  const struct {
    double c, r;
    int deep, band;
  } cases[] = {
      {11, 4, 1, 1}, {10, 5, 0, 0}, {16, 5, 1, 1}, {15, 3, 1, 1}, {14, 6, 1, 0}, {16, 2, 1, 0},
      {15, 2, 1, 1}, {14, 7, 1, 1}, {13, 7, 1, 0}, {13, 1, 1, 1}, {14, 8, 1, 1}, {15, 8, 1, 0},
      {16, 1, 1, 0}, {12, 1, 1, 0}, {11, 6, 1, 0}, {7, 4, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "square " << c.c << "," << c.r);
    arrange(0, 0, 0, 0);
    m->PlayerCol[6] = c.c;
    m->PlayerRow[6] = c.r;
    m->PlayerCol[18] = 17 - c.c;
    m->PlayerRow[18] = c.r;
    EXPECT_EQ(m->Terror(), c.deep);
    EXPECT_EQ(m->Threat(), c.band);
    EXPECT_EQ(m->TerrorAI(), c.deep);
    EXPECT_EQ(m->ThreatAI(), c.band);
  }
  // Every outfield player counts once; keepers never.
  for (int p = 1; p <= 22; ++p) {
    m->PlayerCol[p] = p <= 11 ? 12 : 5;
    m->PlayerRow[p] = 4;
  }
  EXPECT_EQ(m->Terror(), 10);
  EXPECT_EQ(m->Threat(), 10);
  EXPECT_EQ(m->TerrorAI(), 10);
  EXPECT_EQ(m->ThreatAI(), 10);
}

TEST_F(AiTurnTest, TickStoresTheCountersAndTheirDifferences) {
  computerToMove();
  arrange(3, 2, 1, 3);
  m->TimAI_Timer();
  EXPECT_EQ(m->TerrorCount, 5);
  EXPECT_EQ(m->ThreatCount, 3);
  EXPECT_EQ(m->TerrorAICount, 4);
  EXPECT_EQ(m->ThreatAICount, 1);
  EXPECT_EQ(m->TerrorDiff, 1);
  EXPECT_EQ(m->ThreatDiff, 2);
}

TEST_F(AiTurnTest, SubstitutionRulesByIqMinuteBoxesAndPosition) {
  struct Case {
    int iq;
    double mins;
    bool box2, box3;
    int s1Threat, s1Deep, s2Threat, s2Deep, goalDiff;
    int expectBox;  // -1: no substitution
  };
  const Case cases[] = {
      // IQ 1: box 2 from minute 30, never box 3; no change at 35..50 nor from 89.
      {1, 29, true, true, 0, 0, 0, 0, 0, -1},
      {1, 30, true, true, 0, 0, 0, 0, 0, 2},
      {1, 34, true, true, 0, 0, 0, 0, 0, 2},
      {1, 35, true, true, 0, 0, 0, 0, 0, -1},
      {1, 50, true, true, 0, 0, 0, 0, 0, -1},
      {1, 51, true, true, 0, 0, 0, 0, 0, 2},
      {1, 88, true, true, 0, 0, 0, 0, 0, 2},
      {1, 89, true, true, 0, 0, 0, 0, 0, -1},
      {1, 70, false, true, 0, 0, 0, 0, 0, -1},
      // IQ 2: box 2 first, box 3 from minute 60.
      {2, 60, true, true, 0, 0, 0, 0, 0, 2},
      {2, 60, false, true, 0, 0, 0, 0, 0, 3},
      {2, 59, false, true, 0, 0, 0, 0, 0, -1},
      {2, 36, true, true, 0, 0, 0, 0, 0, -1},
      // IQ 3: on how far side 1 is up the pitch; minutes 35 and 36 still open.
      {3, 36, true, true, 0, 2, 0, 0, 0, 2},
      {3, 36, true, true, 0, 1, 0, 0, 0, -1},
      {3, 37, true, true, 0, 2, 0, 0, 0, -1},
      {3, 60, false, true, 0, 4, 0, 1, 0, 3},
      {3, 60, false, true, 0, 3, 0, 1, 0, -1},
      {3, 60, false, true, 0, 4, 0, 0, 1, -1},
      // IQ 4.
      {4, 35, true, true, 0, 1, 0, 0, 0, 2},
      {4, 40, true, true, 0, 1, 0, 0, 0, -1},
      {4, 30, true, true, 0, 1, 0, 1, 0, -1},
      {4, 60, false, true, 2, 0, 1, 0, 0, 3},
      {4, 60, false, true, 2, 0, 1, 0, 1, -1},
      {4, 60, false, true, 1, 0, 1, 0, 0, -1},
      // IQ 5.
      {5, 30, true, true, 1, 0, 1, 0, 0, 2},
      {5, 30, true, true, 0, 3, 0, 0, 0, -1},
      {5, 30, true, true, 1, 0, 0, 0, 1, -1},
      {5, 60, false, true, 2, 0, 0, 0, 3, 3},
      {5, 60, false, true, 2, 0, 1, 0, 0, -1},
      // IQ 6.
      {6, 30, true, true, 1, 0, 0, 0, 2, 2},
      {6, 30, true, true, 1, 0, 1, 0, 0, -1},
      {6, 60, false, true, 1, 0, 1, 0, 0, 3},
      {6, 60, false, true, 1, 0, 1, 0, 1, -1},
      {6, 70, false, true, 0, 0, 0, 0, -1, 3},
      {6, 66, false, true, 0, 0, 0, 0, -1, 3},
      {6, 65, false, true, 0, 0, 0, 0, -1, -1},
      {6, 75, false, true, 0, 0, 0, 0, -1, -1},
      {6, 70, false, true, 0, 0, 0, 0, 0, -1},
      {6, 81, true, false, 0, 0, 0, 0, 0, 2},
      {6, 80, true, false, 0, 0, 0, 0, 0, -1},
      {6, 81, true, false, 0, 0, 0, 0, 1, -1},
      {6, 89, true, true, 3, 0, 0, 0, -2, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "IQ " << c.iq << " minute " << c.mins << " boxes " << c.box2
                                      << c.box3 << " goal diff " << c.goalDiff);
    m = std::make_unique<Mavo>(platform);
    computerToMove();
    m->Hai.setValue(c.iq);
    m->Mins = c.mins;
    m->CHsub(2).setVisible(c.box2);
    m->CHsub(3).setVisible(c.box3);
    arrange(c.s1Threat, c.s1Deep, c.s2Threat, c.s2Deep);
    score(c.goalDiff);
    m->Chq.setValue(1);
    m->TimAI.setEnabled(true);

    m->TimAI_Timer();

    EXPECT_EQ(m->TimSub.enabled(), c.expectBox >= 0);
    EXPECT_EQ(m->CHsub(2).visible(), c.box2 && c.expectBox != 2);
    EXPECT_EQ(m->CHsub(3).visible(), c.box3 && c.expectBox != 3);
    if (c.expectBox >= 0) {
      EXPECT_EQ(m->SubNum, c.expectBox == 2 ? 13.0f : 12.0f);
      EXPECT_GE(m->SubOff, 13.0f);
      // The roll waits: the timer stays armed for the turn.
      EXPECT_EQ(m->AIPhase, AIRoll);
      EXPECT_EQ(m->RollReady, 1.0f);
      EXPECT_TRUE(m->TimAI.enabled());
      EXPECT_EQ(m->Chq.value(), 1);
    }
  }
}

TEST_F(AiTurnTest, TicksThatDoNothingButCopyTheIq) {
  const struct {
    const char* name;
    std::function<void(Mavo&)> setup;
  } cases[] = {
      {"side 1 to move", [](Mavo& w) { w.Turn = 1.0f; }},
      {"line-up walk", [](Mavo& w) { w.TimPlace.setEnabled(true); }},
      {"substitution walk", [](Mavo& w) { w.TimSub.setEnabled(true); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    m = std::make_unique<Mavo>(platform);
    computerToMove();
    m->Mins = 30;  // a substitution would be due at IQ 1
    m->Hai.setValue(1);
    c.setup(*m);
    m->ThreatCount = -7;
    const int drawn = platform.random.draws();
    m->TimAI_Timer();
    EXPECT_EQ(m->AIIQ, 1.0);
    EXPECT_EQ(m->ThreatCount, -7);
    EXPECT_EQ(m->AIPhase, AIRoll);
    EXPECT_EQ(m->RollReady, 1.0f);
    EXPECT_TRUE(m->CHsub(2).visible());
    EXPECT_EQ(platform.random.draws(), drawn);
  }
}

// One turn of the computer through its timer: substitutions one tick at a
// time, each waiting out both walks, then the roll, then one pause later the
// flag press that stops the timer.
TEST_F(AiTurnTest, TurnSubstitutesThenRollsThenPresses) {
  const struct {
    int iq;
    double mins;
    std::vector<float> shirts;
  } cases[] = {{1, 30, {13}}, {2, 60, {13, 12}}, {2, 40, {}}, {6, 89, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "IQ " << c.iq << " minute " << c.mins);
    m = std::make_unique<Mavo>(platform);
    computerToMove();
    m->Hai.setValue(c.iq);
    m->Vai.setValue(400);
    m->Mins = c.mins;
    score(-1);
    m->ArmAI();
    EXPECT_EQ(m->TimAI.interval(), 400);

    // The next action of the computer comes at its next tick, at most one
    // pause away.
    auto waitForAction = [&] {
      for (int ms = 0; ms <= 400 && !m->TimSub.enabled() && m->RollReady == 1.0f; ++ms) advance(1);
    };
    for (float shirt : c.shirts) {
      waitForAction();
      ASSERT_TRUE(m->TimSub.enabled());
      EXPECT_EQ(m->SubNum, shirt);
      EXPECT_EQ(m->RollReady, 1.0f);
      // Both walks run their course before the computer acts again.
      for (int i = 0; i < 4000 && (m->TimSub.enabled() || m->TimPlace.enabled()); ++i) {
        advance(15);
        ASSERT_EQ(m->RollReady, 1.0f);
      }
      ASSERT_EQ(m->AIPhase, AIRoll);
    }
    waitForAction();
    EXPECT_EQ(m->RollReady, -1.0f);
    EXPECT_EQ(m->AIPhase, AIChoose);
    EXPECT_FALSE(m->TimSub.enabled());

    advance(399);
    EXPECT_TRUE(m->TimAI.enabled());
    advance(1);
    EXPECT_FALSE(m->TimAI.enabled());
    EXPECT_EQ(m->AIPhase, AIIdle);
    EXPECT_GE(m->KickDir, 0);
    EXPECT_EQ(m->ClickSource, 0.0f);
  }
}

// A press that the flag refuses leaves the computer's turn armed, and every
// tick chooses again with fresh draws until a press is taken.
TEST_F(AiTurnTest, RefusedPressKeepsTheTimerChoosing) {
  computerToMove();
  m->Hai.setValue(6);
  m->ArmAI();
  advance(m->TimAI.interval());
  ASSERT_EQ(m->AIPhase, AIChoose);
  m->OpMode(1).setValue(1);  // "Mouse vs Keys" refuses a press without a key
  for (int tick = 0; tick < 3; ++tick) {
    const int drawn = platform.random.draws();
    advance(m->TimAI.interval());
    EXPECT_TRUE(m->TimAI.enabled());
    EXPECT_EQ(m->AIPhase, AIChoose);
    EXPECT_EQ(m->ClickSource, ClickByAI);
    EXPECT_EQ(m->KickDir, -1);
    EXPECT_GE(platform.random.draws() - drawn, 6);
  }
  m->OpMode(0).setValue(1);  // "Free Mode" takes it
  advance(m->TimAI.interval());
  EXPECT_FALSE(m->TimAI.enabled());
  EXPECT_GE(m->KickDir, 0);
}

// The whole opponent, headless: side 2 is the computer; side 1 rolls at once
// and kicks to a random offered flag.
struct MatchResult {
  int goals1 = 0, goals2 = 0;
  double mins = 0;
};

MatchResult playMatch(int iq, int seed) {
  toolkit::TestPlatform platform;
  Mavo m(platform);
  m.Hai.setValue(iq);
  m.Vai.setValue(250);
  // The seed is the tick count reached before Start.
  platform.advance(15 * seed);
  m.CDgo.mouseClick();
  std::mt19937 human(static_cast<unsigned>(seed));
  const auto anyWalk = [&] { return m.TimPlace.enabled() || m.TimSub.enabled() || m.TimSc.enabled(); };
  for (int step = 0; step < 2'000'000 && m.MatchEnd.empty(); ++step) {
    if (m.Turn == 1.0f && !anyWalk() && m.KickDir == -1) {
      if (m.RollReady == 1.0f) {
        m.Cdice.mouseClick();
      } else {
        std::vector<int> shown;
        for (int d = 0; d < 8; ++d)
          if (m.CDdest(d).visible()) shown.push_back(d);
        if (!shown.empty()) m.CDdest(shown[human() % shown.size()]).mouseClick();
      }
    }
    platform.advance(15);
  }
  return {static_cast<int>(toolkit::Val(m.Goals(1).text())),
          static_cast<int>(toolkit::Val(m.Goals(2).text())), m.Mins};
}

// Twenty fixed seeds per IQ, the same for both, so the result repeats. On
// them IQ 6 scores about half again as many goals as IQ 1. A quarter more is
// a fair bar: with two or three goals a match, twenty matches still leave
// each total some 8 goals of noise, and an IQ that made no difference would
// rarely clear it.
TEST(AiMatchTest, HigherIqScoresMoreAndEveryMatchReachesFullTime) {
  int goalsAt[7] = {};
  for (int iq : {1, 6}) {
    for (int seed = 101; seed <= 2020; seed += 101) {
      SCOPED_TRACE(::testing::Message() << "IQ " << iq << " seed " << seed);
      const MatchResult r = playMatch(iq, seed);
      EXPECT_EQ(r.mins, 90.0);
      goalsAt[iq] += r.goals2;
    }
  }
  EXPECT_GE(4 * goalsAt[6], 5 * goalsAt[1]) << goalsAt[6] << " against " << goalsAt[1];
}

}  // namespace
}  // namespace game::testing
