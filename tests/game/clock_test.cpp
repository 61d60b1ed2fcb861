/*
 * Drives the match clock in two ways: by calling TikTok once per kick and reading the clock text,
 * and by playing a match through dice and flag clicks. The played match keeps its own tally of
 * kicks and goals and compares the window with it after the kicks. Line-up walks and goal
 * sequences run on timers, so virtual time must be run on before scores or squares are read.
 */
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "game/fixture.h"
#include "toolkit/text.h"

namespace game::testing {
namespace {

// The option is set on the window the fixture built; a test that replaces m has to set it again.
struct ClockTest : MavoFixture {
  void SetUp() override { m->OpMode(0).setValue(1); }
};

TEST_F(ClockTest, KicksAdvanceTheClockToHalfTimeAndFullTime) {
  struct Case {
    bool tenSecs;
    std::map<int, std::string> texts;  // kick number -> clock text
    int halfTime, fullTime;
  };
  // Half time is 45 * 60 = 2700 seconds, which is kick 180 at 15 seconds and kick 270 at 10; full
  // time is twice that.
  const Case cases[] = {
      {false,
       {{1, "00:15"},
        {3, "00:45"},
        {4, "01:00"},
        {179, "44:45"},
        {180, "45:00"},
        {181, "45:15"},
        {360, "90:00"}},
       180,
       360},
      {true,
       {{1, "00:10"}, {3, "00:30"}, {5, "00:50"}, {6, "01:00"}, {270, "45:00"}, {540, "90:00"}},
       270,
       540},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tenSecs ? "10-s kicks" : "15-s kicks");
    m = std::make_unique<Mavo>(platform);
    m->OpMode(0).setValue(1);
    m->ChtenFIF.setValue(c.tenSecs ? 1 : 0);
    m->CDgo.mouseClick();
    EXPECT_FALSE(m->ChtenFIF.enabled());
    const std::string names = m->OpName(0).value() ? "Clubs" : "Nations";

    const int16_t kickOff = m->KickOffSide;
    // Follows KickOffSide from kick to kick, so that a change shows on the kick that made it: at
    // half time, but not at full time.
    int16_t side = kickOff;
    for (int kick = 1; kick <= c.fullTime; ++kick) {
      SCOPED_TRACE(kick);
      m->TikTok();
      if (c.texts.count(kick)) {
        EXPECT_EQ(m->TXtim.text(), c.texts.at(kick));
      }
      // Each minute carries to exactly zero seconds, in double precision.
      EXPECT_TRUE(!m->TXtim.text().ends_with(":00") || m->Secs == 0.0);

      bool half = kick == c.halfTime, full = kick == c.fullTime;
      EXPECT_EQ(m->PicGame.visible(), kick >= c.halfTime);
      EXPECT_EQ(m->KickOffSide != side, half);
      side = m->KickOffSide;
      if (half) {
        EXPECT_EQ(m->PlaceMode, PlaceKickOff);
        EXPECT_EQ(m->Turn, static_cast<float>(3 - kickOff));
        EXPECT_EQ(m->BallHolder, kickOff == 1 ? 20.0f : 9.0f);
        EXPECT_TRUE(m->TimPlace.enabled());
        EXPECT_EQ(m->PlaceTicks, 0);
        EXPECT_EQ(m->TXgame(0).text(), "Half");
        EXPECT_EQ(m->TXgame(1).text(), "Time");
      }
      EXPECT_EQ(m->MatchEnd, full ? "ended" : "");
      EXPECT_EQ(m->CDgo.enabled(), full);
      EXPECT_EQ(m->ChtenFIF.enabled(), full);
    }
    EXPECT_EQ(m->Mins, 90);
    EXPECT_EQ(m->TXgame(0).text(), "Game");
    EXPECT_EQ(m->TXgame(1).text(), "Over");
    EXPECT_EQ(m->OpName(1).value() ? "Nations" : "Clubs", names == "Clubs" ? "Nations" : "Clubs");
  }
}

TEST_F(ClockTest, WholeMatchPlaysToFullTimeKickByKick) {
  m->Chq.setValue(1);
  m->CDgo.mouseClick();
  // The fixed seed makes the picks of flags the same on each run.
  std::mt19937 choose(20240611);
  int kicks = 0;
  double made[3] = {}, credited[3] = {};

  // Lets the line-up walk and any goal sequence run out; true when a walk ran.
  auto settle = [&] {
    bool walked = false;
    // The cap of 5000 steps, 75 seconds of virtual time, turns a timer that never stops into a
    // failure instead of a hang.
    for (int i = 0; i < 5000 && (m->TimPlace.enabled() || m->TimSc.enabled()); ++i) {
      walked = walked || m->TimPlace.enabled();
      advance(15);
    }
    EXPECT_FALSE(m->TimPlace.enabled() || m->TimSc.enabled());
    return walked;
  };

  while (m->MatchEnd.empty() && kicks < 400) {
    if (settle()) {
      for (int i = 1; i <= 22; ++i)
        for (int j = i + 1; j <= 22; ++j)
          ASSERT_FALSE(m->PlayerCol[i] == m->PlayerCol[j] && m->PlayerRow[i] == m->PlayerRow[j])
              << "kick " << kicks << ": " << i << " and " << j;
    }
    // A goal is credited below as soon as the flight ends but shows on the board after its
    // sequence, so the scores are compared once settle has run.
    EXPECT_EQ(toolkit::Val(m->Goals(1).text()), credited[1]) << kicks;
    EXPECT_EQ(toolkit::Val(m->Goals(2).text()), credited[2]) << kicks;

    m->Cdice.mouseClick();
    std::vector<int> offered;
    for (int d = 0; d <= 7; ++d)
      if (m->CDdest(d).visible()) offered.push_back(d);
    ASSERT_FALSE(offered.empty()) << kicks;
    int d = offered[choose() % offered.size()];
    // Read before the click, since a pass that lands can hand the turn to the other side.
    int side = static_cast<int>(m->Turn);
    bool shot = m->GoalFlag[d] == 1;
    m->CDdest(d).mouseClick();
    for (int i = 0; i < 100 && m->KickDir != -1; ++i) advance(15);
    ASSERT_EQ(m->KickDir, -1);

    ++kicks;
    made[side] += 1;
    // Directions 1 to 3 lead to the right goal and 5 to 7 to the left, so the goal entered decides
    // the credit, whoever kicked.
    if (shot) credited[d < 4 ? 1 : 2] += 1;
    char clock[16];
    std::snprintf(clock, sizeof clock, "%02d:%02d", kicks * 15 / 60, kicks * 15 % 60);
    ASSERT_EQ(m->TXtim.text(), clock);
    for (int s = 1; s <= 2; ++s)
      EXPECT_EQ(m->Poses(s).text(), toolkit::Str(toolkit::Int(100 * made[s] / (made[1] + made[2]))) + "%");
  }
  EXPECT_EQ(kicks, 360);
  EXPECT_EQ(m->MatchEnd, "ended");
  settle();
  EXPECT_EQ(toolkit::Val(m->Goals(1).text()), credited[1]);
  EXPECT_EQ(toolkit::Val(m->Goals(2).text()), credited[2]);
  // Without a goal in the match the score checks above would prove nothing.
  EXPECT_GT(credited[1] + credited[2], 0);
  EXPECT_TRUE(m->CDgo.enabled());
}

}  // namespace
}  // namespace game::testing
