/*
 * Turns a press of the dice button into one roll for the side whose turn it is. The click handlers
 * decide who may roll in each mode; ClickDi draws the number, measures eight kicks from BallCol
 * and BallRow and shows a flag on each square that can be reached. It leaves RollReady at -1,
 * which refuses another roll until the kick or goal that follows sets it back to 1.
 */
#include "game/mavo.h"
#include "toolkit/text.h"

namespace game {

// With Rnd() at 0.5 this is Int(3) + 1 = 4; draws from 0 to just under 1 cover 1 to 6.
int16_t Mavo::throwDie() { return static_cast<int16_t>(toolkit::Int(6 * Rnd()) + 1); }

void Mavo::Cdice_Click() {
  TXoner.setVisible(false);
  if (mouseVsKeys()) {
    // Side 1 already rolled on the mouse-down of this same click.
    if (Turn == 2.0f) ClickDi();
  } else if (vsAI()) {
    // Side 2's roll belongs to the computer, which calls ClickDi itself.
    if (Turn == 1.0f) ClickDi();
  } else {
    ClickDi();
  }
  Cdice.setFocus();
}

void Mavo::Cdice_MouseDown() {
  if (mouseVsKeys() && Turn == 1.0f) ClickDi();
}

void Mavo::ClickDi() {
  if (Started == 0) return;
  if (TimPlace.enabled() || TimSub.enabled()) return;
  if (RollReady == -1.0f || !MatchEnd.empty()) return;

  CDcontest(1).setPicture(Di(7).picture());
  CDcontest(2).setPicture(Di(7).picture());
  ContestWin = 0;
  PicGame.setVisible(false);
  FormChanged[1] = 0;
  FormChanged[2] = 0;
  Scorer = 0;
  ShotDir = -1;

  DiceVal = throwDie();
  Cdice.setPicture(Di(DiceVal).picture());

  for (int d = 0; d <= 7; d++) GoalFlag[d] = -1;

  bool offered[8];
  for (int d = 0; d <= 7; d++) {
    offered[d] = true;
    DistCol[d] = DiceVal;
    DistRow[d] = DiceVal;
    if (DirColSign[d] == 0) DistCol[d] = 0;
    if (DirRowSign[d] == 0) DistRow[d] = 0;

    const int row = BallRow + DirRowSign[d] * DistRow[d];
    const bool mouth = row == 4 || row == 5;
    // Columns 0 and 17 lie just past the 16 of the board, and only an exact landing scores: from
    // column 14 a 3 is a goal, a 4 is not.
    if (DirColSign[d] > 0 && mouth && BallCol + DistCol[d] == 17) GoalFlag[d] = 1;
    if (DirColSign[d] < 0 && mouth && BallCol - DistCol[d] == 0) GoalFlag[d] = 1;
    // The column checks below would otherwise cut the shot back to column 1 or 16 and hide its
    // flag.
    if (GoalFlag[d] == 1) continue;

    if (DirRowSign[d] < 0 && BallRow - DistRow[d] < 1) {
      offered[d] = false;
      DistRow[d] = static_cast<int16_t>(BallRow - 1);
    }
    if (DirRowSign[d] > 0 && BallRow + DistRow[d] > 8) {
      offered[d] = false;
      DistRow[d] = static_cast<int16_t>(8 - BallRow);
    }
    if (DirColSign[d] < 0 && BallCol - DistCol[d] < 1) {
      offered[d] = false;
      DistCol[d] = static_cast<int16_t>(BallCol - 1);
    }
    // An overshoot withdraws the direction and cuts the distance to the edge: from column 14 a 5
    // leaves DistCol at 2.
    if (DirColSign[d] > 0 && BallCol + DistCol[d] > 16) {
      offered[d] = false;
      DistCol[d] = static_cast<int16_t>(16 - BallCol);
    }
  }

  RollReady = -1.0f;
  Cdice.setBackColor(toolkit::RGB(0, 0, 0));

  // Straight flags sit 232.5 in from the token's corner, which centres the
  // 405-twip flag on the square; the diagonal ones sit at 250.
  const toolkit::Control& holder = Player(static_cast<int>(BallHolder));
  const float L = holder.left(), T = holder.top();
  for (int d : {0, 2, 4, 6, 1, 3, 5, 7}) {
    const float inset = (d % 2 == 0) ? 232.5f : 250.0f;
    const float flagLeft = L + inset + DirColSign[d] * 900.0f * DistCol[d];
    const float flagTop = T + inset + DirRowSign[d] * 900.0f * DistRow[d];
    CDdest(d).setLeft(flagLeft);
    CDdest(d).setTop(flagTop);
    CDdest(d).setVisible(true);
  }
  for (int d = 0; d <= 7; d++) {
    if ((DistCol[d] == 0 && DistRow[d] == 0) || !offered[d]) CDdest(d).setVisible(false);
  }
  for (int d = 0; d <= 7; d++) {
    if (GoalFlag[d] != 1) continue;
    CDdest(d).setVisible(true);
    CDdest(d).setLeft(DirColSign[d] > 0 ? 14880.0f : 75.0f);
  }

  // The next TimAI tick then chooses a kick instead of rolling again.
  if (AIPhase == AIRoll) AIPhase = AIChoose;
}

}  // namespace game
