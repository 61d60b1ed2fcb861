#include "game/mavo.h"
#include "toolkit/text.h"

namespace game {

void Mavo::TikTok() {
  // Every sum is kept in double: in single precision the seconds miss 0.6
  // by a hair and the clock never stands at 45:00.
  double kick = ChtenFIF.value() == 1 ? 0.1 : 0.15;
  double t = kick + Secs;
  Secs = t;
  if (t >= 0.6) {
    Secs = t - 0.6;
    Mins = Mins + 1;
  }

  TXtim.setText(toolkit::Format00(Mins) + ":" + toolkit::Format00(Secs * 100));

  if (Mins >= 90) {
    PicGame.setVisible(true);
    MatchEnd = "ended";
    TXgame(0).setText("Game");
    TXgame(1).setText("Over");
    // A goal scored with the last kick still has to count for this match:
    // while its sequence runs, "Start" waits for the sequence's last tick.
    if (!TimSc.enabled()) ReopenStart();
    if (OpName(0).value() != 0)
      OpName(1).setValue(1);
    else
      OpName(0).setValue(1);
  }

  if (Mins == 45 && Secs == 0) {
    PlaceMode = PlaceKickOff;
    KickOffSide = KickOffSide == 1 ? 2 : 1;
    KickOff(KickOffSide);
    SetPlay();
    TXgame(0).setText("Half");
    TXgame(1).setText("Time");
    PicGame.setVisible(true);
  }
}

void Mavo::ReopenStart() {
  ChtenFIF.setEnabled(true);
  CDgo.setEnabled(true);
}

}  // namespace game
