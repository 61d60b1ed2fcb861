/*
 * Puts the form through start-up, the Start button and the kick-off, and checks the state each
 * leaves in its fields, controls and timers. The tests share the fixture's form and its platform,
 * whose clock they advance in 15 ms steps and whose random draws they can script. Start is either
 * clicked through its button or entered through its handler, since a first Start leaves the button
 * disabled. Where one case must not inherit the match of another, the form is built anew and the
 * reference to it is taken only afterwards.
 */
#include <functional>
#include <string>
#include <vector>

#include "assets/ids.h"
#include "fixture.h"
#include "toolkit/text.h"

namespace game::testing {
namespace {

using StartTest = MavoFixture;

TEST_F(StartTest, StartUpState) {
  Mavo& g = mavo();
  // Tokens 1 to 11 are side 1 and 12 to 22 side 2, with shirts counted from 1 on both, so token 20
  // wears 9. The left row runs rightwards from 120 to 9720, the other leftwards from 14280 to
  // 4680, 960 apart.
  for (int i = 1; i <= 22; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(g.Tnum(i).text(), toolkit::Str(i <= 11 ? i : i - 11));
    const bool left = i <= 11;
    EXPECT_EQ(g.Player(i).left(), left ? 120.0f + 960 * (i - 1) : 14280.0f - 960 * (i - 12));
    EXPECT_EQ(g.Player(i).top(), left ? 10260.0f : 9300.0f);
  }
  // Str puts a blank before a number that is not negative, so these shirts read " 11". The
  // substitute's "12" is plain text without the blank, and comparisons must keep the two forms
  // apart.
  EXPECT_EQ(g.Tnum(11).text(), " 11");
  EXPECT_EQ(g.Tnum(0).text(), "12");
  EXPECT_FALSE(g.Player(0).visible());
  EXPECT_EQ(g.RollReady, -1.0f);
  EXPECT_EQ(g.Started, 0.0f);
  EXPECT_EQ(g.Turn, 0.0f);
  EXPECT_EQ(g.TXai.text(), "2");

  struct Place {
    toolkit::Control& c;
    float left, top;
  };
  for (const Place& p : {Place{g.Ball, 7515, 5355}, Place{g.Goal(1), 180, 4620},
                         Place{g.Goal(0), 14880, 4620}, Place{g.PicGame, 5790, 5000}}) {
    SCOPED_TRACE(p.c.name());
    EXPECT_EQ(p.c.left(), p.left);
    EXPECT_EQ(p.c.top(), p.top);
  }
  EXPECT_FALSE(g.PicGame.visible());

  // Painted from the start slots: red and white against cyan and blue.
  EXPECT_EQ(g.RainB(0).backColor(), toolkit::RGB(252, 0, 0));
  EXPECT_EQ(g.RainB(1).backColor(), toolkit::RGB(252, 252, 252));
  EXPECT_EQ(g.Player(2).backColor(), toolkit::RGB(252, 0, 0));
  EXPECT_EQ(g.Player(12).backColor(), toolkit::RGB(0, 252, 252));
  EXPECT_EQ(g.LevG[2], 6);

  EXPECT_TRUE(g.Timi.enabled());
  EXPECT_TRUE(g.TimTeam.enabled());
  EXPECT_TRUE(g.cdr.hasFocus());
  for (int d = 0; d <= 7; ++d) EXPECT_FALSE(g.CDdest(d).takesInput());
}

// Every case spoils its part of the state first, then a single Start runs, then every case checks.
// The cases therefore share one match, and a new one must not set a field that another relies on.
TEST_F(StartTest, StartResetsTheMatchAndLeavesTheRest) {
  Mavo& g = mavo();
  struct Case {
    std::string what;
    std::function<void(Mavo&)> before;
    std::function<void(Mavo&)> after;
  };
  const std::vector<Case> cases = {
      {"shirts renumbered", [](Mavo& w) { w.Tnum(5).setText("12"); },
       [](Mavo& w) { EXPECT_EQ(w.Tnum(5).text(), " 5"); }},
      {"clock back to nought", [](Mavo& w) { w.Mins = 90, w.Secs = 0.15; },
       [](Mavo& w) { EXPECT_EQ(w.Mins + w.Secs, 0.0); }},
      {"score", [](Mavo& w) { w.Goals(1).setText("3"), w.Goals(2).setText("2"); },
       [](Mavo& w) { EXPECT_EQ(w.Goals(1).text() + w.Goals(2).text(), "00"); }},
      {"possession", [](Mavo& w) { w.PossCount[1] = 7, w.PossCount[2] = 9, w.Poses(1).setText("44%"); },
       [](Mavo& w) {
         EXPECT_EQ(w.PossCount[1] + w.PossCount[2], 0.0);
         EXPECT_EQ(w.Poses(1).text() + w.Poses(2).text(), "%%");
       }},
      {"match flags",
       [](Mavo& w) { w.MatchEnd = "ended", w.KickDir = 3, w.FlashTicks = 5, w.PlaceMode = 23; },
       [](Mavo& w) {
         EXPECT_EQ(w.MatchEnd, "");
         EXPECT_EQ(w.KickDir, -1);
         EXPECT_EQ(w.FlashTicks, 0);
         EXPECT_EQ(w.Started, 7.0f);
         EXPECT_EQ(w.RollReady, 1.0f);
         EXPECT_EQ(w.ShotDir, -1);
       }},
      {"panel and sub boxes", [](Mavo& w) { w.PicGame.setVisible(true), w.CHsub(2).setVisible(false); },
       [](Mavo& w) {
         EXPECT_FALSE(w.PicGame.visible());
         for (int i = 0; i <= 3; ++i) EXPECT_TRUE(w.CHsub(i).visible());
       }},
      {"substitution minutes", [](Mavo&) {},
       [](Mavo& w) {
         for (int iq = 1; iq <= 6; ++iq) {
           EXPECT_EQ(w.SubMinute[1][iq], 30);
           EXPECT_EQ(w.SubMinute[2][iq], iq == 1 ? 100 : 60);
         }
         // Sides and slots count from 1, so the entries at index 0 stay zero.
         EXPECT_EQ(w.SubMinute[0][3] + w.SubMinute[1][0], 0);
       }},
      {"buttons", [](Mavo& w) { w.cdr.setEnabled(false); },
       [](Mavo& w) {
         EXPECT_FALSE(w.CDgo.enabled());
         EXPECT_EQ(w.CDgo.backColor(), toolkit::RGB(48, 96, 48));
         EXPECT_FALSE(w.ChtenFIF.enabled());
         EXPECT_EQ(w.Cdice.backColor(), toolkit::RGB(255, 255, 255));
         // The case disabled this button beforehand, so Start has to enable it as well as give it
         // the focus.
         EXPECT_TRUE(w.cdr.enabled());
         EXPECT_TRUE(w.cdr.hasFocus());
         EXPECT_TRUE(w.TimBan.enabled());
       }},
      {"names, colours, clock text and the last roll stay",
       [](Mavo& w) {
         w.Team(1).setText("Reds"), w.TXtim.setText("90:00"), w.Cdice.setPicture(assets::dicePicture(4));
         w.ContestWin = 22, w.DiceVal = 4, w.ClickSource = ClickByKeys, w.GoalFlag[2] = 1;
       },
       [](Mavo& w) {
         EXPECT_EQ(w.Team(1).text(), "Reds");
         // Mins and Secs are back at zero by now, but the text keeps the old time: Start does not
         // redraw it.
         EXPECT_EQ(w.TXtim.text(), "90:00");
         EXPECT_EQ(w.Cdice.picture(), assets::dicePicture(4));
         EXPECT_EQ(w.RainB(3).backColor(), toolkit::RGB(0, 0, 252));
         EXPECT_EQ(w.ContestWin, 22);
         EXPECT_EQ(w.DiceVal, 4);
         EXPECT_EQ(w.ClickSource, ClickByKeys);
         EXPECT_EQ(w.GoalFlag[2], 1);
       }},
  };
  for (const Case& c : cases) c.before(g);
  g.CDgo.mouseClick();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.after(g);
  }
}

// The limit is exclusive: 9159 starts the timer and 9160 does not. The timer is switched off
// before each pass because an earlier Start may have left it running.
TEST_F(StartTest, BannerSlidesOnlyWhileStillOverThePitch) {
  for (float top : {2280.0f, 9159.0f, 9160.0f}) {
    SCOPED_TRACE(top);
    mavo().TimBan.setEnabled(false);
    mavo().Banner(0).setTop(top);
    mavo().CDgo_Click();
    EXPECT_EQ(mavo().TimBan.enabled(), top < 9160);
  }
}

TEST_F(StartTest, KickOffDrawAndTheSideThatKicksOff) {
  // With a count of 4 the first draw decides: 0.9 gives side 2 and 0.4 side 1, whatever follows.
  // With a count of 0 a second draw of 0.5 gives side 2, while 0.1 and 0.7 both give side 1, so
  // that draw is not split at one half. A count of 9999 wraps to 1 and is treated as a first match
  // again: 0.9 is passed over and 0.1 gives side 1.
  struct Case {
    int32_t countBefore;
    std::vector<double> draws;
    int mode;  // OpMode index
    bool aiRunning;
    int side;
    bool aiAfter;
  };
  // The first match of a run draws twice; the second draw decides.
  const Case cases[] = {
      {4, {0.9, 0.1}, 2, false, 2, true},  {4, {0.4, 0.9}, 2, false, 1, false},
      {0, {0.9, 0.1}, 2, false, 1, false}, {0, {0.1, 0.5}, 2, false, 2, true},
      {0, {0.1, 0.7}, 2, false, 1, false}, {9999, {0.9, 0.1}, 2, false, 1, false},
      {4, {0.9}, 0, false, 2, false},      {4, {0.9}, 1, false, 2, false},
      {4, {0.1}, 2, true, 1, true},  // Start leaves a running computer alone
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "count " << c.countBefore << " mode " << c.mode << " first draw " << c.draws[0]);
    m = std::make_unique<Mavo>(platform);
    Mavo& g = mavo();
    g.OpMode(c.mode).setValue(1);
    g.Vai.setValue(750);
    if (c.aiRunning) g.ArmAI();
    g.MatchCount = c.countBefore;
    g.SeedRandom();  // the draws below must not be cut short by a seeding
    for (double d : c.draws) platform.random.script(d);
    g.CDgo_Click();
    EXPECT_EQ(g.MatchCount, c.countBefore == 9999 ? 1 : c.countBefore + 1);
    EXPECT_EQ(g.KickOffSide, c.side);
    EXPECT_EQ(g.Turn, static_cast<float>(c.side));
    // Both holders wear shirt 9, as 20 - 11 = 9. Their squares mirror each other: the columns 8
    // and 9 add up to 17, the rows 5 and 4 to 9.
    EXPECT_EQ(g.BallHolder, c.side == 1 ? 9.0f : 20.0f);
    EXPECT_EQ(g.BallCol, c.side == 1 ? 8 : 9);
    EXPECT_EQ(g.BallRow, c.side == 1 ? 5 : 4);
    // Start arms the computer only in mode 2 with side 2 kicking off. The one other row that ends
    // with it armed had it running before.
    EXPECT_EQ(g.TimAI.enabled(), c.aiAfter);
    EXPECT_EQ(g.AIPhase, c.aiAfter ? AIRoll : AIIdle);
    if (c.aiAfter) {
      EXPECT_EQ(g.TimAI.interval(), 750);
    }
  }
}

