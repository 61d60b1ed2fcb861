/*
 * Checks the window as MavoLayout builds it, with no game code run on it. The fixture gives each
 * test a fresh platform and layout, and the tests look controls up by name and index and compare
 * stored values with tables written out here. Some tables carry order as well as values: the
 * timers must come in the listed sequence, and the stacking list runs from the front control to
 * the back one. A deliberate change to the stored window therefore needs the same change in these
 * tables.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "assets/ids.h"
#include "game/mavo.h"
#include "toolkit/platform.h"

namespace game::testing {
namespace {

using toolkit::Kind;

// The window as stored, before Form_Load moves or paints anything.
struct LayoutTest : ::testing::Test {
  // Must stay above layout: members are built in the order they are declared, and layout takes the
  // platform in its initializer.
  toolkit::TestPlatform platform;
  MavoLayout layout{platform};
  // Index -1 asks for a control that stands alone, not in a numbered group. The result is a
  // reference to the layout's own control, so tests may compare addresses to ask whether two
  // lookups reach the same one.
  toolkit::Control& c(const std::string& name, int index = -1) { return layout.ctl(name, index); }
};

TEST_F(LayoutTest, StoresEachControlWithItsPlaceAndLook) {
  struct Case {
    std::string name;
    int index;
    Kind kind;
    std::string in;
    float left, top, width, height;
    std::string text;
    bool visible;
  };
  // Places count from the container's corner, not the window's: Tnum 21 sits at 120, 120 inside a
  // Player token 870 wide, and 120 + 615 = 735 still fits. The names repeat on purpose, to cover
  // shown and hidden members of one group, such as Player 22 and Player 0.
  const Case cases[] = {
      {"Grass", -1, Kind::PictureBox, "", 465, 1905, 14430, 7230, "", true},
      {"TXstart", -1, Kind::TextBox, "Grass", 2760, 2760, 8895, 780, "Num-lock ON to use keypad", true},
      {"Player", 11, Kind::PictureBox, "", 9720, 10260, 870, 870, "", true},
      {"Player", 22, Kind::PictureBox, "", 4680, 9300, 870, 870, "", true},
      {"Player", 0, Kind::PictureBox, "", 14280, 10260, 870, 870, "", false},
      {"Tnum", 21, Kind::TextBox, "Player", 120, 120, 615, 525, "", true},
      {"Tnum", 0, Kind::TextBox, "Player", 240, 120, 615, 525, "12", true},
      {"CDdest", 7, Kind::CommandButton, "", 120, 120, 405, 405, "", false},
      {"CDdest", 9, Kind::CommandButton, "", 720, 9480, 405, 405, "", false},
      {"OPForm", 14, Kind::OptionButton, "Fra2", 30, 1200, 1095, 255, "Attack", true},
      {"Text1", 3, Kind::TextBox, "Fra2", 120, 0, 855, 240, "Form:", true},
      {"OpName", 1, Kind::OptionButton, "Frame2", 3495, 60, 1335, 255, "Nations", true},
      {"TXgame", 1, Kind::TextBox, "PicGame", 75, 480, 3510, 465, "Over", true},
      {"Text4", -1, Kind::TextBox, "FrameMode", 1320, 1260, 825, 240, "<AI spd", true},
      {"Di", 6, Kind::PictureBox, "", 13200, 7320, 1095, 855, "", false},
      {"TXoner", -1, Kind::TextBox, "", 4320, 0, 6615, 390, "Make Sub BEFORE rolling the dice", false},
      {"Lablurb", -1, Kind::Label, "", 12300, 60, 2655, 735,
       "Free Brellow can be played with a coin, two chessboards and a dice.", true},
      {"CDhm", -1, Kind::CommandButton, "", 6000, 9240, 855, 495, "", false},
  };
  // A failed EXPECT does not stop the loop, so one run reports the wrong fields of all the rows;
  // the trace tells which control a failure belongs to.
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name + "(" + std::to_string(k.index) + ")");
    toolkit::Control& x = c(k.name, k.index);
    EXPECT_EQ(x.kind(), k.kind);
    // A control lying directly on the window has a null container, which must be tested before its
    // name is asked for. The table writes that case as an empty name.
    EXPECT_EQ(x.container() ? x.container()->name() : "", k.in);
    // Exact comparison of floats is sound here because the table holds whole numbers far below the
    // limit up to which a float keeps them exactly.
    EXPECT_EQ(x.left(), k.left);
    EXPECT_EQ(x.top(), k.top);
    EXPECT_EQ(x.width(), k.width);
    EXPECT_EQ(x.height(), k.height);
    EXPECT_EQ(x.text(), k.text);
    EXPECT_EQ(x.visible(), k.visible);
    EXPECT_TRUE(x.enabled());
  }
  // A shirt box lies in its own token.
  EXPECT_EQ(c("Tnum", 21).container(), &c("Player", 21));
}

TEST_F(LayoutTest, LooksAndStatesOfChosenControls) {
  EXPECT_EQ(c("Cdice").picture(), assets::DiceStart);
  EXPECT_EQ(c("Cdice").cursor(), toolkit::Cursor::Target);
  EXPECT_EQ(c("Cdice").toolTip(), "Roll this Dice!");
  EXPECT_EQ(c("CDcontest", 2).picture(), assets::Dice7);
  EXPECT_EQ(c("CDdest", 9).picture(), assets::Flag2);
  EXPECT_EQ(c("Goal", 0).picture(), assets::GoalRight);
  // The extra parentheses are needed: without them the macro would take the commas inside the
  // braces as separators of its own arguments. Sizes such as 27.75 and 8.25 are exact in binary,
  // so they can be compared directly.
  EXPECT_EQ(c("TXstart").font(), (toolkit::Font{"Georgia", 27.75f, true}));
  EXPECT_EQ(c("TXver").font(), (toolkit::Font{"Georgia", 8.25f, false}));
  EXPECT_EQ(c("TXstart").border(), toolkit::Border::Flat);
  EXPECT_EQ(c("Tnum", 5).border(), toolkit::Border::Sunken);
  EXPECT_TRUE(c("Tnum", 5).locked());
  EXPECT_FALSE(c("Tnum", 5).tabStop());
  // Having no colour of its own is a state apart from having some particular colour, so it is
  // asked for separately from backColor().
  EXPECT_FALSE(c("Tnum", 5).hasBackColor());
  EXPECT_EQ(c("Player", 5).backColor(), toolkit::RGB(48, 112, 48));
  EXPECT_EQ(c("TXai").maxLength(), 1);
  EXPECT_FALSE(c("TXai").locked());
  EXPECT_EQ(c("Team", 1).alignment(), toolkit::Align::Right);
  EXPECT_EQ(c("CHsub", 3).foreColor(), toolkit::RGB(255, 255, 255));
  EXPECT_FALSE(c("CHsub", 0).hasForeColor());
  EXPECT_TRUE(c("CHsub", 0).graphical());
  EXPECT_TRUE(c("OPForm", 3).boxRight());
  EXPECT_FALSE(c("OPForm", 13).boxRight());
  EXPECT_TRUE(c("Lablurb").wordWrap());

  // One stored choice in each option group, and the bars' ranges.
  for (auto [name, chosen] : std::vector<std::pair<std::string, int>>{
           {"OPForm", 0}, {"OPForm", 12}, {"OpName", 1}, {"OpMode", 2}}) {
    SCOPED_TRACE(name + "(" + std::to_string(chosen) + ")");
    for (auto& [i, ctl] : layout.group(name).items()) {
      // One group can span several containers, and a choice is exclusive only within its
      // container. OPForm has both 0 and 12 chosen; without this test the pass for 0 would demand
      // that 12 be off.
      if (ctl->container() == c(name, chosen).container()) {
        EXPECT_EQ(ctl->value(), i == chosen ? 1 : 0);
      }
    }
  }
  EXPECT_EQ(c("ChAuto").value(), 1);
  EXPECT_EQ(c("Chq").value(), 0);
  const toolkit::Control& hai = c("Hai");
  // Gathering the five numbers in a vector makes a failure print them together. They run minimum,
  // maximum, value, small step, large step, so this bar goes from 1 to 6 and starts at 2.
  EXPECT_EQ(std::vector<int>({hai.min(), hai.max(), hai.value(), hai.smallChange(), hai.largeChange()}),
            std::vector<int>({1, 6, 2, 1, 1}));
  const toolkit::Control& vai = c("Vai");
  EXPECT_EQ(std::vector<int>({vai.min(), vai.max(), vai.value(), vai.smallChange(), vai.largeChange()}),
            std::vector<int>({250, 2000, 500, 50, 250}));
}

TEST_F(LayoutTest, WindowAndTimers) {
  EXPECT_EQ(layout.width, 15360);
  EXPECT_EQ(layout.height, 11520);
  EXPECT_EQ(layout.backColor, toolkit::RGB(48, 96, 48));
  EXPECT_EQ(layout.font, (toolkit::Font{"Georgia", 9.75f, true}));
  EXPECT_TRUE(layout.keyPreview);
  EXPECT_EQ(layout.icon, assets::Icon);
  EXPECT_EQ(layout.focused(), &c("cdr"));

  struct T {
    std::string name;
    int interval;
    bool enabled;
  };
  // Listed in the order in which the layout keeps its timers, since the loop below compares by
  // position. Only the first three run from the start.
  const std::vector<T> expected = {{"Timi", 15, true},      {"TimTeam", 1000, true}, {"TimAuto", 100, true},
                                   {"TimPlace", 15, false}, {"TimB", 15, false},     {"TimSc", 250, false},
                                   {"TimSub", 15, false},   {"TimAI", 250, false},   {"TimBan", 15, false},
                                   {"Timer1", 15, false}};
  // Has to stop the test on a mismatch, because the loop indexes timers() by the length of the
  // expected list and would read past the end of a shorter one.
  ASSERT_EQ(layout.timers().size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].name);
    EXPECT_EQ(layout.timers()[i]->name(), expected[i].name);
    EXPECT_EQ(layout.timers()[i]->interval(), expected[i].interval);
    EXPECT_EQ(layout.timers()[i]->enabled(), expected[i].enabled);
  }
}

TEST_F(LayoutTest, StackingRunsFrontToBack) {
  // Each control lies in front of the next one.
  const std::vector<std::pair<std::string, int>> order = {
      {"ChtenFIF", -1}, {"CDend", -1},  {"CDdest", 0}, {"CDdest", 7},  {"PicGame", -1}, {"Ball", -1},
      {"Banner", 1},    {"Goal", 0},    {"Banner", 0}, {"Player", 12}, {"Player", 22},  {"Player", 10},
      {"Player", 11},   {"Player", 9},  {"Player", 1}, {"Player", 0},  {"Grass", -1},   {"CHsub", 3},
      {"Goals", 1},     {"CDdest", 9},  {"Di", 0},     {"Di", 6},      {"Di", 1},       {"Cdice", -1},
      {"CDgo", -1},     {"Lablurb", -1}};
  // Starts at 1 to compare each entry with the one before it. Neighbours are enough: if A is
  // before B and B before C, then A is before C.
  for (size_t i = 1; i < order.size(); ++i) {
    SCOPED_TRACE(order[i - 1].first + "(" + std::to_string(order[i - 1].second) + ") before " +
                 order[i].first + "(" + std::to_string(order[i].second) + ")");
    EXPECT_LT(c(order[i - 1].first, order[i - 1].second).zOrder(),
              c(order[i].first, order[i].second).zOrder());
  }
  // No two controls of the window share a place in the order.
  std::set<int> seen;
  for (const auto& ctl : layout.controls()) {
    // Controls inside a container are passed over; only those directly on the window must have
    // places of their own.
    if (!ctl->container()) {
      // insert() reports false in its second part when the number is already in the set, which
      // means two controls share a place.
      EXPECT_TRUE(seen.insert(ctl->zOrder()).second) << ctl->name() << ctl->index();
    }
  }
}

}  // namespace
}  // namespace game::testing
