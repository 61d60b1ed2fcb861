/*
 * Checks how colours are drawn for four slots, refused when unsuitable or taken, and painted on
 * the window. Slots 0 and 1 are side 1's main and second colour, 3 and 2 those of side 2. Docol
 * fills one slot from random draws, Rainbow paints the controls from the stored components, and a
 * swatch click leads to both. The scripted tests depend on the exact number and order of draws.
 */
#include <array>
#include <optional>
#include <set>
#include <vector>

#include "fixture.h"

namespace game::testing {
namespace {

using ColoursTest = MavoFixture;

using Levels = std::array<int, 3>;

// Levels are the small steps by which colours are compared; components are what is painted, as a
// rule 42 times the level, so level 4 gives 168.
Levels levels(const Mavo& m, int slot) { return {m.LevR[slot], m.LevG[slot], m.LevB[slot]}; }
Levels components(const Mavo& m, int slot) { return {m.ColR[slot], m.ColG[slot], m.ColB[slot]}; }

// Scripted draws: three levels (value x 6), then the preset number (value x
// 18) unless the levels are refused at once.
std::vector<double> draw(int r, int g, int b, int t) {
  // The half puts each value in the middle of its step, clear of rounding at the edges: level 4 is
  // 4.5 / 6 = 0.75, and 0.75 x 6 = 4.5 is cut to 4.
  return {(r + 0.5) / 6, (g + 0.5) / 6, (b + 0.5) / 6, (t + 0.5) / 18};
}
// Leaves out the preset draw, because a try refused on its levels never asks for one; a fourth
// value here would be taken as the first level of the next try.
std::vector<double> refused(int r, int g, int b) { return {(r + 0.5) / 6, (g + 0.5) / 6, (b + 0.5) / 6}; }

TEST_F(ColoursTest, DocolDrawsPresetsAndRandomColoursAndRefusesTakenOnes) {
  struct Case {
    const char* what;
    int blackSlot;  // a slot made black first, or -1
    int slot;
    std::vector<std::vector<double>> tries;
    Levels lev, col;
  };
  // A drawn green of 0 or 1 halves to 0 and is refused. The test looks at the drawn levels, not at
  // the preset that replaces them, which is why dark red may stand with green 1. Preset numbers
  // 10, 12 and 17 leave the drawn levels as they are.
  const Case cases[] = {
      {"random colour", -1, 2, {draw(4, 2, 5, 10)}, {4, 2, 5}, {168, 84, 210}},
      {"green half 0 refused", -1, 2, {refused(4, 1, 5), draw(0, 5, 0, 17)}, {0, 5, 0}, {0, 210, 0}},
      {"test comes before the preset",
       -1,
       0,
       {refused(3, 0, 3), draw(3, 3, 3, 4)},
       {1, 6, 6},
       {42, 252, 252}},
      {"black preset", -1, 3, {draw(2, 2, 2, 0)}, {1, 1, 1}, {0, 0, 0}},
      {"dark red preset", -1, 3, {draw(2, 2, 2, 6)}, {3, 1, 1}, {126, 42, 42}},
      {"white refused while slot 1 holds it",
       -1,
       0,
       {draw(2, 2, 2, 1), draw(2, 2, 2, 9)},
       {6, 3, 1},
       {252, 126, 42}},
      {"a slot's own colour is refused",
       -1,
       1,
       {draw(2, 2, 2, 1), draw(2, 2, 2, 2)},
       {1, 1, 6},
       {42, 42, 252}},
      {"black refused while a slot is black",
       0,
       3,
       {draw(2, 2, 2, 0), draw(2, 3, 2, 12)},
       {2, 3, 2},
       {84, 126, 84}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new window brings back the starting colours, among them the white in slot 1 that two of
    // the cases rely on.
    m = std::make_unique<Mavo>(platform);
    if (c.blackSlot >= 0) {
      for (double v : draw(2, 2, 2, 0)) platform.random.script(v);
      m->Docol(c.blackSlot);
    }
    for (const auto& t : c.tries)
      for (double v : t) platform.random.script(v);
    m->Docol(c.slot);
    // Nothing left over means that the refused tries were really drawn and passed over, not
    // skipped by an early acceptance.
    EXPECT_EQ(platform.random.pending(), 0u);
    EXPECT_EQ(levels(*m, c.slot), c.lev);
    EXPECT_EQ(components(*m, c.slot), c.col);
  }
}

TEST_F(ColoursTest, ManySwatchClicksKeepEverySlotDistinct) {
  // Presets may break the limits on random colours, such as green 1 or level 6, so they are let
  // off the range checks below.
  const std::set<Levels> presets = {{1, 1, 1}, {6, 6, 6}, {1, 1, 6}, {6, 1, 1}, {1, 6, 6},
                                    {6, 6, 1}, {3, 1, 1}, {1, 3, 6}, {1, 1, 3}, {6, 3, 1}};
  for (int seed = 1; seed <= 20; ++seed) {
    m = std::make_unique<Mavo>(platform);
    platform.random.seed(seed);
    for (int n = 0; n < 100; ++n) {
      const int slot = n % 4;
      const Levels before = levels(*m, slot);
      m->RainB(slot).click();
      const Levels lev = levels(*m, slot);
      // The slot's own colour counts as taken, so a click has to change it.
      ASSERT_NE(lev, before);
      std::set<Levels> all;
      for (int k = 0; k <= 3; ++k) all.insert(levels(*m, k));
      ASSERT_EQ(all.size(), 4u) << "seed " << seed << " click " << n;
      if (!presets.count(lev)) {
        ASSERT_GE(lev[1], 2);
        for (int ch = 0; ch < 3; ++ch) ASSERT_LE(lev[ch], 5);
      }
      const Levels col = components(*m, slot);
      // Black and white depart from the factor of 42: level 1 would give 42 and level 6 would give
      // 252, but they are stored as 0 and 255.
      const bool black = lev == Levels{1, 1, 1} && col == Levels{0, 0, 0};
      const bool white = lev == Levels{6, 6, 6} && col == Levels{255, 255, 255};
      if (!black && !white) {
        ASSERT_EQ(col, (Levels{lev[0] * 42, lev[1] * 42, lev[2] * 42}));
      }
      ASSERT_EQ(m->RainB(slot).backColor(), toolkit::RGB(col[0], col[1], col[2]));
    }
  }
}

TEST_F(ColoursTest, RainbowPaintsEachSideFromItsSwatches) {
  Mavo& g = mavo();
  const toolkit::Color M1{10, 20, 30}, S1{40, 50, 60}, S2{70, 80, 90}, M2{100, 110, 120};
  const toolkit::Color slots[4] = {M1, S1, S2, M2};
  for (int k = 0; k <= 3; ++k) {
    g.ColR[k] = static_cast<int16_t>(slots[k].r);
    g.ColG[k] = static_cast<int16_t>(slots[k].g);
    g.ColB[k] = static_cast<int16_t>(slots[k].b);
  }
  // Picks one formation button per side; the picked one is expected in reversed colours, unlike
  // its neighbours 0, 4 and 12.
  g.OPForm(3).setValue(1);
  g.OPForm(11).setValue(1);
  g.Rainbow();

  struct Case {
    toolkit::Control& c;
    toolkit::Color back;
    // Empty where the text colour is not checked.
    std::optional<toolkit::Color> fore;
  };
  const Case cases[] = {
      {g.RainB(0), M1, {}},   {g.RainB(3), M2, {}},   {g.OPForm(0), S1, M1},  {g.OPForm(3), M1, S1},
      {g.OPForm(4), S1, M1},  {g.OPForm(11), M2, S2}, {g.OPForm(12), S2, M2}, {g.Player(2), M1, {}},
      {g.Player(11), M1, {}}, {g.Player(22), M2, {}}, {g.Tnum(7), M1, S1},    {g.Tnum(15), M2, S2},
      {g.Player(1), S1, {}},  {g.Player(12), S2, {}}, {g.Tnum(1), S1, M1},    {g.Tnum(12), S2, M2},
      {g.Poses(1), S1, M1},   {g.Poses(2), S2, M2},   {g.Team(1), S1, M1},    {g.Team(2), S2, M2},
      {g.Goals(1), M1, S1},   {g.Goals(2), M2, S2},   {g.CHsub(1), M1, S1},   {g.CHsub(3), M2, S2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.c.name() + std::to_string(c.c.index()));
    EXPECT_EQ(c.c.backColor(), c.back);
    if (c.fore) {
      EXPECT_EQ(c.c.foreColor(), *c.fore);
    }
  }
  // Left alone: the team buttons and the substitute's token.
  EXPECT_EQ(g.CDcontest(1).backColor(), toolkit::RGB(0, 128, 0));
  EXPECT_EQ(g.Player(0).backColor(), toolkit::RGB(48, 112, 48));
  EXPECT_FALSE(g.Tnum(0).hasBackColor());
}

TEST_F(ColoursTest, SwatchClickHonoursTheLockAndMovesTheFocusOnlyBeforeARoll) {
  struct Case {
    int16_t editLock;
    float rollReady;
    bool changes, diceFocus;
  };
  const Case cases[] = {{1, 1.0f, true, true}, {1, -1.0f, true, false}, {3, 1.0f, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "lock " << c.editLock << " roll " << c.rollReady);
    m = std::make_unique<Mavo>(platform);
    m->EditLock = c.editLock;
    m->RollReady = c.rollReady;
    const toolkit::Color before = m->RainB(2).backColor();
    m->RainB(2).click();
    EXPECT_EQ(m->RainB(2).backColor() != before, c.changes);
    // Token 12 starts in the colour of swatch 2, so the same earlier colour serves for both
    // comparisons.
    EXPECT_EQ(m->Player(12).backColor() != before, c.changes);
    EXPECT_EQ(m->Cdice.hasFocus(), c.diceFocus);
    EXPECT_EQ(m->cdr.hasFocus(), !c.diceFocus);
  }
}

}  // namespace
}  // namespace game::testing
