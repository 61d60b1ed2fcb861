// Team names drawn from the stored halves, the naming buttons and the IQ
// bar that chooses the list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture.h"

namespace {

using NamesTest = game::testing::MavoFixture;

// Random values that draw stored entry n from each list.
double club(int n) { return (n - 1 + 0.5) / 60; }
// Nations are entries 61 to 130, 70 in all. Entry 61 gives 0.5 / 70, the middle of the first
// share.
double nation(int n) { return (n - 61 + 0.5) / 70; }
// Two-word endings are entries 51 to 60, so entry 55 gives 4.5 / 10 = 0.45. The range is the tail
// of the 60 club entries, which is why a club draw can land in it too.
double twoWord(int n) { return (n - 51 + 0.5) / 10; }

// The values double as indexes of OpName, and 1 - list gives the other option, so they must stay 0
// and 1.
enum List { Clubs = 0, Nations = 1 };

// The four picks are drawn whichever side is named: the first two cases share one script and
// differ only in the side. In that script 5 is kept, the second 5 is refused for 8, the second 8
// for 9 and the second 9 for 10, seven draws for four picks.
TEST_F(NamesTest, NamerJoinsTwoDrawnHalvesAndFixesTheLength) {
  // Draw order: BackPick(1), FrontPick(1), FrontPick(2), BackPick(2), then
  // the length fixes' own draws.
  const struct {
    List list;
    int side;
    std::vector<double> draws;
    std::string name;
  } cases[] = {
      // Each pick is drawn again while it equals the one before it.
      {Clubs, 1, {club(5), club(5), club(8), club(8), club(9), club(9), club(10)}, "Chelham"},
      {Clubs, 2, {club(5), club(5), club(8), club(8), club(9), club(9), club(10)}, "Wolverpalace"},
      {Clubs, 1, {club(7), club(57), club(1), club(2), twoWord(58), twoWord(51)}, "Tokyo Pirates"},
      {Clubs, 1, {club(7), club(57), club(1), club(2), twoWord(57), twoWord(58)}, "Sporting Athletic"},
      {Clubs, 1, {club(42), club(11), club(1), club(2)}, "Huddersborough"},
      {Clubs, 2, {club(1), club(2), club(13), club(50), twoWord(55)}, "Alby United"},
      {Nations, 1, {nation(61), nation(68), nation(61), nation(62)}, "Ilystan"},
      {Nations, 2, {nation(61), nation(62), nation(68), nation(70)}, "Instan"},
      {Nations, 1, {nation(104), nation(116), nation(61), nation(62)}, "Madagasslovakia"},
      {Nations, 1, {nation(68), nation(79), nation(61), nation(62)}, "Iran"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Known texts on both sides let the last check show that the other team's name was left alone.
    mavo().Team(1).setText("Team 1");
    mavo().Team(2).setText("Team 2");
    mavo().OpName(c.list).setValue(1);
    for (double r : c.draws) platform.random.script(r);
    const int before = platform.random.draws();
    mavo().Namer(c.side);
    // Compares the number of draws as well as the name, so a redraw too many or too few is caught
    // even if the name happens to match.
    EXPECT_EQ(platform.random.draws() - before, static_cast<int>(c.draws.size()));
    EXPECT_EQ(mavo().Team(c.side).text(), c.name);
    EXPECT_EQ(mavo().Team(3 - c.side).text(), c.side == 1 ? "Team 2" : "Team 1");
  }
}

TEST_F(NamesTest, RandomTeamsSeedsOnceBeforeStartAndRenamesBoth) {
  // 150 ms holds ten intervals of the 15 ms timer Timi, and the click then uses that count of 10
  // as the seed.
  advance(150);
  ASSERT_EQ(mavo().SeedTicks, 10);
  mavo().cdr.mouseClick();
  EXPECT_FALSE(mavo().Timi.enabled());
  EXPECT_EQ(platform.random.seeds(), 1);
  EXPECT_EQ(platform.random.lastSeed(), 10);
  EXPECT_NE(mavo().Team(1).text(), "Team 1");
  EXPECT_NE(mavo().Team(2).text(), "Team 2");
  EXPECT_EQ(mavo().cdr.backColor(), mavo().backColor);
  EXPECT_TRUE(mavo().cdr.hasFocus());

  // Gives the timer time to count further if it were still running, before the clicks that must
  // not seed again.
  advance(150);
  mavo().cdr.mouseClick();
  mavo().CDgo.mouseClick();
  EXPECT_EQ(platform.random.seeds(), 1) << "neither a second click nor Start seeds again";
}

TEST_F(NamesTest, ATeamButtonRenamesAndRecoloursOnlyItsSideUnlessLocked) {
  for (int side : {1, 2}) {
    for (bool locked : {false, true}) {
      SCOPED_TRACE(testing::Message() << "side " << side << (locked ? " locked" : ""));
      // A click changes names and colours for good, so each case needs a new window. It is built
      // before the old one is destroyed, and both use the same platform.
      m = std::make_unique<game::Mavo>(platform);
      mavo().Team(1).userSetText("Typed one");
      mavo().Team(2).userSetText("Typed two");
      if (locked) mavo().EditLock = 3;
      std::vector<toolkit::Color> swatches;
      for (int s = 0; s <= 3; ++s) swatches.push_back(mavo().RainB(s).backColor());

      mavo().CDcontest(side).mouseClick();
      const int other = 3 - side;
      EXPECT_EQ(mavo().Team(other).text(), other == 1 ? "Typed one" : "Typed two");
      // The name must be unchanged exactly when the window is locked, so one comparison covers
      // both passes.
      EXPECT_EQ(mavo().Team(side).text() == (side == 1 ? "Typed one" : "Typed two"), locked);
      // Side 1 owns colour slots 0 and 1, side 2 slots 2 and 3.
      const int otherSlots[2] = {other == 1 ? 0 : 2, other == 1 ? 1 : 3};
      for (int s : otherSlots) EXPECT_EQ(mavo().RainB(s).backColor(), swatches[s]) << "slot " << s;
      if (locked) {
        for (int s = 0; s <= 3; ++s) EXPECT_EQ(mavo().RainB(s).backColor(), swatches[s]) << "slot " << s;
      }
    }
  }
}

TEST_F(NamesTest, EveryIqChangeShowsTheValueAndChoosesTheList) {
  const struct {
    int iq;
    List list;
  } cases[] = {{1, Clubs}, {3, Clubs}, {4, Nations}, {5, Clubs}, {6, Nations}, {2, Nations}};
  // Each value in the table differs from the one before it, starting from the stored 2, so each
  // setting is a real change. Odd values choose Clubs and even ones Nations.
  mavo().Team(1).setText("Kept");
  for (const auto& c : cases) {
    mavo().Hai.userSetValue(c.iq);
    EXPECT_EQ(mavo().TXai.text(), std::to_string(c.iq));
    EXPECT_EQ(mavo().OpName(c.list).value(), 1) << "IQ " << c.iq;
    EXPECT_EQ(mavo().OpName(1 - c.list).value(), 0) << "IQ " << c.iq;
  }
  EXPECT_EQ(mavo().Team(1).text(), "Kept") << "no name is redrawn";
}

TEST_F(NamesTest, ClickOnTheIqDisplayAlwaysPicksAnotherIq) {
  ASSERT_EQ(mavo().Hai.value(), 2);
  // Scaled by 6 and counted from 1, 1.5 gives 2 and 4.5 gives 5. The first equals the present
  // value and must be drawn again.
  platform.random.script({1.5 / 6, 4.5 / 6});  // 2 again, then 5
  mavo().TXai.mouseClick();
  EXPECT_EQ(mavo().Hai.value(), 5);
  EXPECT_EQ(mavo().TXai.text(), "5");
  EXPECT_EQ(mavo().OpName(0).value(), 1);
}

}  // namespace
