#include <cmath>

#include "game/mavo.h"

namespace game {

// One expression for every distance of the press: the whole-team search and
// each side's own search must agree to the last bit, or an exact tie between
// the sides would slip past the contest.
double Mavo::DistToDest(int i) const {
  const double dc = DestCol - PlayerCol[i];
  const double dr = DestRow - PlayerRow[i];
  return std::sqrt(dc * dc + dr * dr);
}

int Mavo::NearestOf(int first, int last, double& dist) const {
  int nearest = 0;
  dist = 20.0;
  for (int i = first; i <= last; i++) {
    const double d = DistToDest(i);
    if (d < dist) {
      nearest = i;
      dist = d;
    }
  }
  return nearest;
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

  if (GoalFlag[Index] == 1) ShotDir = static_cast<int16_t>(Index);
  for (int d = 0; d <= 7; d++) {
    CDdest(d).setVisible(false);
    if (GoalFlag[d] == 1 && d != Index) {
      for (int g = 0; g <= 7; g++) GoalFlag[g] = -1;
    }
  }

  DestCol = static_cast<int16_t>(BallCol + DirColSign[KickDir] * DistCol[KickDir]);
  DestRow = static_cast<int16_t>(BallRow + DirRowSign[KickDir] * DistRow[KickDir]);

  Receiver = static_cast<int16_t>(NearestOf(1, 22, NearDist));

  double near1 = 0, near2 = 0;
  const int best1 = NearestOf(1, 11, near1);
  const int best2 = NearestOf(12, 22, near2);
  if (near1 == near2) {
    int die1 = 0, die2 = 0;
    do {
      die1 = throwDie();
      die2 = throwDie();
    } while (die1 == die2);
    CDcontest(1).setPicture(Di(die1).picture());
    CDcontest(2).setPicture(Di(die2).picture());
    if (die1 > die2) {
      Receiver = static_cast<int16_t>(best1);
      ContestWin = 11;
    } else {
      Receiver = static_cast<int16_t>(best2);
      ContestWin = 22;
    }
  }

  RunStepY = (PlayerRow[Receiver] * 900 - DestRow * 900) / KickTicks;
  RunStepX = (PlayerCol[Receiver] * 900 - DestCol * 900) / KickTicks;

  TimB.setEnabled(true);
  ClickSource = 0;
  AIPhase = AIIdle;
  TimAI.setEnabled(false);
  Cdice.setFocus();
}

}  // namespace game
