// The computer's formation choice: which of the formation options one call
// presses, by IQ, minute, score and the human's formation. The options
// record their presses instead of re-planning a line-up.
#include <vector>

#include "game/fixture.h"

namespace game::testing {
namespace {

// Drives FormAI through a table of match situations and compares the options it presses, in order,
// with the expected list. SetUp swaps the click handlers of both option groups for recorders, so
// each press lands in one shared list that has to be cleared before every call. A second test
// checks that the other two modes leave everything alone.
constexpr int Varied = 10, Norm = 11, Cup = 12, Defend = 13, Attack = 14;

struct AIFormTest : MavoFixture {
  std::vector<int> pressed;

  void SetUp() override {
    // FormAI acts in mode 2 only; under mode 0 or 1 the table would record no presses.
    m->OpMode(2).setValue(1);
    // The human's options 0 to 4 are recorded too, so a press on the wrong side's group also fails
    // the comparison.
    for (int k : {0, 1, 2, 3, 4, 10, 11, 12, 13, 14})
      m->OPForm(k).onClick = [this, k] { pressed.push_back(k); };
  }
};

TEST_F(AIFormTest, PressesTheOptionsOfItsRules) {
  struct Case {
    int iq;
    double mins;
    int goals1, goals2;
    int humanForm;  // side 1's option, 0 "Varied" .. 4 "Attack"
    std::vector<double> draws;
    std::vector<int> presses;
  };
  // Neighbouring minutes pin the limits: at IQ 4 and 0:0, minute 9 presses Attack, 10 nothing, 11
  // Norm. Two entries mean two rules applied in one call: at IQ 6 and 0:0, minute 70 gives Cup, 80
  // gives Attack, and 78 gives both. The IQ 3 draws 0.0, 0.3, 0.5 and 0.99 take one option from
  // each quarter of the range.
  const Case cases[] = {
      {1, 10, 0, 0, 1, {}, {Varied}},
      {1, 10, 0, 1, 1, {}, {Varied}},
      {1, 10, 1, 0, 1, {}, {Varied}},
      {1, 10, 0, 2, 1, {}, {Defend}},
      {1, 10, 3, 0, 1, {}, {Attack}},
      {2, 50, 2, 2, 1, {}, {Varied}},
      {2, 50, 0, 1, 1, {}, {Defend}},
      {2, 50, 1, 0, 1, {}, {Attack}},
      {3, 0, 0, 0, 1, {0.0}, {Norm}},
      {3, 20, 0, 0, 1, {0.99}, {Attack}},
      {3, 40, 1, 1, 1, {}, {Varied}},
      {3, 40, 0, 1, 1, {}, {}},
      {3, 60, 2, 0, 1, {0.5}, {Defend}},
      {3, 80, 0, 0, 1, {0.3}, {Cup}},
      {3, 81, 0, 0, 1, {}, {}},
      {4, 9, 0, 0, 1, {}, {Attack}},
      {4, 10, 0, 0, 1, {}, {}},
      {4, 11, 0, 0, 1, {}, {Norm}},
      {4, 39, 0, 0, 1, {}, {Norm}},
      {4, 40, 0, 0, 1, {0.26}, {Cup}},
      {4, 50, 0, 0, 1, {}, {}},
      {4, 51, 0, 0, 1, {}, {Attack}},
      {4, 70, 0, 0, 1, {}, {}},
      {4, 71, 0, 0, 1, {}, {Cup}},
      {4, 71, 1, 0, 1, {}, {Varied}},
      {5, 69, 0, 0, 3, {}, {Attack}},
      {5, 69, 0, 0, 4, {}, {Defend}},
      {5, 69, 0, 0, 2, {}, {Norm}},
      {5, 70, 0, 0, 3, {}, {}},
      {5, 71, 1, 0, 1, {}, {Attack}},
      {5, 71, 0, 0, 1, {}, {Attack}},
      {5, 71, 2, 0, 1, {}, {Varied}},
      {5, 71, 0, 1, 3, {}, {Defend}},
      {6, 29, 0, 2, 1, {}, {Cup}},
      {6, 30, 0, 0, 1, {}, {}},
      {6, 31, 0, 1, 1, {}, {Defend}},
      {6, 59, 1, 0, 1, {}, {Attack}},
      {6, 45, 1, 1, 1, {}, {Cup}},
      {6, 60, 1, 0, 1, {}, {}},
      {6, 61, 3, 0, 1, {}, {Varied, Attack}},
      {6, 65, 2, 0, 1, {}, {Attack, Attack}},
      {6, 69, 1, 0, 1, {}, {Norm, Attack}},
      {6, 70, 1, 0, 1, {}, {Norm}},
      {6, 70, 0, 0, 1, {}, {Cup}},
      {6, 75, 0, 1, 1, {}, {Cup}},
      {6, 75, 0, 2, 1, {}, {Defend}},
      {6, 78, 0, 0, 1, {}, {Cup, Attack}},
      {6, 79, 2, 1, 1, {}, {Norm, Attack}},
      {6, 79, 0, 1, 1, {}, {Cup}},
      {6, 80, 0, 0, 1, {}, {Attack}},
      {6, 85, 0, 1, 1, {}, {}},
  };
  // All cases share one game object, so each sets every input again.
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "IQ " << c.iq << ", minute " << c.mins << ", " << c.goals1 << ":"
                                      << c.goals2 << ", human on " << c.humanForm);
    m->Hai.setValue(c.iq);
    m->Mins = c.mins;
    m->Goals(1).setText(std::to_string(c.goals1));
    m->Goals(2).setText(std::to_string(c.goals2));
    m->OPForm(c.humanForm).setValue(1);
    // From "Varied", so that a last press of another option shows it stays.
    m->OPForm(Varied).setValue(1);
    // Drops the previous case's presses and anything recorded while setting up this one.
    pressed.clear();
    for (double r : c.draws) platform.random.script(r);
    const int before = platform.random.draws();

    m->FormAI();

    EXPECT_EQ(pressed, c.presses);
    // Positive when side 2 leads: 2:0 gives -2. It must be updated even when nothing is pressed.
    EXPECT_EQ(m->GoalDiff, c.goals2 - c.goals1);
    // Rows without draws must not touch the generator at all.
    EXPECT_EQ(platform.random.draws() - before, static_cast<int>(c.draws.size()));
    EXPECT_EQ(m->OPForm(c.presses.empty() ? Varied : c.presses.back()).value(), 1);
    // Choosing for side 2 must leave side 1's selection in place.
    EXPECT_EQ(m->OPForm(c.humanForm).value(), 1);
  }
}

TEST_F(AIFormTest, DoesNothingInTheTwoPlayerModes) {
  for (int mode : {0, 1}) {
    m->OpMode(mode).setValue(1);
    m->Hai.setValue(1);
    m->Goals(2).setText("4");
    // A marker the score would not produce, so a recalculated difference would show.
    m->GoalDiff = 7;
    pressed.clear();
    m->FormAI();
    EXPECT_TRUE(pressed.empty());
    EXPECT_EQ(m->GoalDiff, 7);
  }
}

}  // namespace
}  // namespace game::testing