// Called directly for side 1, KickOff stops the computer in mode 2, timer and phase together. In
// mode 0 it touches neither, so a phase set by hand survives.
TEST_F(StartTest, KickOffAfterAGoalStopsTheComputerWhenTheLeftSideKicksOff) {
  for (int mode : {2, 0}) {
    SCOPED_TRACE(mode);
    m = std::make_unique<Mavo>(platform);
    Mavo& g = mavo();
    g.OpMode(mode).setValue(1);
    g.TimAI.setEnabled(true);
    g.AIPhase = AIChoose;
    g.KickOff(1);
    EXPECT_EQ(g.TimAI.enabled(), mode != 2);
    EXPECT_EQ(g.AIPhase, mode == 2 ? AIIdle : AIChoose);
  }
}

// One tick is counted per 15 ms. The count turns from 32760 straight to -32760 and climbs again,
// which keeps it within 16 bits.
TEST_F(StartTest, SeedTicksCountAndWrap) {
  Mavo& g = mavo();
  advance(15 * 3);
  EXPECT_EQ(g.SeedTicks, 3);
  g.SeedTicks = 32759;
  advance(15);
  EXPECT_EQ(g.SeedTicks, 32760);
  advance(15);
  EXPECT_EQ(g.SeedTicks, -32760);
  advance(15);
  EXPECT_EQ(g.SeedTicks, -32759);
}

TEST_F(StartTest, TheFirstStartSeedsOnceWithTheTickCount) {
  Mavo& g = mavo();
  advance(15 * 40);
  g.CDgo.mouseClick();
  EXPECT_EQ(platform.random.seeds(), 1);
  EXPECT_EQ(platform.random.lastSeed(), 40);
  // Seeding by Start also stops the counting timer, so another 40 ticks of time leave SeedTicks at
  // 40.
  EXPECT_FALSE(g.Timi.enabled());
  advance(15 * 40);
  EXPECT_EQ(g.SeedTicks, 40);
  g.CDgo_Click();
  g.SeedRandom();
  EXPECT_EQ(platform.random.seeds(), 1);
}

// The seed stays 7, the count at the first SeedRandom, even though Start comes another 7 ticks
// later.
TEST_F(StartTest, AnEarlierSeedingIsNotRepeatedByStart) {
  advance(15 * 7);
  mavo().SeedRandom();
  advance(15 * 7);
  mavo().CDgo_Click();
  EXPECT_EQ(platform.random.seeds(), 1);
  EXPECT_EQ(platform.random.lastSeed(), 7);
}

}  // namespace
}  // namespace game::testing
