/*
 * Types single characters at a match held in a chosen state and checks which button, if any, they
 * press. A new window is taken through its real line-up by match(), which then forces the play
 * mode, the side to move and an awaited roll. After that, recordPresses() swaps the dice and flag
 * handlers for recorders, and enter() adjusts flags, timers and counters to the wanted phase. That
 * order matters, because enter() overrides values that match() sets and the recorders belong to
 * one window only. The last test installs no recorders, so its keys go through the real roll and
 * kick.
 */
#include <string>
#include <vector>

#include "game/fixture.h"

namespace game::testing {
namespace {

// The values are the indexes of the OpMode buttons, and match() casts them for that use.
enum class Mode { Free = 0, MouseVsKeys = 1, VsAI = 2 };
enum class Phase { AwaitRoll, AwaitKick, Flight, LineUp, SubWalk, SubStarting, Over };
enum class Effect { None, Roll, Flag, Sub };

struct KeysTest : MavoFixture {
  int dicePresses = 0;
  int flagPressed = -1;

  // A match after its first line-up, in `mode`, with `side` to move; the
  // computer is kept out.
  void match(Mode mode, float side) {
    m->CDgo.mouseClick();
    // Without this the computer could roll or kick during the line-up or afterwards and disturb
    // the state being built.
    m->TimAI.setEnabled(false);
    // Runs the clock until the line-up timer stops. The limit of 3000 steps of 15 ms, 45 seconds
    // of game time, keeps a walk that never finishes from hanging the test.
    for (int i = 0; i < 3000 && m->TimPlace.enabled(); ++i) advance(15);
    m->OpMode(static_cast<int>(mode)).setValue(1);
    m->Turn = side;
    // The holder has to belong to the side to move: players 1 to 11 are side 1 and 12 to 22 are
    // side 2.
    m->BallHolder = side == 1 ? 9.0f : 20.0f;
    m->RollReady = 1.0f;
    m->ClickSource = 0;
  }
  // Presses of the dice and the flags are recorded instead of played.
  void recordPresses() {
    // With the handlers replaced, a press changes nothing in the match. The roll state and the
    // flags stay as enter() left them while the test looks at the result.
    m->Cdice.onClick = [this] { ++dicePresses; };
    for (int d = 0; d < 8; ++d) m->CDdest(d).onClick = [this, d] { flagPressed = d; };
  }
  void showFlags(bool on) {
    for (int d = 0; d < 8; ++d) m->CDdest(d).setVisible(on);
  }
  void enter(Phase p) {
    switch (p) {
      case Phase::AwaitRoll:
        showFlags(false);
        break;
      case Phase::AwaitKick:
        m->RollReady = -1.0f;
        showFlags(true);
        break;
      case Phase::Flight:
        m->RollReady = -1.0f;
        m->KickTicks = 30;
        break;
      case Phase::LineUp:
        // The flags are shown here, and in the phases below, although no kick is due. A digit then
        // has a visible flag to press, and only the phase itself can hold it back.
        showFlags(true);
        m->TimPlace.setEnabled(true);
        break;
      case Phase::SubWalk:
        showFlags(true);
        m->SubTicks = 50;
        break;
      case Phase::SubStarting:
        showFlags(true);
        m->TimSub.setEnabled(true);
        break;
      case Phase::Over:
        showFlags(true);
        m->MatchEnd = "ended";
        break;
    }
  }
};

TEST_F(KeysTest, EffectOfEachKeyByModeSideAndPhase) {
  struct Case {
    Mode mode;
    float side;
    char key;
    Phase phase;
    Effect effect;
    // Read only when the effect is Flag or Sub; the 0 in the other rows has no meaning.
    int which;  // flag direction, or the box that serves
    // Whether ClickSource is left at ClickByKeys. In "Mouse vs Keys" this is expected on side 2's
    // turn even after a key that does nothing, such as 'a', but not during a walk or after the
    // end.
    bool keysMayPress;
  };
  using enum Mode;
  using enum Phase;
  using enum Effect;
  const Case cases[] = {
      {Free, 1, '5', AwaitRoll, Roll, 0, false},
      {Free, 2, '5', AwaitRoll, Roll, 0, false},
      {Free, 2, '9', AwaitKick, Flag, 1, false},
      {Free, 1, '-', AwaitRoll, Sub, 0, false},
      {Free, 2, '-', AwaitRoll, Sub, 2, false},
      {Free, 1, '-', AwaitKick, None, 0, false},
      {Free, 1, '-', Flight, None, 0, false},
      {Free, 1, 'x', AwaitKick, None, 0, false},
      {Free, 1, '8', LineUp, None, 0, false},
      {Free, 1, '5', LineUp, None, 0, false},
      {Free, 1, '8', SubWalk, None, 0, false},
      {Free, 1, '-', SubStarting, None, 0, false},
      {Free, 1, '5', SubStarting, Roll, 0, false},
      {Free, 1, '5', Over, None, 0, false},
      {Free, 1, '8', Over, None, 0, false},
      {MouseVsKeys, 1, '5', AwaitRoll, None, 0, false},
      {MouseVsKeys, 1, '4', AwaitKick, None, 0, false},
      {MouseVsKeys, 1, '-', AwaitRoll, None, 0, false},
      {MouseVsKeys, 2, '5', AwaitRoll, Roll, 0, true},
      {MouseVsKeys, 2, '1', AwaitKick, Flag, 5, true},
      {MouseVsKeys, 2, 'a', AwaitKick, None, 0, true},
      {MouseVsKeys, 2, '-', AwaitKick, None, 0, true},
      {MouseVsKeys, 2, '-', AwaitRoll, Sub, 2, true},
      {MouseVsKeys, 2, '8', LineUp, None, 0, false},
      {MouseVsKeys, 2, '8', SubWalk, None, 0, false},
      {MouseVsKeys, 2, 'a', SubStarting, None, 0, true},
      {MouseVsKeys, 2, '-', SubStarting, None, 0, true},
      {MouseVsKeys, 2, '5', Over, None, 0, false},
      {VsAI, 1, '5', AwaitRoll, Roll, 0, false},
      {VsAI, 1, '6', AwaitKick, Flag, 2, false},
      {VsAI, 1, '-', AwaitRoll, Sub, 0, false},
      {VsAI, 2, '5', AwaitRoll, None, 0, false},
      {VsAI, 2, '7', AwaitKick, None, 0, false},
      {VsAI, 2, '-', AwaitRoll, None, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "mode " << static_cast<int>(c.mode) << " side " << c.side << " key '"
                                      << c.key << "' phase " << static_cast<int>(c.phase));
    m = std::make_unique<Mavo>(platform);
    dicePresses = 0;
    flagPressed = -1;
    match(c.mode, c.side);
    recordPresses();
    enter(c.phase);
    // The SubStarting phase switches this timer on by itself, so its state before the key is
    // needed to tell a new substitution from one already under way.
    const bool subRunning = m->TimSub.enabled();

    type(c.key);

    EXPECT_EQ(dicePresses, c.effect == Roll ? 1 : 0);
    EXPECT_EQ(flagPressed, c.effect == Flag ? c.which : -1);
    EXPECT_EQ(m->TimSub.enabled(), c.effect == Sub || subRunning);
    // Only the box that serves the substitution may disappear; the other three must remain on
    // view.
    for (int box = 0; box < 4; ++box)
      EXPECT_EQ(m->CHsub(box).visible(), !(c.effect == Sub && box == c.which));
    EXPECT_EQ(m->ClickSource, c.keysMayPress ? ClickByKeys : 0.0f);
  }
}

TEST_F(KeysTest, DigitsPressTheShownFlagOfTheirKeypadDirection) {
  match(Mode::Free, 1);
  recordPresses();
  // The position in the string is the direction: '8' is 0 and, going clockwise round the keypad,
  // '7' is 7.
  const std::string digits = "89632147";
  for (int d = 0; d < 8; ++d) {
    SCOPED_TRACE(digits[d]);
    m->RollReady = -1.0f;
    // Brings back the flag that the previous round hid, so each digit is tried with all eight on
    // view.
    showFlags(true);
    flagPressed = -1;
    type(digits[d]);
    EXPECT_EQ(flagPressed, d);
    // Its flag hidden, the same key presses nothing.
    m->CDdest(d).setVisible(false);
    flagPressed = -1;
    type(digits[d]);
    EXPECT_EQ(flagPressed, -1);
  }
}

TEST_F(KeysTest, MinusTakesTheSidesBoxesInOrderAndLeavesQuickplay) {
  // The lower box still on view serves first. The shirts run in opposite order on the two sides:
  // boxes 0 and 1 bring on 12 and 13, boxes 2 and 3 bring on 13 and 12.
  const struct {
    float side;
    std::vector<int> shown;
    int box;  // -1: nothing to bring on
    float shirt;
  } cases[] = {
      {1, {0, 1}, 0, 12}, {1, {1}, 1, 13}, {1, {}, -1, 0},
      {2, {2, 3}, 2, 13}, {2, {3}, 3, 12}, {2, {}, -1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "side " << c.side << " box " << c.box);
    m = std::make_unique<Mavo>(platform);
    match(Mode::Free, c.side);
    for (int box = 0; box < 4; ++box) m->CHsub(box).setVisible(false);
    for (int box : c.shown) m->CHsub(box).setVisible(true);
    m->Chq.setValue(1);
    type('-');
    EXPECT_EQ(m->TimSub.enabled(), c.box >= 0);
    EXPECT_EQ(m->Chq.value(), 1);
    // With no box left the key must not start the timer, and there is no substitute to look at.
    if (c.box < 0) continue;
    EXPECT_FALSE(m->CHsub(c.box).visible());
    EXPECT_EQ(m->SubNum, c.shirt);
    EXPECT_EQ(m->Tnum(0).text(), c.shirt == 12 ? "12" : "13");
    EXPECT_TRUE(m->Player(0).visible());
  }
}

TEST_F(KeysTest, FocusedTextBoxStillReceivesTheCharacter) {
  match(Mode::Free, 1);
  recordPresses();
  m->RollReady = -1.0f;
  showFlags(true);
  m->Team(1).setFocus();
  const std::string before = m->Team(1).text();
  type('8');
  EXPECT_EQ(flagPressed, 0);
  EXPECT_EQ(m->Team(1).text(), before + "8");
  // The handler takes the key by reference and could change it. It must come back as '4' even
  // though that key also stands for a direction.
  int key = '4';
  m->Form_KeyPress(key);
  EXPECT_EQ(key, '4');
}

// With the real roll and kick: in "Mouse vs Keys" the key that rolls for side
// 2 also opens side 2's flags to the mouse for the rest of that turn; against
// the computer, side 1 rolls and kicks from the keyboard.
TEST_F(KeysTest, KeysRollAndKickThroughTheGame) {
  const struct {
    Mode mode;
    float side;
    bool mouseKicks;
  } cases[] = {{Mode::MouseVsKeys, 2, true}, {Mode::VsAI, 1, false}, {Mode::Free, 2, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    m = std::make_unique<Mavo>(platform);
    match(c.mode, c.side);
    // match() names a holder without moving the ball, so the ball's square is set to the holder's
    // before the roll.
    m->BallCol = static_cast<int16_t>(m->PlayerCol[static_cast<int>(m->BallHolder)]);
    m->BallRow = static_cast<int16_t>(m->PlayerRow[static_cast<int>(m->BallHolder)]);
    type('5');
    ASSERT_EQ(m->RollReady, -1.0f);
    int shown = -1;
    // No face is scripted, so the flags that appear are not known beforehand. Counting down leaves
    // the lowest visible direction in `shown`.
    for (int d = 7; d >= 0; --d)
      if (m->CDdest(d).visible()) shown = d;
    ASSERT_GE(shown, 0);
    if (c.mouseKicks) {
      // The mark set by the '5' outlasts the roll, and the mouse click below relies on it. The
      // kick then clears it to 0.
      EXPECT_EQ(m->ClickSource, ClickByKeys);
      m->CDdest(shown).mouseClick();
    } else {
      type("89632147"[shown]);
    }
    EXPECT_EQ(m->KickDir, shown);
    EXPECT_EQ(m->ClickSource, 0.0f);
  }
}

}  // namespace
}  // namespace game::testing
