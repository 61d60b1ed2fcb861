/*
 * Starts a kick when a flag is pressed. The handler fixes the ball's step per tick, finds who will
 * receive it, settles a contested ball with two dice, and then hands over to TimB, which moves
 * ball and receiver until KickTicks runs out and EndKick applies the result.
 */
#include <cmath>

#include "game/mavo.h"

namespace game {

// Searches each side's eleven separately, because a contest needs the nearest of both. The strict
// comparison leaves a tie within a side to the lower number.
Mavo::Reach Mavo::NearestTo(double col, double row) const {
  Reach r;
  auto search = [&](int first, int& best, double& dist) {
    for (int i = first; i < first + 11; i++) {
      const double dc = col - PlayerCol[i];
      const double dr = row - PlayerRow[i];
      const double d = std::sqrt(dc * dc + dr * dr);
      if (d < dist) {
        best = i;
        dist = d;
      }
    }
  };
  search(1, r.nearest1, r.dist1);
  search(12, r.nearest2, r.dist2);
  // Side 1 has the lower numbers, so it keeps a tie with side 2.
  if (r.dist1 <= r.dist2) {
    r.nearest = r.nearest1;
    r.dist = r.dist1;
  } else {
    r.nearest = r.nearest2;
    r.dist = r.dist2;
  }
  return r;
}

void Mavo::CDdest_Click(int Index) {
  if (mouseVsKeys() && Turn == 2.0f && ClickSource != ClickByKeys) return;
  if (vsAI() && Turn == 2.0f && ClickSource != ClickByAI) return;

  TimB.setEnabled(false);
  KickTicks = 60.0;
  KickDir = static_cast<int16_t>(Index);

  // Single-precision differences, as the positions are held.
  BallStepY = static_cast<float>(CDdest(KickDir).top() - Ball.top()) / KickTicks;
  BallStepX = static_cast<float>(CDdest(KickDir).left() - Ball.left()) / KickTicks;

  // Read before the loop below, which clears every GoalFlag, this one included, if another
  // direction also led to goal.
  if (GoalFlag[Index] == 1) ShotDir = static_cast<int16_t>(Index);
  for (int d = 0; d <= 7; d++) {
    CDdest(d).setVisible(false);
    if (GoalFlag[d] == 1 && d != Index) {
      for (int g = 0; g <= 7; g++) GoalFlag[g] = -1;
    }
  }

  DestCol = static_cast<int16_t>(BallCol + DirColSign[KickDir] * DistCol[KickDir]);
  DestRow = static_cast<int16_t>(BallRow + DirRowSign[KickDir] * DistRow[KickDir]);

  const Reach reach = NearestTo(DestCol, DestRow);
  Receiver = static_cast<int16_t>(reach.nearest);
  NearDist = reach.dist;
  if (reach.contested()) {
    int die1 = 0, die2 = 0;
    // Equal throws are repeated, so one side always wins the ball.
    do {
      die1 = throwDie();
      die2 = throwDie();
    } while (die1 == die2);
    CDcontest(1).setPicture(Di(die1).picture());
    CDcontest(2).setPicture(Di(die2).picture());
    if (die1 > die2) {
      Receiver = static_cast<int16_t>(reach.nearest1);
      ContestWin = 11;
    } else {
      Receiver = static_cast<int16_t>(reach.nearest2);
      ContestWin = 22;
    }
  }

  // TimB_Timer subtracts these steps: a receiver three columns to the right has 2700 / 60 = 45
  // twips to cover per tick.
  RunStepY = (PlayerRow[Receiver] * 900 - DestRow * 900) / KickTicks;
  RunStepX = (PlayerCol[Receiver] * 900 - DestCol * 900) / KickTicks;

  TimB.setEnabled(true);
  // Reset so that side 2's next flag press has to state its source again to pass the checks at the
  // top.
  ClickSource = 0;
  AIPhase = AIIdle;
  TimAI.setEnabled(false);
  Cdice.setFocus();
}

}  // namespace game
