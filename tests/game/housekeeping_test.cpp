// The once-a-second tick: prompt blinks, the team-edit lock, the play-mode
// panel, the name-box blink and the waving goal flags.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/ids.h"
#include "fixture.h"

namespace {

using toolkit::Color;
using toolkit::RGB;

// Steps the clock by whole seconds, so that each step gives the once-a-second timer one turn and a
// blink can be read as a list of colours.
struct HousekeepingTest : game::testing::MavoFixture {
  void tick() { advance(1000); }
  // Colours a control takes over n ticks.
  std::vector<Color> backs(toolkit::Control& c, int n) {
    // The colour is read after each tick, never before the first: entry 0 is the state one second
    // after the call. The clock and the control are not reset, so a second call carries on from
    // where the first one stopped.
    std::vector<Color> out;
    for (int i = 0; i < n; ++i) {
      tick();
      out.push_back(c.backColor());
    }
    return out;
  }
};

const Color Window = RGB(48, 96, 48), HelpGreen = RGB(192, 224, 96);

TEST_F(HousekeepingTest, RandomTeamsBlinksOnlyWhileTeamOneHasItsDefaultName) {
  // The three ticks end on green. That is the colour the renamed team then keeps for two ticks,
  // and the one from which the blink resumes with Window when the default name returns.
  EXPECT_EQ(backs(mavo().cdr, 3), (std::vector<Color>{HelpGreen, Window, HelpGreen}));
  // "team 1" is another name: the button keeps the colour it has.
  mavo().Team(1).userSetText("team 1");
  EXPECT_EQ(backs(mavo().cdr, 2), (std::vector<Color>{HelpGreen, HelpGreen}));
  mavo().Team(1).userSetText("Team 1");
  EXPECT_EQ(backs(mavo().cdr, 2), (std::vector<Color>{Window, HelpGreen}));
}

TEST_F(HousekeepingTest, TeamEditingLocksFromTheFifthMinuteOnceBothTeamsAreRenamed) {
  // Minute 5 locks and minute 4 does not, and one default name is enough to keep editing open even
  // at minute 90. All rows run in one window, so the second row also shows that a lock already set
  // is lifted again when its condition fails.
  const struct {
    double mins;
    const char* team1;
    const char* team2;
    bool locked;
  } cases[] = {
      {5, "Reds", "Blues", true},    {4, "Reds", "Blues", false},  {90, "Reds", "Blues", true},
      {5, "Team 1", "Blues", false}, {5, "Reds", "Team 2", false}, {90, "Reds", "Team 2", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mins << " " << c.team1 << " / " << c.team2);
    mavo().Mins = c.mins;
    mavo().Team(1).userSetText(c.team1);
    mavo().Team(2).userSetText(c.team2);
    tick();
    // EditLock holds 3 while editing is locked and 1 while it is open.
    EXPECT_EQ(mavo().EditLock, c.locked ? 3 : 1);
    EXPECT_EQ(mavo().cdr.enabled(), !c.locked);
    for (int k : {1, 2})
      EXPECT_EQ(mavo().CDcontest(k).toolTip(), c.locked ? "" : "Change name and colors for this team");
    // Taken before the clicks, because a locked swatch must keep exactly this colour. Rows with
    // editing open make no claim about the swatch.
    const Color swatch = mavo().RainB(0).backColor();
    mavo().CDcontest(1).mouseClick();
    mavo().RainB(0).mouseClick();
    // The name must survive the click when locked and must change when open. In the row with "Team
    // 1" and "Blues", the button therefore has to replace "Team 1" with some other name.
    EXPECT_EQ(mavo().Team(1).text() == c.team1, c.locked) << "team button";
    if (c.locked) {
      EXPECT_EQ(mavo().RainB(0).backColor(), swatch) << "swatch";
    }
  }
}

TEST_F(HousekeepingTest, ModeFrameFitsThePlayMode) {
  // Mode 2 comes up twice with mode 1 in between, so the frame has to grow to 1575, shrink back to
  // 735 and grow again. A frame that could only grow would fail in the third row.
  const struct {
    int mode;
    float height;
    bool side2Formations;
  } cases[] = {{0, 735, true}, {2, 1575, false}, {1, 735, true}, {2, 1575, false}};
  for (const auto& c : cases) {
    mavo().OpMode(c.mode).mouseClick();
    tick();
    EXPECT_EQ(mavo().FrameMode.height(), c.height) << "mode " << c.mode;
    EXPECT_EQ(mavo().Fra2.enabled(), c.side2Formations) << "mode " << c.mode;
  }
}

TEST_F(HousekeepingTest, StartBlinksInTheClockColoursWhileItCanBePressed) {
  const Color clockBack = RGB(0, 64, 0), clockText = RGB(160, 208, 160);
  // An odd number of ticks leaves the button in clockBack, which is the colour it must hold once
  // it is disabled.
  EXPECT_EQ(backs(mavo().CDgo, 3), (std::vector<Color>{clockBack, clockText, clockBack}));
  mavo().CDgo.setEnabled(false);
  EXPECT_EQ(backs(mavo().CDgo, 2), (std::vector<Color>{clockBack, clockBack}));
}

TEST_F(HousekeepingTest, DiceBlinksWhileARollIsAwaitedInAnUnlockedMatch) {
  const Color white = RGB(255, 255, 255), black = RGB(0, 0, 0);
  const struct {
    bool startEnabled;
    bool locked;
    float rollReady;
    // The first row meets all the conditions for blinking, and each later row breaks just one of
    // them.
    bool blinks;
  } cases[] = {
      {false, false, 1.0f, true},
      {true, false, 1.0f, false},
      {false, true, 1.0f, false},
      {false, false, -1.0f, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.startEnabled << c.locked << c.rollReady);
    mavo().CDgo.setEnabled(c.startEnabled);
    // A lock needs both a late minute and two changed names, so the locked row sets minute 10 and
    // "Reds" while the others go back to 0 and "Team 1".
    mavo().Mins = c.locked ? 10 : 0;
    mavo().Team(1).userSetText(c.locked ? "Reds" : "Team 1");
    mavo().Team(2).userSetText("Blues");
    mavo().RollReady = c.rollReady;
    mavo().Cdice.setBackColor(white);
    // Starting from white, a blinking button goes black, white, black. The locked row expects
    // white from its first tick, so a lock that falls due in a tick must already hold back the
    // blink of that same tick.
    EXPECT_EQ(backs(mavo().Cdice, 3), c.blinks ? (std::vector<Color>{black, white, black})
                                               : (std::vector<Color>{white, white, white}));
  }
}

TEST_F(HousekeepingTest, NameBoxOfTheSideToMoveBlinksInItsTwoColourPairs) {
  const struct {
    int side;
    int firstBack, firstText;  // colour slots at phase 1.0; the second pair swaps them
  } cases[] = {{1, 0, 1}, {2, 2, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.side);
    mavo().Turn = static_cast<float>(c.side);
    // The phase is forced to 1 so that each side starts with its first pair. The tick paints
    // according to the phase it finds and then flips it: side 2 gets slot 2 on the back and 3 for
    // the text with the phase going to 2, then the reverse with the phase back at 1.
    mavo().TeamBlink = 1.0f;
    auto slot = [&](int s) { return mavo().RainB(s).backColor(); };
    toolkit::Control& box = mavo().Team(c.side);
    tick();
    EXPECT_EQ(box.backColor(), slot(c.firstBack));
    EXPECT_EQ(box.foreColor(), slot(c.firstText));
    EXPECT_EQ(mavo().TeamBlink, 2.0f);
    tick();
    EXPECT_EQ(box.backColor(), slot(c.firstText));
    EXPECT_EQ(box.foreColor(), slot(c.firstBack));
    EXPECT_EQ(mavo().TeamBlink, 1.0f);
  }
}

// Turn is left as a new window has it, unlike in the test above. The phase still counts to 1 and
// then 2, but neither name box may be painted.
TEST_F(HousekeepingTest, BeforeTheFirstStartOnlyThePhaseMoves) {
  const Color back = mavo().Team(1).backColor(), fore = mavo().Team(1).foreColor();
  const Color back2 = mavo().Team(2).backColor();
  tick();
  EXPECT_EQ(mavo().TeamBlink, 1.0f);
  tick();
  EXPECT_EQ(mavo().TeamBlink, 2.0f);
  EXPECT_EQ(mavo().Team(1).backColor(), back);
  EXPECT_EQ(mavo().Team(1).foreColor(), fore);
  EXPECT_EQ(mavo().Team(2).backColor(), back2);
}

TEST_F(HousekeepingTest, AfterFullTimeTheWinnerBlinksAndADrawRepaintsEveryOtherSecond) {
  const Color odd = RGB(1, 2, 3);
  const struct {
    const char* goals1;
    const char* goals2;
    int winner;
  } cases[] = {{"2", "1", 1}, {"0", "3", 2}, {"1", "1", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.goals1 << ":" << c.goals2);
    m = std::make_unique<game::Mavo>(platform);
    mavo().OpMode(0).setValue(1);  // the computer's formation choice repaints too
    // Read before the boxes are overwritten below. Entry 0 is a filler so that the box numbers 1
    // and 2 can serve as indexes.
    const Color normal[3] = {{}, mavo().Team(1).backColor(), mavo().Team(2).backColor()};
    mavo().MatchEnd = "ended";
    mavo().Turn = 1.0f;  // the side to move no longer counts
    mavo().Goals(1).setText(c.goals1);
    mavo().Goals(2).setText(c.goals2);
    mavo().TeamBlink = 1.0f;
    // A marker colour: a box that still has it after a tick was not painted in that tick.
    for (int k : {1, 2}) mavo().Team(k).setBackColor(odd);

    tick();
    // In a draw the winner is 0, which matches neither box, so both must still carry the marker
    // after phase 1.
    for (int k : {1, 2}) EXPECT_EQ(mavo().Team(k).backColor() == odd, k != c.winner) << "phase 1, box " << k;
    for (int k : {1, 2})
      if (k != c.winner) mavo().Team(k).setBackColor(odd);
    tick();
    for (int k : {1, 2}) {
      const bool repainted = c.winner == 0 || k == c.winner;
      EXPECT_EQ(mavo().Team(k).backColor() == odd, !repainted) << "phase 2, box " << k;
      if (c.winner == 0) {
        EXPECT_EQ(mavo().Team(k).backColor(), normal[k]);
      }
    }
    if (c.winner != 0) {
      // Phase 2 shows the swapped pair, whose background is slot 1 for side 1 and slot 3 for side
      // 2.
      const int second = c.winner == 1 ? 1 : 3;
      EXPECT_EQ(mavo().Team(c.winner).backColor(), mavo().RainB(second).backColor());
    }
  }
}

TEST_F(HousekeepingTest, OfferedGoalFlagsWaveBetweenTheTwoChequers) {
  // A mark of -1 means that the direction offers no goal, so after the next line only direction 2
  // has a flag to wave.
  for (int d = 0; d <= 7; ++d) mavo().GoalFlag[d] = -1;
  mavo().GoalFlag[2] = 1;
  mavo().GoalBlink[2] = 1.0f;  // left over from an earlier wave
  mavo().CDdest(5).setPicture(assets::Flag2);
  std::vector<int> pictures;
  for (int i = 0; i < 3; ++i) {
    tick();
    pictures.push_back(mavo().CDdest(2).picture());
  }
  EXPECT_EQ(pictures, (std::vector<int>{assets::Flag2, assets::Flag1, assets::Flag2}));
  EXPECT_EQ(mavo().CDdest(5).picture(), assets::Flag2) << "a flag that offers no goal keeps its picture";
}

}  // namespace
