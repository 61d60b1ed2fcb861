/*
 * Runs the window's once-a-second upkeep from a single timer tick. It decides whether names and
 * colours may still be changed, fits the mode frame to the chosen mode, and blinks whatever waits
 * for the players: the start button, the dice, the name box of the side to move or of the winner,
 * and the goal flags. The blink phases live in fields or in the controls' own colours, so each
 * tick flips what the last one left.
 */
#include "game/mavo.h"
#include "toolkit/text.h"

namespace game {

namespace {

const toolkit::Color White = toolkit::RGB(255, 255, 255);
const toolkit::Color Black = toolkit::RGB(0, 0, 0);
constexpr const char* TeamButtonTip = "Change name and colors for this team";

// Colour slots of a blinking name box, by side and phase: {back, text}.
constexpr int BlinkSlots[3][2][2] = {{}, {{0, 1}, {1, 0}}, {{2, 3}, {3, 2}}};

// Takes the colours from the swatches, so a changed team colour shows at the next blink. The side
// must be 1 or 2, as row 0 of the table is empty.
void paintNameBox(Mavo& m, int side, bool firstPhase) {
  const int* slots = BlinkSlots[side][firstPhase ? 0 : 1];
  m.Team(side).setBackColor(m.RainB(slots[0]).backColor());
  m.Team(side).setForeColor(m.RainB(slots[1]).backColor());
}

}  // namespace

void Mavo::TimTeam_Timer() {
  const bool team1Default = Team(1).text() == "Team 1";
  const bool team2Default = Team(2).text() == "Team 2";

  if (team1Default) cdr.setBackColor(cdr.backColor() == backColor ? CDhelp.backColor() : backColor);

  BlurbStep();

  // From minute 5 the lock closes only when both names differ from their defaults; EditLock 3 is
  // what makes RainB_Click ignore the swatches.
  if (Mins > 4 && !team1Default && !team2Default) {
    cdr.setEnabled(false);
    CDcontest(1).setToolTip("");
    CDcontest(2).setToolTip("");
    EditLock = 3;
  } else {
    cdr.setEnabled(true);
    CDcontest(1).setToolTip(TeamButtonTip);
    CDcontest(2).setToolTip(TeamButtonTip);
    EditLock = 1;
  }

  // The taller frame shows the computer's IQ and speed bars.
  if (vsAI()) {
    Fra2.setEnabled(false);
    FormAI();
    FrameMode.setHeight(1575);
  } else {
    FrameMode.setHeight(735);
    Fra2.setEnabled(true);
  }

  // Counted after BlurbStep has used it: the tick runs from 1 to 10, showing the first text for 1
  // to 4 and the second for 5 to 10.
  BlurbCount();

  if (CDgo.enabled())
    CDgo.setBackColor(CDgo.backColor() == TXtim.backColor() ? TXtim.foreColor() : TXtim.backColor());

  // The dice blinks only while a roll is awaited and the teams can still be changed.
  if (!CDgo.enabled() && cdr.enabled() && RollReady == 1.0f)
    Cdice.setBackColor(Cdice.backColor() == White ? Black : White);

  if (MatchEnd.empty()) {
    if (Turn == 1.0f || Turn == 2.0f) paintNameBox(*this, static_cast<int>(Turn), TeamBlink == 1.0f);
    TeamBlink = TeamBlink == 1.0f ? 2.0f : 1.0f;
  } else {
    const double g1 = toolkit::Val(Goals(1).text()), g2 = toolkit::Val(Goals(2).text());
    const int winner = g1 > g2 ? 1 : g1 < g2 ? 2 : 0;
    if (TeamBlink == 1.0f) {
      if (winner != 0) paintNameBox(*this, winner, true);
      TeamBlink = 2.0f;
    } else {
      // After a draw both sides get their normal colours back every
      // other second.
      if (winner != 0) paintNameBox(*this, winner, false);
      if (winner == 0) Rainbow();
      TeamBlink = 1.0f;
    }
  }

  // A goal flag waves between the two chequer phases.
  for (int d = 0; d <= 7; ++d) {
    if (GoalFlag[d] != 1) continue;
    if (GoalBlink[d] == 0) {
      CDdest(d).setPicture(CDdest(8).picture());
      GoalBlink[d] = 1.0f;
    } else {
      CDdest(d).setPicture(CDdest(9).picture());
      GoalBlink[d] = 0;
    }
  }
}

}  // namespace game
